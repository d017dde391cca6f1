/*
 * Checks the settings form on first use and later: what it demands, what a save writes, how
 * language and country are chosen, and what a failed save leaves behind. A save goes to three
 * key-value stores and to one SQLite table, so the tests read both back, the table through the
 * sqlite3 program. Most start with openOnFirstUse(); fillInSettings() then makes the form valid.
 * To make a save fail they put a directory where one of the files belongs, and remove it for the
 * retry.
 */
#include "core/settings/Stores.h"
#include "flows/Flow.h"
#include "runtime/storage/Files.h"
#include "support/Program.h"

#include <QDir>

namespace nexavo {
namespace {

struct SettingsScreenTest : Flow
{
    void openOnFirstUse()
    {
        launch();
        submitCredentials("bruno", "bruno-2026");
        acceptTerms();
    }

    static QString databasePath() { return files::documentPath("NexaData/UserSettings.db"); }
    // sqlite3 prints a row per line with | between the columns, so a second row would show as a
    // second line in the compared text.
    static QString storedRows() { return outputOf("sqlite3", {databasePath(), "SELECT * FROM config"}); }
    static QString storePath(const QString& name) { return files::dataPath("stores/" + name + ".store"); }

    /// Every key that a save writes, as this run holds it and as the next start would read it.
    static std::map<QString, Value> savedKeys()
    {
        const std::pair<QString, QList<QLatin1StringView>> stores[] = {
            {"Datos",
             {Datos::DataExist, Datos::VibrationVal, Datos::PhoneNumberUser, Datos::PhonePrefixCountry,
              Datos::LoginName, Datos::ContacttoAsistence}},
            {"Setup",
             {Setup::DataExist, Setup::UserName, Setup::UserLastName, Setup::UserLanguage,
              Setup::UserLanguageReference, Setup::Country, Setup::PhoneNumberUser, Setup::VibrationVal}},
            {"VerificaSesion", {VerificaSesion::Validate}}};
        std::map<QString, Value> values;
        for (const auto& [name, keys] : stores) {
            // A second object on the same path reads the file again, so a value that changed only
            // in memory or only on disk is noticed.
            const KeyValueStore onDisk(storePath(name));
            for (const QString key : keys) {
                values[name + '.' + key] = KeyValueStore::open(name).value(key);
                values[name + '.' + key + " on disk"] = onDisk.value(key);
            }
        }
        return values;
    }

