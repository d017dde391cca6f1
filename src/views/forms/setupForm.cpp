/*
 * Fills, checks and saves the user's setup data, then leads on to the main screen. initialize
 * preselects country and language and then lets stored data replace them. Both btnSaveData and, on
 * one path, btn_Back_clickHandler go through save, which writes a database row and three key-value
 * stores as one unit. StoreWrites remembers the old values so that a failure can be taken back.
 * Only btnSaveData goes on to setData, which applies the language and requests the user's data.
 */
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

#include <algorithm>
#include <ranges>

namespace nexavo {
namespace {

// Both the `nivel` of the Spanish entry and the fallback of rowOf, so it must stay equal to that
// entry's index in the array of LanguageRow::all.
constexpr int SpanishRow = 1;

/// The writes of one save, which can be taken back until they have all reached the device.
class StoreWrites
{
public:
    // The old value is read before the new one is written. If a key holding A is set to B and then
    // to C, the records are A and B.
    void set(KeyValueStore& store, const QString& key, const Value& value)
    {
        m_before.push_back({&store, key, store.value(key)});
        // Each store is listed once, however many keys are written, so flush and undo write it out
        // once. The stores are held by pointer and must outlive this object.
        if (std::ranges::find(m_stores, &store) == m_stores.end())
            m_stores.push_back(&store);
        store.set(key, value);
    }

    /// Store by store, in the order of their first write, up to the first that fails.
    [[nodiscard]] bool flush() const { return std::ranges::all_of(m_stores, &KeyValueStore::flush); }

