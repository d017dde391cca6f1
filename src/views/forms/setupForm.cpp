#include "views/forms/setupForm.h"

#include "core/control/RequestEvents.h"
#include "core/settings/SettingsDatabase.h"
#include "core/settings/Stores.h"
#include "runtime/device/Device.h"
#include "runtime/ui/Labels.h"
#include "runtime/ui/Stage.h"
#include "views/components/ToastVM/Toast.h"
#include "views/forms/SessionFlow.h"
#include "views/forms/main.h"

namespace nexavo {
namespace {

constexpr int SpanishRow = 1;

} // namespace

Ref<RecordList<LanguageRow>> LanguageRow::all()
{
    const auto row = [](const char* name, int position, QLatin1StringView locale) {
        return Value::object({{"Nombre", name}, {"nivel", position}, {"languageReference", locale}});
    };
    return listFrom<LanguageRow>(
        Value::array({row("English", 0, Labels::English), row("Español", SpanishRow, Labels::Spanish)}));
}

setupForm::setupForm()
{
    cmbLanguage = new ButtonComboBox(this, label("Setup.Language"), rowsOf(LanguageRow::all()), "Nombre");
    help = label("Setup.Information");
}

void setupForm::initialize()
{
    SessionView::initialize();
    headerMain->showsButtons = false;
    if (!m_country->preselectByPosition([this] { return firstName().isEmpty(); }))
        Toast::notice("Setup.Toast.RegisterPhoneNumber", 10s);
    if (!_model._supportGeolocalization)
        Toast::notice("Setup.Toast.GeolocationNoSuported", 5s);

    cmbLanguage->selectRow(SpanishRow);
    if (Setup::store().value(Setup::DataExist).isTruthy())
        fillFromStore();
}

void setupForm::deactivate()
{
    headerMain->showsButtons = true;
}

void setupForm::fillFromStore()
{
    const KeyValueStore& setup = Setup::store();
    firstName = setup.value(Setup::UserName).toText();
    lastName = setup.value(Setup::UserLastName).toText();
    phone = setup.value(Setup::PhoneNumberUser).toText();
    vibrates = setup.value(Setup::VibrationVal).isTruthy();
    cmbCountry->selectRow(setup.value(Setup::Country).toInt());
    cmbLanguage->selectRow(setup.value(Setup::UserLanguage).toInt());
    canGoBack = true;
}

void setupForm::showHelpFor(const QString& control)
{
    static const QHash<QString, QString> keys{{"txt_FirstName", "Setup.Information.FirstName"},
                                              {"txt_LastName", "Setup.Information.LastName"},
                                              {"txt_NumberPhone", "Setup.Information.PhoneNumber"},
                                              {"idVibrations", "Setup.Information.Vibration"}};
    if (keys.contains(control))
        help = label(keys[control]);
}

void setupForm::changeFieldCombo()
{
    Q_EMIT focusRequested("btn_Save");
    for (ButtonComboBox* combo : {cmbLanguage(), cmbCountry()}) {
        if (!combo->hasSelection)
            combo->click();
    }
}

bool setupForm::isComplete() const
{
    return !firstName().isEmpty() && !lastName().isEmpty() && !phone().isEmpty() &&
           cmbLanguage->hasSelection && cmbCountry->hasSelection;
}

void setupForm::btnSaveData()
{
    if (!isComplete())
        return Toast::notice("Setup.Toast.CompleteData", 3s);
    if (save(Assistance::FromCountry)) {
        canGoBack = true;
        setData();
        Toast::notice("Setup.Toast.SavedData", 1s);
    }
}

bool setupForm::save(Assistance assistance)
{
    const Ref<LanguageRow> language = cmbLanguage->selected<LanguageRow>();
    const int countryId = cmbCountry->hasSelection ? cmbCountry->selected<CountryRow>()->idCountry() : 0;
    KeyValueStore& setup = Setup::store();

    // The database first: it is the step that can fail, and a save that is reported as failed must have
    // changed nothing, neither the contact data that the call-back uses nor the flag that skips this screen
    // next time.
    const SettingsDatabase::Row row{firstName, lastName, language->nivel, countryId, vibrates, phone};
    if (!(setup.value(Setup::DataExist).isTruthy() ? SettingsDatabase::update(row)
                                                   : SettingsDatabase::insert(row))) {
        m_dialog.show(EAlertDialogType::ALERTDIALOG_OK, label("Setup.Alert.InsufficientData.Header"),
                      label("Setup.Alert.InsufficientData.Message"));
        return false;
    }

    KeyValueStore& datos = Datos::store();
    datos.set(Datos::DataExist, true);
    datos.set(Datos::VibrationVal, vibrates());
    datos.set(Datos::PhoneNumberUser, phone());
    datos.set(Datos::PhonePrefixCountry, m_country->country());
    datos.set(Datos::LoginName, _model.user ? _model.user->Login() : QString());
    if (assistance == Assistance::FromCountry)
        datos.set(Datos::ContacttoAsistence, CountryServices::assistancePhone(m_country->country()));
    datos.flush();

    setup.set(Setup::DataExist, true);
    setup.set(Setup::UserName, firstName());
    setup.set(Setup::UserLastName, lastName());
    setup.set(Setup::UserLanguage, language->nivel());
    setup.set(Setup::UserLanguageReference, language->languageReference());
    setup.set(Setup::Country, countryId);
    setup.set(Setup::PhoneNumberUser, phone());
    setup.set(Setup::VibrationVal, vibrates());
    setup.flush();

    VerificaSesion::store().set(VerificaSesion::Validate, true);
    VerificaSesion::store().flush();
    return true;
}

void setupForm::setData()
{
    SessionFlow::applyLanguage(cmbLanguage->selected<LanguageRow>()->languageReference);
    if (!_model.credentials)
        _model.credentials = std::make_shared<UserVO>();
    SetLocaleEvent().dispatch();
    GetUserDeviceShortEvent().dispatch();
    GetUserPendingAlertsEvent(false).dispatch();
    _model.FooterMain = std::make_shared<FooterMenuControls>();
    navigator().pushView<main>();
}

void setupForm::btn_Back_clickHandler()
{
    if (_model._isOpensetFormView) {
        _model._isOpensetFormView = false;
        navigator().popView();
    } else if (save(Assistance::Kept)) {
        navigator().pushView<main>();
    }
}

void setupForm::UserManual_clickHandler()
{
    Device::current().browse(CountryServices::userManual(m_country->country()));
}

} // namespace nexavo