    /// Nothing when there is no file.
    static std::optional<QString> databaseRows()
    {
        return QFile::exists(databasePath()) ? std::optional(storedRows()) : std::nullopt;
    }
};

/// A store that cannot be written, on a new phone or after another user.
struct UnwritableStoreTest : SettingsScreenTest, testing::WithParamInterface<std::tuple<const char*, bool>>
{};

TEST_F(SettingsScreenTest, AnIncompleteFormIsNotSaved)
{
    openOnFirstUse();
    EXPECT_EQ(toast(), label("Setup.Toast.GeolocationNoSuported"));
    EXPECT_FALSE(isShown("ButtonsContainer"));
    EXPECT_FALSE(isEnabled("btn_Back"));
    EXPECT_EQ(textOf("cmbLanguage"), "Español");
    EXPECT_TRUE(item("idVibrations").property("checked").toBool());

    const auto expectRefusal = [this](const char* missing) {
        // An older toast would otherwise be taken for the answer to this save.
        waitOutToasts();
        tap("btn_Save");
        EXPECT_EQ(toast(), label("Setup.Toast.CompleteData")) << missing;
    };
    const auto fields = {"txt_FirstName", "txt_LastName", "txt_NumberPhone"};
    // A single blank counts as filled in, so at first only the country is missing; later one field
    // at a time is emptied and refilled, which gives each refusal one cause.
    for (const char* field : fields)
        enter(field, " ");
    expectRefusal("the country");
    tap("cmbCountry");
    tapText("Ecuador");
    for (const char* field : fields) {
        enter(field, "");
        expectRefusal(field);
        enter(field, " ");
    }
    EXPECT_FALSE(QFile::exists(databasePath()));

    waitOutToasts();
    tap("btn_Save");
    EXPECT_EQ(toast(), label("Setup.Toast.SavedData"));
    EXPECT_EQ(textOf("openDevices"), "Coupé PDA 1144");
}

TEST_F(SettingsScreenTest, NamesWithQuotesAccentsOrSqlAreStoredAndShownAsTyped)
{
    const QString first = "Ñandú \"Pepe\" <b>O'Brien";
    // Pasted into SQL text, this would end the string and drop the table; it has to come back as
    // plain data.
    const QString last = "'); DROP TABLE config; --";
    openOnFirstUse();
    fillInSettings("Venezuela");
    enter("txt_FirstName", first);
    enter("txt_LastName", last);
    tap("btn_Save");
    EXPECT_EQ(storedRows(), first + '|' + last + "|1|1|1|1|0|3005550199\n");
    EXPECT_EQ(Datos::store().value(Datos::LoginName), "bruno");
    EXPECT_EQ(Datos::store().value(Datos::PhonePrefixCountry), "Venezuela");

    // After a restart the form can show only what was stored. The second save must change the row
    // and not add one: the fourth column goes from 1 to 2, and there is still one line.
    restart();
    submitCredentials("bruno", "bruno-2026");
    tap("btnConfigurations");
    EXPECT_EQ(textOf("txt_FirstName"), first);
    EXPECT_EQ(textOf("txt_LastName"), last);
    tap("idVibrations");
    tap("btn_Save");
    EXPECT_EQ(storedRows(), first + '|' + last + "|1|2|0|0|0|3005550199\n");
}

TEST_F(SettingsScreenTest, ASaveThatFailsSaysSoAndClaimsNothing)
{
    ASSERT_TRUE(QDir().mkpath(databasePath()));
    openOnFirstUse();
    fillInSettings("Ecuador");
    waitOutToasts();
    tap("btn_Save");

    EXPECT_EQ(toast(), QString());
    acknowledge("Setup.Alert.InsufficientData.Message");
    EXPECT_EQ(screen(), "setupForm");
    EXPECT_FALSE(VerificaSesion::store().value(VerificaSesion::Validate).isTruthy());
    for (const KeyValueStore* store : {&Datos::store(), &Setup::store()})
        EXPECT_FALSE(store->value(Setup::DataExist).isTruthy());
    for (const QLatin1StringView key :
         {Datos::PhoneNumberUser, Datos::PhonePrefixCountry, Datos::ContacttoAsistence})
        EXPECT_TRUE(Datos::store().value(key).isNull()) << key.data();

    // rmdir() removes only an empty directory, so this also shows that nothing was written into
    // it. The form is still filled in, and the retry needs no typing.
    ASSERT_TRUE(QDir().rmdir(databasePath()));
    tap("btn_Save");
    EXPECT_EQ(screen(), "main");
    EXPECT_EQ(Datos::store().value(Datos::PhonePrefixCountry), "Ecuador");
    EXPECT_FALSE(Datos::store().value(Datos::ContacttoAsistence).isNull());
}

TEST_P(UnwritableStoreTest, ASaveThatCannotBeWrittenSaysSoAndLeavesEverythingAsItWas)
{
    const auto [name, afterAnotherUser] = GetParam();
    const QString blocked = storePath(name);
    ASSERT_TRUE(QDir().mkpath(blocked));
    // The other user leaves stored values behind, so a failed save must keep those and not just
    // clear the stores.
    if (afterAnotherUser)
        rememberUser("ana", 501);
    openOnFirstUse();
    fillInSettings("Ecuador");
    waitOutToasts();
    // Taken after the form is filled in and right before the save, so a difference afterwards
    // comes from the save.
    const std::map<QString, Value> before = savedKeys();
    const std::optional<QString> rowsBefore = databaseRows();
    tap("btn_Save");

    EXPECT_EQ(toast(), QString());
    acknowledge("Setup.Alert.InsufficientData.Message");
    EXPECT_EQ(screen(), "setupForm");
    EXPECT_EQ(savedKeys(), before);
    EXPECT_EQ(databaseRows(), rowsBefore);

    // Had the first attempt left its row, the retry would add a second one.
    ASSERT_TRUE(QDir().rmdir(blocked));
    tap("btn_Save");
    EXPECT_EQ(screen(), "main");
    EXPECT_TRUE(VerificaSesion::store().value(VerificaSesion::Validate).isTruthy());
    // Exactly one row is added; with no file before, value_or() starts from an empty text and only
    // the new row is expected.
    EXPECT_EQ(databaseRows(), rowsBefore.value_or("") + "Inés|Mora|1|1|1|1|0|3005550199\n");
}

INSTANTIATE_TEST_SUITE_P(EachStore, UnwritableStoreTest,
                         testing::Combine(testing::Values("Datos", "Setup", "VerificaSesion"),
                                          testing::Bool()));

TEST_F(SettingsScreenTest, ThePhoneFieldTakesOnlyWhatAPhoneNumberHolds)
{
    openOnFirstUse();
    fillInSettings("Colombia");
    // A plus stays only in first place and blanks stay, while letters, dashes and dots are
    // dropped: +57 300-123.4567 becomes +57 3001234567. The last entry is the one that gets saved,
    // hence +57 below.
    const std::pair<const char*, const char*> typings[] = {{"abc3001234567", "3001234567"},
                                                           {"+57 300-123.4567", "+57 3001234567"},
                                                           {"57+300", "57300"},
                                                           {"++57", "+57"}};
    for (const auto& [typed, kept] : typings) {
        enter("txt_NumberPhone", typed);
        EXPECT_EQ(textOf("txt_NumberPhone"), QString(kept)) << typed;
    }
    tap("btn_Save");
    EXPECT_EQ(Datos::store().value(Datos::PhoneNumberUser), "+57");
    EXPECT_EQ(Setup::store().value(Setup::PhoneNumberUser), "+57");
}

TEST_F(SettingsScreenTest, ANewLanguageIsAppliedBySaveAndNotByBackAndHoldsAtTheNextStart)
{
    const auto chooseEnglishAnd = [this](const char* button) {
        tap("btnConfigurations");
        // On the second call this also proves that leaving with Back stored no language.
        EXPECT_EQ(textOf("cmbLanguage"), "Español");
        tap("cmbLanguage");
        tapText("English");
        tap(button);
    };
    signInAs("ana", 504);
    const QStringList spanish = visibleTexts();
    chooseEnglishAnd("btn_Back");
    waitOutToasts();
    EXPECT_EQ(visibleTexts(), spanish);

    // The vehicle list gets no answer, so the new texts have to appear without it.
    service.script("GetUserDeviceShort", Answer::hold());
    chooseEnglishAnd("btn_Save");
    EXPECT_TRUE(shows("Remote control"));
    EXPECT_EQ(textOf("FindMeGroup/ActionButton"), label("Main.Button.Location"));
    EXPECT_EQ(textOf("header/warning"), label("Header.Warning.Stolen"));
    EXPECT_EQ(callsOf("SetLocale").back().items().front(), "en");

    // Puts the shared labels back to Spanish, so that English after the restart can only come from
    // what was stored.
    Labels::instance().locale = Labels::Spanish;
    restart();
    EXPECT_EQ(textOf("btnLogin"), "Sign in");
}

TEST_F(SettingsScreenTest, WithNothingSavedThePickerStartsOnTheLanguageInForce)
{
    openOnFirstUse();
    EXPECT_EQ(textOf("cmbLanguage"), "Español");
    fillInSettings("Ecuador");
    tap("cmbLanguage");
    tapText("English");
    tap("btn_Save");
    waitOutToasts();
    signOut();

    // carla has saved nothing, yet the picker starts on English, because that is the language
    // bruno's save left in force.
    submitCredentials("carla", "carla-2026");
    acceptTerms();
    waitOutToasts();
    EXPECT_EQ(textOf("cmbLanguage"), "English");
    fillInSettings("Venezuela");
    tap("btn_Save");
    EXPECT_EQ(Labels::instance().locale, Labels::English);
    EXPECT_TRUE(shows("Remote control"));
    EXPECT_EQ(Setup::store().value(Setup::UserLanguageReference), "en_US");
    EXPECT_EQ(Setup::store().value(Setup::UserLanguage), 0);
}

TEST_F(SettingsScreenTest, ThePhonesPositionPreselectsTheCountryButNotOverSavedSettings)
{
    phone.placeAt({-0.18, -78.48});
    openOnFirstUse();
    EXPECT_EQ(textOf("cmbCountry"), "Ecuador");
    EXPECT_EQ(toast(), QString());

    // A saved country wins over the position: the phone is still in Ecuador when the form opens
    // with Colombia.
    fillInSettings("Colombia");
    tap("btn_Save");
    tap("btnConfigurations");
    EXPECT_EQ(textOf("cmbCountry"), "Colombia");
}

TEST_F(SettingsScreenTest, ASensorThatCannotBeSetUpIsToldInTheMiddleForTenSeconds)
{
    phone.hasSensor = true;
    phone.sensorFails = true;
    openOnFirstUse();
    EXPECT_EQ(toast(), label("Setup.Toast.RegisterPhoneNumber"));
    const QPoint middle(Stage::current().width / 2, Stage::current().height / 2);
    EXPECT_LE((centreOf(item("Toast")) - middle).manhattanLength(), 1);
    // 9.5 s and 0.5 s make the ten seconds after which the toast has to be gone.
    advance(9500ms);
    EXPECT_EQ(toast(), label("Setup.Toast.RegisterPhoneNumber"));
    advance(500ms);
    EXPECT_EQ(toast(), QString());

    // A sensor that merely has no fix yet is no failure.
    phone.sensorFails = false;
    fillInSettings("Ecuador");
    tap("btn_Save");
    waitOutToasts();
    tap("btnConfigurations");
    EXPECT_EQ(toast(), QString());
}

TEST_F(SettingsScreenTest, EnterWalksThroughTheFieldsToTheCountryWhichTheManualNeeds)
{
    openOnFirstUse();
    tap("UserManualPortrait");
    EXPECT_THAT(phone.openedUrls, testing::IsEmpty());

    tap("txt_FirstName");
    for (const char* help :
         {"Setup.Information.FirstName", "Setup.Information.LastName", "Setup.Information.PhoneNumber"}) {
        EXPECT_EQ(textOf("lbl_infoSetup"), label(help));
        pressKey(Qt::Key_Return);
    }
    // The third Return opens a list, and this makes sure that it is the countries and not the
    // languages.
    EXPECT_FALSE(shows("English"));
    tapText("Venezuela");
    tap("UserManualPortrait");
    // value(0) gives an empty text when nothing was opened, so the check fails instead of reading
    // past the list.
    EXPECT_TRUE(phone.openedUrls.value(0).endsWith("/NexavoManual.pdf"));
}

} // namespace
} // namespace nexavo
