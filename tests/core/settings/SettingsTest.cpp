/*
 * Checks which downloaded settings text replaces the stored file, what the getters return
 * afterwards, and how the error log depends on debug mode. The tests pass a text to
 * CheckServerVersionFromString and then read the file, the settings or the log folder. An empty
 * text makes it write the built-in values, which are also what remains when a download is refused.
 */
#include "core/settings/VTSettings.h"
#include "core/util/VTApplicationLog.h"
#include "runtime/storage/Files.h"
#include "support/Environment.h"

#include <QDir>

namespace nexavo {
namespace {

struct SettingsTest : testing::Test, Environment
{
    static QByteArray file()
    {
        // An unreadable file gives the word "missing", so a comparison fails with a clear text.
        return files::read(files::documentPath(VTSettings::fileName)).value_or("missing");
    }
};

TEST_F(SettingsTest, WritesTheBuiltInValuesWhenNothingWasDownloaded)
{
    VTSettings::CheckServerVersionFromString({});

    const QByteArrayList lines = file().split('\n');
    // The file starts with a line break, so the split gives one empty piece and 35 settings.
    // DataBaseDemoPath in the last piece shows that no line break follows it.
    ASSERT_EQ(lines.size(), 36);
    EXPECT_EQ(lines[0] + lines[1], "Version = 3.9");
    EXPECT_EQ(lines[2], "URLWebOrb = http://app.nexavo.example/QKAPP/weborb.aspx");
    EXPECT_TRUE(lines[8].startsWith("URLConfigFile = ") && lines[35].startsWith("DataBaseDemoPath = "));
    EXPECT_EQ(VTSettings::getServerConfigFilePath(), service.server().url() + StandIn::SettingsPath);
    EXPECT_TRUE(VTSettings::URLactualize_AND().endsWith("?id=nexavo&hl=es"));
}

TEST_F(SettingsTest, OnlyAnotherVersionReplacesTheFile)
{
    // In turn: the version already in use, no version, an empty version, and a key in the wrong
    // case. None of them counts as another version.
    for (const char* ignored :
         {"Version = 3.9\nIsDebugMode = 1", "IsDebugMode = 1", "Version =\nIsDebugMode = 1", "version = 5"}) {
        VTSettings::CheckServerVersionFromString(ignored);
        EXPECT_TRUE(file().startsWith("\nVersion = 3.9\nURLWebOrb")) << ignored;
    }

    // A lower version such as 3.8 replaces the file too, since only a difference matters. The text
    // also holds a junk line, spaces around a key, a number that is none and so reads as 0, a
    // repeated key whose last value wins, and a value with its own equals sign. It is stored byte
    // for byte.
    const QByteArray older =
        "junk ñ\r\n Version=3.8 \r\nSessionEndmsec = soon\r\nURLWebOrb = a\r\nURLWebOrb = "
        "https://x.example/?a=b\r\n";
    VTSettings::CheckServerVersionFromString(older);
    EXPECT_EQ(file(), older);
    EXPECT_EQ(VTSettings::URLWebOrb(), "https://x.example/?a=b");
    EXPECT_EQ(VTSettings::SessionEndmsec.toInt(), 0);
    EXPECT_EQ(VTSettings::IsDebugMode(), "0");
}

TEST_F(SettingsTest, ADownloadThatIsNotUtf8IsAFailedOne)
{
    // A stray continuation byte, a sequence cut off at the end, an encoded surrogate and an
    // overlong form. The last three name version 4, so they would be accepted if the bytes were
    // not checked.
    for (const char* garbled : {"Version = 3\x82 9\nIsDebugMode = 1", "Version = 4\nIsDebugMode = 1\xE2\x82",
                                "Version = 4\xED\xA0\x80\nIsDebugMode = 1", "Version = 4\xC0\xAE"}) {
        VTSettings::CheckServerVersionFromString(garbled);
        EXPECT_TRUE(file().startsWith("\nVersion = 3.9\nURLWebOrb")) << garbled;
        EXPECT_TRUE(VTSettings::serverVersion.isEmpty()) << garbled;
        EXPECT_EQ(VTSettings::IsDebugMode(), "0") << garbled;
    }
}

TEST_F(SettingsTest, ADownloadTakesEffectEvenIfItCannotBeSaved)
{
    // A plain file takes the place of the folder, so saving fails while the values must still
    // reach the getters.
    files::replace(files::documentPath("NexaData"), "a file where the folder should be");
    VTSettings::CheckServerVersionFromString("Version = 4\nIsDebugMode = 1");
    EXPECT_EQ(VTSettings::IsDebugMode(), "1");
}

TEST_F(SettingsTest, TheErrorLogKeepsFiveDaysAndOnlyInDebugMode)
{
    const QDir folder(files::documentPath("NexaData/Log"));
    VTSettings::CheckServerVersionFromString("Version = 4\nIsDebugMode = 1");
    clock.advance(3h);
    VTApplicationLog::writeLOG({"500", "text"});
    EXPECT_EQ(files::read(folder.filePath("WebOrbLogFile2026_03_05.txt")),
              "\r\n******ERROR*******\r\nFecha:    05/03/2026 12:30:00 PM\r\nCódigo:   500\r\nDetalle:  "
              "null\r\nMensaje:  text\r\n******************");

    // The age of a file is told by the system's clock.
    for (const int days : {4, 6}) {
        // The log's clock is moved forward from the system's date, because the file got its time
        // stamp from the system. Four days later it is kept, six days later it is gone.
        const ManualClock later(QDateTime::currentDateTime().addDays(days));
        VTApplicationLog::writeLOG({});
        EXPECT_EQ(folder.exists("WebOrbLogFile2026_03_05.txt"), days < 5);
    }

    // The version has to change again, or the text would be ignored and debug mode would stay on.
    // Writing with debug mode off then removes the whole folder.
    VTSettings::CheckServerVersionFromString("Version = 5\nIsDebugMode = 0");
    VTApplicationLog::writeLOG({});
    EXPECT_FALSE(QDir(folder.path()).exists());
}

} // namespace
} // namespace nexavo
