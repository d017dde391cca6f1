/*
 * Plays a simulated session in place of the real service. loadDemoDBFromURL signs the user out,
 * backs up the stores and starts a fetch, whose end runs start(). That rebuilds a small SQLite
 * table, turns the chosen country's rows into positions, makes alerts of the first four and puts
 * the demo vehicle into the Model. The static lists filled there are what the other functions
 * answer from, so start() has to run before them. A session counter ties delayed answers to the
 * sign-in they were asked in.
 */
#include "core/demo/VTDemoFunctions.h"

#include "core/commands/SessionCommands.h"
#include "core/demo/DemoPositions.h"
#include "core/enum/EAction.h"
#include "core/enum/Kinds.h"
#include "core/settings/Stores.h"
#include "core/settings/VTSettings.h"
#include "runtime/http/Http.h"
#include "runtime/storage/Database.h"
#include "runtime/storage/Files.h"
#include "runtime/ui/Labels.h"

namespace nexavo {
namespace {

// Holds the running fetch, so that logOutDemo can drop it before its callback runs start().
Watcher fetch;
/// Counts the demo sign-outs, by which an answer can tell that its session is over.
int session = 0;

/// The one time that every demo record carries.
QString demoTime()
{
    return VTDemoFunctions::clockText();
}

/// Rebuilds the demo database and reads a country's rows back; none where the file cannot be written.
QList<QVariantMap> rebuildDatabase(const QString& country)
{
    Database database(files::documentPath("NexaData/demoData.sqlite"));
    // One transaction spans the clearing and the refilling, so the table is never left half filled
    // on disk, and SQLite need not commit each insert separately.
    database.execute("BEGIN");
    // SQLite takes `int IDENTITY(1,1)` as a mere type name that numbers nothing; the ids come from
    // the inserts below.
    database.execute("CREATE TABLE IF NOT EXISTS [IncomingMessages] ([MessageId] int IDENTITY(1,1) NOT NULL, "
                     "[Country] varchar(30) NULL, [Address] varchar(200) NULL, [Latitude] float NULL, "
                     "[Longitude] float NULL, [Speed] int NULL)");
    // The file outlives the demo. Without this, a second demo would read each position twice.
    database.execute("DELETE FROM [IncomingMessages]");
    for (const DemoPosition& row : demoPositions) {
        // The insert names no columns, so the values must stay in the order of the CREATE TABLE
        // above.
        database.execute("INSERT INTO [IncomingMessages] VALUES (:MessageId, :Country, :Address, :Latitude, "
                         ":Longitude, :Speed)",
                         {{":MessageId", row.messageId},
                          {":Country", row.country},
                          {":Address", row.address},
                          {":Latitude", row.latitude},
                          {":Longitude", row.longitude},
                          {":Speed", DemoSpeed}});
    }
    database.execute("COMMIT");
    // The order by id is the order of the drive: alertsAt takes the first four rows and
    // SetLastPosforGeolocalizationbyDevice the sixth.
    return database
        .execute("SELECT * FROM [IncomingMessages] WHERE [Country] = :Country ORDER BY [MessageId]",
                 {{":Country", country}})
        .value_or(QList<QVariantMap>());
}

// Keeps the order of the rows and gives each record the same demo time, as the table has no time
// column.
Ref<PositionList> positionsOf(const QList<QVariantMap>& rows)
{
    const auto positions = PositionList::make();
    for (const QVariantMap& row : rows) {
        positions->append(
            recordFrom<IncomingMessageStatusVO>(Value::object({{"CreateDateStr", demoTime()},
                                                               {"Latitude", row["Latitude"].toDouble()},
                                                               {"Longitude", row["Longitude"].toDouble()},
                                                               {"MessageId", row["MessageId"].toInt()},
                                                               {"Address", row["Address"].toString()},
                                                               {"Speed", row["Speed"].toInt()}})));
    }
    return positions;
}

/// A parking alert and a speed alert that are pending, and then one of each that has been read.
Ref<AlertList> alertsAt(const PositionList& positions)
{
    const auto alerts = AlertList::make();
    // `mid` gives what there is when fewer than four positions exist, so an empty drive yields no
    // alerts.
    for (const Ref<IncomingMessageStatusVO>& position : positions.items().mid(0, 4)) {
        // The size before the append is the index of the alert being made: 0 and 2 become parking
        // alerts, 1 and 3 speed alerts. SpareParkingAlert (2) and SpareSpeedAlert (3) rely on this
        // alternation.
        const bool isParking = alerts->size() % 2 == 0;
        const auto alert = recordFrom<DeviceAlertMobileVO>(position->toValue());
        alert->IncomingMessageId = position->MessageId;
        alert->CreatedStr = demoTime();
        alert->DeviceId = VTDemoFunctions::DemoId;
        alert->State = "Unchanged";
        alert->Label = isParking ? "Estacionado" : "Velocidad";
        alert->Level = isParking ? EAlertLevel::HIGH : EAlertLevel::LOW;
        // Replaces the speed taken over from the position, which is the same DemoSpeed on each
        // row.
        alert->Speed = isParking ? 0 : 120;
        alert->EventId = isParking ? EAlertLevel::AlertParking : EAlertLevel::AlertSpeed;
        // Indexes 2 and 3 start out as read, so justAletsToShow leaves them out until their mark
        // is cleared.
        alert->ReadAcknowledgment = alerts->size() >= VTDemoFunctions::SpareParkingAlert;
        alerts->append(alert);
    }
    return alerts;
}

Value demoVehicle()
{
    Value::Array actions;
    for (const int id : {EAction::FindMe, EAction::FollowMe, EAction::DoorsUnlock, EAction::RemoteDisarm,
                         EAction::ParkingOnce, EAction::DoorsLock, EAction::HornAndBlinkers,
                         EAction::SpeedAlert, EAction::PNDNavigationCommand})
        actions.push_back(
            Value::object({{"ActionId", id}, {"MinimumEnergyModeId", 0}, {"State", "Unchanged"}}));
    return Value::object({{"Id", VTDemoFunctions::DemoId},
                          {"Name", "AUTO DEMO"},
                          {"Phone", "0000000000"},
                          {"CurrentEnergyModeId", 1},
                          {"SpeedLimit", 0},
                          {"State", "Unchanged"},
                          {"Status", "Active"},
                          {"Actions", actions}});
}

} // namespace

// Reads the clock once, to the minute. Records made much later in the run still carry this text.
VTDemoFunctions::VTDemoFunctions() : m_clockText(Clock::current().now().toString(u"yyyy-MM-dd HH:mm")) {}

// The object is built on the first call, and that moment fixes the demo's time for the rest of the
// process.
VTDemoFunctions& VTDemoFunctions::state()
{
    static VTDemoFunctions state;
    return state;
}

// Hands out the field itself, so callers can set the flag through it as well as read it.
Field<bool>& VTDemoFunctions::isDemoActive()
{
    return state().active;
}

const QString& VTDemoFunctions::clockText()
{
    return state().m_clockText;
}

Ref<RecordList<DemoCountry>> VTDemoFunctions::getCountryList()
{
    // The picker's first opening is at the latest where the demo's clock is set.
    state();
    // A country's name is also the key with which start() queries the table, so it must be spelled
    // as in the demo rows. The cancel row is an ordinary row that a caller has to tell by its ID.
    const auto row = [](int id, const QString& name) { return Value::object({{"ID", id}, {"Name", name}}); };
    return listFrom<DemoCountry>(Value::array({row(0, "Ecuador"), row(1, "Colombia"), row(2, "Venezuela"),
                                               row(DemoCountry::CancelId, label("General.Button.Cancel"))}));
}

void VTDemoFunctions::loadDemoDBFromURL()
{
    LogoutCommand::finishPending();
    // A sign-in that was left unanswered must not complete in the middle of the demo.
    AccountServiceDelegate(nullptr).LogOut();
    // Before the fetch: the screens are up while it runs, and may already write to the stores.
    Stores::backUpForDemo();
    Model::instance()._isCoverageNetwork = true;
    // The response is not read: the positions come from `demoPositions`, so the demo also starts
    // after a failed fetch or when the 5 seconds are over.
    fetch = http::get(
        http::withAntiCache(VTSettings::DataBaseDemoPath()), [](const http::Response&) { start(); },
        FetchTimeout);
}

// Fills the static lists first and the Model after them, since the alerts are derived from the
// positions and the Model's users may ask for both.
void VTDemoFunctions::start()
{
    incomingsFromDB = positionsOf(rebuildDatabase(SelectedCountry ? SelectedCountry->Name() : QString()));
    incomingsAletsFromDB = alertsAt(*incomingsFromDB);
    // The pointer is const, so the one vehicle object is refilled in place. The Model's list and
    // its selection below both refer to that same object.
    deviceDemo->assign(demoVehicle());

    Model& model = Model::instance();
    model._isLogOut = false;
    // The replay reads the count as an index, and a real follow me may have left it anywhere.
    model.countIncomings = 0;
    // The alert list is already filled here, so a handler that reads it finds this session's
    // alerts.
    GetUserPendingAlertsEvent(true).dispatch();
    model.AlertsTimer.start();
    model.devices = DeviceList::make({deviceDemo});
    model.selectedDeviceVO = deviceDemo;
    model.messageActions = std::make_shared<ActionMessagesVO>();
    model.actionsResultsSingle = std::make_shared<ActionMessagesSingleVO>();
}

void VTDemoFunctions::logOutDemo()
{
    // Without this, a fetch that ends after the sign-out would run start() and put the demo
    // vehicle back.
    fetch.reset();
    ++session;
    Model::instance().devices = DeviceList::make();
    Model::instance().selectedDeviceVO = nullptr;
}

// The counterpart of the backup in loadDemoDBFromURL. logOutDemo does not call it, so leaving the
// demo takes both.
void VTDemoFunctions::restoreLocalData()
{
    Stores::restoreAfterDemo();
}

void VTDemoFunctions::answerLater(std::function<void()> answer)
{
    // The session number is copied when the question is asked. Asked in session 0 and signed out
    // after one second, the answer comes due at two seconds, finds session 1 and is dropped.
    const auto answerInSession = [askedIn = session, answer = std::move(answer)] {
        if (askedIn == session)
            answer();
    };
    // Detached, the timer leaves no handle to cancel it by; the comparison above does that work.
    Clock::current().after(actionsMilisecondsInterval, answerInSession).detach();
}

// Screens get copies, so what they change does not reach the marks in the master list. Right after
// start() with four or more positions, this gives two alerts.
Ref<AlertList> VTDemoFunctions::justAletsToShow()
{
    const auto unread = AlertList::make();
    for (const Ref<DeviceAlertMobileVO>& alert : *incomingsAletsFromDB) {
        if (!alert->ReadAcknowledgment)
            unread->append(copyOf(alert));
    }
    return unread;
}

QList<Ref<Record>> VTDemoFunctions::placesNamed(const QString& text)
{
    // Without case and accents, as someone types who has no keyboard for them.
    const auto folded = [](const QString& words) {
        // Decomposition splits an accented letter into its base and a combining mark, which the
        // next line removes: "  Río  Verde" ends as "rio verde".
        QString bare = words.normalized(QString::NormalizationForm_D);
        bare.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
        return bare.simplified().toCaseFolded();
    };
    const QString wanted = folded(text);
    QList<Ref<Record>> all;
    QList<Ref<Record>> named;
    QSet<QString> seen;
    for (const Ref<IncomingMessageStatusVO>& position : *incomingsFromDB) {
        const QString address = position->Address().trimmed();
        // Many positions can share a street. The first one gives the place its coordinates, and
        // later ones with the same trimmed address are skipped.
        if (address.isEmpty() || seen.contains(address))
            continue;
        seen.insert(address);
        const auto place = std::make_shared<PlacesGoogleVO>();
        place->NameGeocode = address;
        place->Latitude = position->Latitude;
        place->Longitude = position->Longitude;
        place->Reference = "";
        all.append(place);
        if (folded(address).contains(wanted))
            named.append(place);
    }
    // An empty text is contained in each address, so it also yields the whole list.
    return named.isEmpty() ? all : named;
}

// Despite its name it stores nothing: it returns a fresh list with one message that already counts
// as sent.
Ref<RecordList<OutgoingMsgStatusVO>> VTDemoFunctions::SetOutgoingMessages()
{
    return listFrom<OutgoingMsgStatusVO>(
        Value::array({Value::object({{"DeviceId", DemoId},
                                     {"MessageId", DemoId},
                                     {"Status", "SentOk"},
                                     {"State", "Unchanged"},
                                     {"OffsetTimeZone", -300},
                                     {"CreateDateStr", demoTime()},
                                     {"LastStatusUpdateStr", demoTime()}})}));
}

void VTDemoFunctions::SetLastPosforGeolocalizationbyDevice()
{
    Model::instance().lastPosforGeolocalizationbyDeviceId = nullptr;
    // The sixth position; `value` gives a null pointer instead of failing when the drive is
    // shorter.
    Model::instance().lastPosforGeolocalizationbyDeviceId = copyOf(incomingsFromDB->items().value(5));
}

// The place is fixed and does not depend on the chosen country; only the report text varies, with
// the demo time.
void VTDemoFunctions::SetTrackDeviceActionExProgressVO()
{
    Model::instance()._messageFindMeExProgress = recordFrom<GetTrackDeviceActionExProgressVO>(
        Value::object({{"Color", "Blue"},
                       {"IsDone", true},
                       {"IsOld", false},
                       {"LastReport", "Ultimo Reporte: " + demoTime()},
                       {"Latitude", -0.096127},
                       {"Longitude", -78.473384},
                       {"Message", " Enviado"},
                       {"OffsetTimeZone", 0}}));
}

} // namespace nexavo