    /// Puts back what the stores held, in memory and on the device. Where the device refuses even that, the
    /// old values still hold in memory, and the store tries again when it is closed.
    void undo() const
    {
        // Going backwards makes the oldest value win: with records A and B, B is put back first
        // and A last.
        for (const auto& [store, key, value] : m_before | std::views::reverse)
            store->set(key, value);
        // All stores are flushed here whatever the result of each, unlike flush(), which stops at
        // the first failure.
        for (KeyValueStore* store : m_stores)
            store->flush();
    }

private:
    struct Before
    {
        KeyValueStore* store;
        QString key;
        Value value;
    };
    // One entry per write, in order of writing; undo depends on that order.
    std::vector<Before> m_before;
    std::vector<KeyValueStore*> m_stores;
};

} // namespace

Ref<RecordList<LanguageRow>> LanguageRow::all()
{
    // The keys spell the field names of LanguageRow, and "Nombre" is also the field that the
    // language picker is told to show.
    const auto row = [](const char* name, int position, QLatin1StringView locale) {
        return Value::object({{"Nombre", name}, {"nivel", position}, {"languageReference", locale}});
    };
    return listFrom<LanguageRow>(
        Value::array({row("English", 0, Labels::English), row("Español", SpanishRow, Labels::Spanish)}));
}

int LanguageRow::rowOf(const QString& locale)
{
    // The `nivel` found here is passed to selectRow, so it has to match the row's place in the
    // list.
    const Ref<LanguageRow> row =
        all()->find([&locale](const Ref<LanguageRow>& row) { return row->languageReference() == locale; });
    return row ? row->nivel() : SpanishRow;
}

setupForm::setupForm()
{
    cmbLanguage = new ButtonComboBox(this, label("Setup.Language"), rowsOf(LanguageRow::all()), "Nombre");
    help = label("Setup.Information");
}

void setupForm::initialize()
{
    SessionView::initialize();
    // deactivate turns the header buttons on again, so the two must stay paired.
    headerMain->showsButtons = false;
    // The lambda looks at firstName when it is called, not here, so its answer changes once a name
    // has been filled in.
    if (!m_country->preselectByPosition([this] { return firstName().isEmpty(); }))
        Toast::notice("Setup.Toast.RegisterPhoneNumber", 10s);
    if (!_model._supportGeolocalization)
        Toast::notice("Setup.Toast.GeolocationNoSuported", 5s);

    // The current language comes first, so that a stored choice, if there is one, replaces it
    // below.
    cmbLanguage->selectRow(LanguageRow::rowOf(_model.languageCurrent));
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
    // Reached only when data has been saved before, so there is a completed setup to go back with.
    canGoBack = true;
}

void setupForm::showHelpFor(const QString& control)
{
    static const QHash<QString, QString> keys{{"txt_FirstName", "Setup.Information.FirstName"},
                                              {"txt_LastName", "Setup.Information.LastName"},
                                              {"txt_NumberPhone", "Setup.Information.PhoneNumber"},
                                              {"idVibrations", "Setup.Information.Vibration"}};
    // A control without a text of its own leaves the current help in place.
    if (keys.contains(control))
        help = label(keys[control]);
}

void setupForm::changeFieldCombo()
{
    Q_EMIT focusRequested("btn_Save");
    for (ButtonComboBox* combo : {cmbLanguage(), cmbCountry()}) {
        // A picker that already has a choice is left alone; with neither chosen, both are clicked,
        // language first.
        if (!combo->hasSelection)
            combo->click();
    }
}

bool setupForm::isComplete() const
{
    // Only btnSaveData asks for this. The back button saves without it, so save must cope with
    // empty texts and a missing country.
    return !firstName().isEmpty() && !lastName().isEmpty() && !phone().isEmpty() &&
           cmbLanguage->hasSelection && cmbCountry->hasSelection;
}

void setupForm::btnSaveData()
{
    if (!isComplete())
        return Toast::notice("Setup.Toast.CompleteData", 3s);
    // On failure save has already told the user, so nothing is added and the form stays open.
    if (save(Assistance::FromCountry)) {
        canGoBack = true;
        setData();
        Toast::notice("Setup.Toast.SavedData", 1s);
    }
}

bool setupForm::save(Assistance assistance)
{
    // A language must be selected, as its row is read below. A missing country is allowed and is
    // stored as 0.
    const Ref<LanguageRow> language = cmbLanguage->selected<LanguageRow>();
    const int countryId = cmbCountry->hasSelection ? cmbCountry->selected<CountryRow>()->idCountry() : 0;
    KeyValueStore& setup = Setup::store();
    // Returns false so that each failing step can report and leave in one statement.
    const auto fail = [this] {
        m_dialog.show(EAlertDialogType::ALERTDIALOG_OK, label("Setup.Alert.InsufficientData.Header"),
                      label("Setup.Alert.InsufficientData.Message"));
        return false;
    };

    // A save that is reported as failed must have changed nothing, neither the contact data that the
    // call-back uses nor the flag that skips this screen next time. So the database row holds only once
    // every store has been written, and a store that cannot be written takes back the others.
    SettingsDatabase database;
    const SettingsDatabase::Row row{firstName, lastName, language->nivel, countryId, vibrates, phone};
    // The flag is read before the writes below set it: a first save inserts the row, later ones
    // update it.
    if (!(setup.value(Setup::DataExist).isTruthy() ? database.update(row) : database.insert(row)))
        return fail();

    StoreWrites writes;
    KeyValueStore& datos = Datos::store();
    writes.set(datos, Datos::DataExist, true);
    writes.set(datos, Datos::VibrationVal, vibrates());
    writes.set(datos, Datos::PhoneNumberUser, phone());
    writes.set(datos, Datos::PhonePrefixCountry, m_country->country());
    writes.set(datos, Datos::LoginName, _model.user ? _model.user->Login() : QString());
    // With Assistance::Kept the key is not written at all, so the stored number stays as it is.
    if (assistance == Assistance::FromCountry)
        writes.set(datos, Datos::ContacttoAsistence, CountryServices::assistancePhone(m_country->country()));

    writes.set(setup, Setup::DataExist, true);
    writes.set(setup, Setup::UserName, firstName());
    writes.set(setup, Setup::UserLastName, lastName());
    writes.set(setup, Setup::UserLanguage, language->nivel());
    writes.set(setup, Setup::UserLanguageReference, language->languageReference());
    writes.set(setup, Setup::Country, countryId);
    writes.set(setup, Setup::PhoneNumberUser, phone());
    writes.set(setup, Setup::VibrationVal, vibrates());

    writes.set(VerificaSesion::store(), VerificaSesion::Validate, true);

    // The commit is tried only after every store has been flushed. If it fails, the stores already
    // hold the new values on the device, and undo writes the old ones back there too.
    if (!writes.flush() || !database.commit()) {
        writes.undo();
        return fail();
    }
    return true;
}

void setupForm::setData()
{
    // Needs a selected language, which isComplete has checked before the save.
    SessionFlow::applyLanguage(cmbLanguage->selected<LanguageRow>()->languageReference);
    // Existing credentials are kept; an empty set is made only where there is none, before the
    // requests go out.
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
    // Opened with this flag set, the screen closes without saving. Otherwise its values are saved
    // first, the assistance number excepted, and a failed save keeps the user here.
    if (_model._isOpensetFormView) {
        _model._isOpensetFormView = false;
        navigator().popView();
    } else if (save(Assistance::Kept)) {
        navigator().pushView<main>();
    }
}

void setupForm::UserManual_clickHandler()
{
    // Follows the country now in the picker, whether or not it has been saved.
    Device::current().browse(CountryServices::userManual(m_country->country()));
}

} // namespace nexavo
