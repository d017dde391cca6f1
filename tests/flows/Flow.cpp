#include "flows/Flow.h"

#include "core/settings/SettingsDatabase.h"
#include "core/settings/Stores.h"

namespace nexavo {

void Flow::TearDown()
{
    // A test that never launched the app has no screen to capture.
    if (app)
        screenshotOnFailure();
}

void Flow::launch()
{
    app.emplace();
    showStage();
    acknowledge("popup.infoWarning.UsetoAPP.Message");
}

void Flow::restart()
{
    waitOutToasts();
    if (screen() == u"main")
        signOut();
    app.reset();
    launch();
}

void Flow::rememberUser(const QString& login, int vehicleId, const QString& locale)
{
    SettingsDatabase database;
    ASSERT_TRUE(database.insert({"Ana", "Restrepo", 1, 1, true, "3005550101"}) && database.commit());
    VerificaSesion::store().set(VerificaSesion::Validate, true);
    for (KeyValueStore* store : {&Datos::store(), &Setup::store()}) {
        store->set(Setup::DataExist, true);
        store->set(Setup::VibrationVal, true);
        store->set(Setup::PhoneNumberUser, "3005550101");
    }
    Datos::store().set(Datos::LoginInputName, login);
    Datos::store().set(Datos::LoginName, login);
    Datos::store().set(Datos::PhonePrefixCountry, "Colombia");
    // 0 stores an empty `Value` instead of looking up a vehicle; 501 stores that vehicle's own
    // value.
    Datos::store().set(Datos::Device, vehicleId ? vehicle(vehicleId).toValue() : Value());
    Setup::store().set(Setup::UserName, "Ana");
    Setup::store().set(Setup::UserLastName, "Restrepo");
    Setup::store().set(Setup::Country, 1);
    // Spanish is stored as 1 and any other locale as 0, so `en_US` gives 0, with the locale's full
    // name kept beside it.
    Setup::store().set(Setup::UserLanguage, locale == Labels::Spanish ? 1 : 0);
    Setup::store().set(Setup::UserLanguageReference, locale);
}

void Flow::submitCredentials(const QString& login, const QString& password)
{
    enter("txtUsuario", login);
    enter("txtPassword", password);
    tap("btnLogin");
}

void Flow::acceptTerms()
{
    tap("DisclaimerCheckbox");
    tap("btnOK");
}

void Flow::fillInSettings(const QString& country)
{
    enter("txt_FirstName", "Inés");
    enter("txt_LastName", "Mora");
    enter("txt_NumberPhone", "3005550199");
    tap("cmbCountry");
    tapText(country);
}

void Flow::signInAs(const QString& login, int vehicleId, const QString& locale)
{
    rememberUser(login, vehicleId, locale);
    launch();
    submitCredentials(login, service.fleet.account(login)->password);
    ASSERT_EQ(screen(), "main");
}

void Flow::enterDemo(const QString& country)
{
    if (!app)
        launch();
    tap("btnDemo");
    tapText(country);
    acknowledge("Main.WelcomeDemo.Message");
}

void Flow::signOut()
{
    tap("btnCerrarSesion");
    tap("cmdButtonYES");
    acknowledge("popup.infoWarning.UsetoAPP.Message");
}

void Flow::chooseVehicle(const QString& name)
{
    tap("openDevices");
    // The picker's rows are children of its content item and are matched by their whole text; the
    // first match is tapped at its centre.
    const QList<QQuickItem*> rows =
        item("spnDevice").property("contentItem").value<QQuickItem*>()->childItems();
    const auto row = std::ranges::find(
        rows, name, [](const QQuickItem* shown) { return shown->property("text").toString(); });
    ASSERT_NE(row, rows.end()) << name.toStdString();
    tapAt(centreOf(**row));
    advance(500ms);
}

QString Flow::dialogMessage() const
{
    return isShown("AlertDialogBase") ? textOf("AlertDialogBase/message") : QString();
}

void Flow::acknowledge(const QString& key)
{
    // A wrong or absent dialog is recorded without stopping, so the OK button is tapped in either
    // case.
    EXPECT_EQ(dialogMessage(), label(key));
    tap("cmdButtonOK");
}

QString Flow::toast() const
{
    return isShown("Toast") ? textOf("Toast/labelDisplay") : QString();
}

void Flow::waitOutToasts()
{
    while (isShown("Toast"))
        advance(1s);
}

QString Flow::badgeOf(const QString& button) const
{
    // `art/errorProcess` becomes `error`: both fixed parts are cut away to leave the state.
    const QQuickItem* badge = find(button + "/IconProcesAction");
    return badge ? badge->property("source").toString().remove("art/").remove("Process") : QString();
}

} // namespace nexavo
