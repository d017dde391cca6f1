/*
 * Checks how a command line becomes an `Options` value, and how the built program and the run
 * script answer from outside. The first three tests parse in-process through one helper, while the
 * others start real processes and look at their exit codes and output. Error texts are compared
 * byte for byte, so a change of wording has to be made here too.
 */
#include "app/Options.h"

#include "support/Program.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace nexavo {
namespace {

using Source = DesktopDevice::Position::Source;

// The macro has to expand to a string literal, because the path is joined at compile time.
constexpr auto BuiltProgram = NEXAVO_BINARY_DIR "/bin/nexavo";

Options parse(const QString& line)
{
    // The first element stands where `argv` has the program name. `splitCommand` breaks at spaces,
    // so a value with a space needs quotes, and an empty line leaves just the name.
    return Options::parse(QStringList{"nexavo"} + QProcess::splitCommand(line));
}

TEST(OptionsTest, WithoutOptionsThePhoneIsAMiddlingAndroid)
{
    const Options options = parse("");
    EXPECT_EQ(options.facts.platform, Device::Platform::Android);
    EXPECT_EQ(options.facts.resolution, QSize(480, 800));
    EXPECT_EQ(options.facts.dpi, 240);
    EXPECT_EQ(options.position.source, Source::System);
    EXPECT_TRUE(options.dataFolder.isEmpty() && options.serviceUrl.isEmpty() && options.printout.isEmpty());
}

TEST(OptionsTest, EveryOptionIsRead)
{
    const QTemporaryDir home;
    // None of the three levels exists yet, so `parse` has to make the whole path for the `isDir`
    // check below to hold.
    const QString folder = home.filePath("not/made/yet");
    // Mixes both spellings, a value after a space and a value after `=`. The position begins with
    // a minus and must still be read as a value, not as another option.
    const Options options = parse("--platform ios --screen 960x640@326.5 --position -0.18,-78.48 "
                                  "--data-dir " +
                                  folder + " --service-url=https://127.0.0.1:8443");
    EXPECT_EQ(options.facts.platform, Device::Platform::IOS);
    EXPECT_EQ(options.facts.resolution, QSize(960, 640));
    EXPECT_EQ(options.facts.dpi, 326.5);
    EXPECT_EQ(options.position.source, Source::Fixed);
    EXPECT_EQ(options.position.point, (GeoPoint{-0.18, -78.48}));
    EXPECT_EQ(options.dataFolder, folder);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(options.serviceUrl, QUrl("https://127.0.0.1:8443"));
    EXPECT_EQ(parse("--position none").position.source, Source::None);
}

TEST(OptionsTest, WhatMakesNoSenseIsRefused)
{
    // 480x800@240 is the default, so 100 and 99999 are refused for the one side they change.
    // Comparisons with nan are false, so a check for "greater than 90" alone would let it pass.
    // `/dev/null` is no folder, and `/proc` is one in which no file can be made.
    for (const char* line : {"--colour red", "stray", "--platform", "--platform windows", "--screen 480x800",
                             "--screen 480x800@0", "--screen 100x800@240", "--screen 480x99999@240",
                             "--position 4.6", "--position 91,0", "--position nan,nan", "--position 1,2,3",
                             "--service-url ftp://host", "--service-url localhost:80",
                             "--data-dir=", "--data-dir /dev/null", "--data-dir /proc/x", "--data-dir /proc"})
        EXPECT_THROW(parse(line), BadOption) << line;
}

TEST(OptionsTest, TheProgramAnswersABadOptionWithOneLineAndAFailureEvenWithoutADisplay)
{
    const struct
    {
        QStringList arguments;
        QByteArray error;
    } cases[] = {
        {{"--platform", "win\ndows"}, "nexavo: --platform takes android or ios, not 'win dows'\n"},
        {{"--data-dir", "/proc/x"},
         "nexavo: --data-dir takes a folder that can be made and written, not '/proc/x'\n"},
    };
    // The line break in the first value comes back as a space, which keeps the answer to one line.
    for (const auto& [arguments, error] : cases) {
        QProcess program;
        // This replaces the whole environment, so no display variable is inherited and the answer
        // has to come without a display.
        program.setEnvironment({"LC_ALL=C.UTF-8"});
        program.start(BuiltProgram, arguments);
        ASSERT_TRUE(program.waitForFinished());

        // A crashed process has an exit code as well, so the code means something only after a
        // normal exit.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 2);
        EXPECT_EQ(program.readAllStandardError(), error);
        EXPECT_EQ(program.readAllStandardOutput(), "");
    }
}

TEST(OptionsTest, TheRunScriptAnswersAMissingTemplateLikeTheProgram)
{
    QProcess run;
    run.start(NEXAVO_SOURCE_DIR "/run", {"--street-tiles"});
    ASSERT_TRUE(run.waitForFinished());
    EXPECT_EQ(run.exitCode(), 2);
    EXPECT_EQ(run.readAllStandardError(), "run: --street-tiles needs a template\n");
    EXPECT_EQ(run.readAllStandardOutput(), "");
}

TEST(OptionsTest, TheProgramPrintsItsHelpAndItsVersion)
{
    EXPECT_TRUE(outputOf(BuiltProgram, {"--help"}).contains("--service-url"));
    // `MatchesRegex` has to match the whole text, so an extra line before or after the version
    // fails.
    EXPECT_THAT(outputOf(BuiltProgram, {"--version"}).toStdString(),
                testing::MatchesRegex("nexavo [0-9.]+\n"));
}

} // namespace
} // namespace nexavo
