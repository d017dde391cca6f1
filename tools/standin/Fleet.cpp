/*
 * Holds invented accounts with their vehicles, and works out positions and message states from the
 * clock whenever they are asked for. No vehicle is moved in the background: a report follows from
 * the current time, and a message takes on its outcome once DeliveryTime has passed. What does
 * change the stored data is send(), which adds a message, and raiseAlert(), which adds an alert
 * and raises the account's alertsVersion. The constructor fills the accounts first and then raises
 * a few alerts on them.
 */
#include "standin/Fleet.h"

#include "core/enum/EAction.h"
#include "core/enum/Kinds.h"
#include "core/util/DateUtil.h"
#include "standin/Streets.h"

namespace nexavo::standin {
namespace {

constexpr GeoPoint Bogota{4.6668, -74.0560};
constexpr GeoPoint Quito{-0.1807, -78.4840};
constexpr GeoPoint Caracas{10.4960, -66.8530};
constexpr GeoPoint MexicoCity{19.4326, -99.1400};

/// A point on the way round a square of avenues, `blocks` from its corner.
GeoPoint onRound(GeoPoint home, double blocks)
{
    constexpr int side = Streets::AvenueSpacing;
    // Snaps the home to the nearest crossing of avenues: the block is divided by the spacing,
    // rounded to whole numbers and multiplied back.
    const QPointF corner = (Streets::blockAt(home) / side).toPoint() * side;
    // The first corner is repeated at the end, so that turns[leg + 1] exists on the fourth side
    // too.
    const QPointF turns[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    // Counts sides walked and starts over after four; `blocks` must not be negative. 2.25 sides
    // means leg 2, a quarter of the way from {1, 1} to {0, 1}, which is {0.75, 1}.
    const double sides = std::fmod(blocks / side, 4);
    const int leg = static_cast<int>(sides);
    return Streets::pointAt(corner + (turns[leg] + (turns[leg + 1] - turns[leg]) * (sides - leg)) * side);
}

} // namespace

QString dateText(const QDateTime& date)
{
    return DateUtil::GetString(date);
}

Value Vehicle::report() const
{
    // A vehicle whose messages stay "New" is out of coverage, so it stands still as well.
    const bool isMoving = outcome != u"New";
    const QDateTime now = Clock::current().now();
    // Counts tens of seconds, so all calls within the same ten seconds give the same report and
    // the same MessageId. A vehicle out of coverage keeps the number of yesterday at 18:30, 66,600
    // s after midnight, until the date changes.
    const qint64 number =
        (isMoving ? now : now.date().addDays(-1).startOfDay().addSecs(66'600)).toSecsSinceEpoch() / 10;
    // Each report lies 0.93 blocks past the one before. The remainder keeps the distance small;
    // after 100,000 reports, about eleven and a half days, the vehicle jumps back to its corner.
    const GeoPoint point = onRound(home, static_cast<double>(number % 100'000) * 0.93);
    // Multiplying by 10 gives the time rounded down to ten seconds. The speed of a moving vehicle
    // runs from 42 to 58, as the remainder of 17 goes from 0 to 16.
    return Value::object({{"CreateDateStr", dateText(QDateTime::fromSecsSinceEpoch(number * 10))},
                          {"Latitude", point.latitude},
                          {"Longitude", point.longitude},
                          {"MessageId", static_cast<double>(number)},
                          {"Address", (Streets::addressAt(point) + ", " + city).toUpper()},
                          {"Speed", isMoving ? static_cast<int>(42 + number % 17) : 0}},
                         "Vantor.Data.IncomingMessageStatus");
}

Value Vehicle::toValue() const
{
    Value::Array rows;
    for (const int action : actions)
        rows.push_back(
            Value::object({{"ActionId", action}, {"MinimumEnergyModeId", 0}, {"State", "Unchanged"}}));
    return Value::object({{"Id", id},
                          {"Name", name},
                          {"DriverName", driver},
                          {"Phone", phone},
                          {"Status", status},
                          {"State", "Unchanged"},
                          {"CurrentEnergyModeId", 1},
                          {"SpeedLimit", speedLimit},
                          {"Actions", rows}},
                         "Vantor.Data.DeviceShort");
}

Vehicle* Account::vehicle(double vehicleId)
{
    // Compares the int id with a double, so a fractional id finds nothing. The result points into
    // the list and holds only until the list changes.
    const auto found = std::ranges::find(vehicles, vehicleId, &Vehicle::id);
    return found == vehicles.end() ? nullptr : &*found;
}

QString Message::status() const
{
    // Nothing is updated on delivery: the age of the message decides at each call. At exactly 7 s
    // the outcome shows; where that is itself "New", the message never seems to arrive.
    return Duration(created.msecsTo(Clock::current().now())) < Fleet::DeliveryTime ? "New" : outcome;
}

Fleet::Fleet()
{
    const QList<int> everything{EAction::FindMe,
                                EAction::FollowMe,
                                EAction::SpeedAlert,
                                EAction::HornAndBlinkers,
                                EAction::DoorsLock,
                                EAction::DoorsUnlock,
                                EAction::RemoteDisarm,
                                EAction::ParkingOnce,
                                EAction::SpeedAlertOnce,
                                EAction::Horn,
                                EAction::PNDNavigationCommand,
                                TrafficActionId};
    const QList<int> basic{EAction::FindMe, EAction::SpeedAlert, EAction::DoorsLock, EAction::DoorsUnlock,
                           EAction::Horn};

    // Fields left out at the end of a vehicle take their defaults: status "Active", outcome
    // "SentOk", limit 80. Vehicle 503 spells out its status only to reach the outcome behind it;
    // 504 is stolen but still moves and receives.
    accounts = {
        {11,
         "ana",
         "ana-2026",
         "Ana Restrepo",
         "five vehicles in four countries; one stolen, one out of coverage",
         "Km",
         {{501, "Camioneta KLM 482", "Ana Restrepo", "+573005550101", "Bogotá", Bogota, everything},
          {502, "Sedán PBC 7310", "Andrés Muñoz", "+593995550102", "Quito", Quito, basic},
          {503, "Furgón AB 512 CD", "Luis Peña", "+584125550103", "Caracas", Caracas, everything, "Active",
           "New"},
          {504, "Campero HJT 905", {}, {}, "Bogotá", {4.6097, -74.0817}, everything, "Stolen"},
          {505, "Pickup MX 2288", "Sofía Lara", "+525555550105", "Ciudad de México", MexicoCity,
           everything}}},
        {12,
         "bruno",
         "bruno-2026",
         "Bruno Salazar",
         "one vehicle, in Quito",
         "Km",
         {{601, "Coupé PDA 1144", "Bruno Salazar", "+593995550106", "Quito", Quito, everything}}},
        {13,
         "carla",
         "carla-2026",
         "Carla Ibáñez",
         "one vehicle, in Caracas; speeds in miles",
         "Mile",
         {{701, "Familiar AC 873 EF", "Carla Ibáñez", "+584125550107", "Caracas", Caracas, everything}}},
        {14, "diego", "diego-2026", "Diego Núñez", "no vehicles"},
    };

    // Must follow the filling of the accounts, which raiseAlert() searches for the vehicle. The
    // first account gets alerts 7001 to 7004 and ends at alertsVersion 5; the third gets 7005 and
    // ends at 2.
    raiseAlert(accounts[0], 501, AlertKind::Speed);
    raiseAlert(accounts[0], 501, AlertKind::Parking);
    raiseAlert(accounts[0], 501, AlertKind::Text);
    raiseAlert(accounts[0], 502, AlertKind::Battery);
    raiseAlert(accounts[2], 701, AlertKind::Speed);
}

Account* Fleet::account(const QString& login)
{
    const auto found = std::ranges::find(accounts, login, &Account::login);
    return found == accounts.end() ? nullptr : &*found;
}

int Fleet::send(const Vehicle& vehicle, const QString& operation)
{
    // Ids go up from 90001 with the size of the map, so they stay unique only as long as no
    // message is erased.
    const int id = 90001 + static_cast<int>(messages.size());
    // The outcome is copied now, so a later change to the vehicle does not affect messages already
    // sent.
    messages[id] = {vehicle.id, operation, vehicle.outcome, Clock::current().now()};
    return id;
}

int Fleet::raiseAlert(Account& owner, int vehicleId, AlertKind kind)
{
    // The rows must keep the order of AlertKind, whose value is the index.
    static const struct
    {
        const char* label;
        QLatin1StringView level;
        int event;
        int speed;
    } kinds[] = {{"Velocidad", EAlertLevel::LOW, EAlertLevel::AlertSpeed, 100},
                 {"Estacionado", EAlertLevel::HIGH, EAlertLevel::AlertParking, 0},
                 {"Tu revisión está agendada para mañana a las 8:00", EAlertLevel::TPND, 40, 0},
                 {"Batería baja", EAlertLevel::NOT_APPLICABLE, 18, 0}};
    const auto& alert = kinds[static_cast<int>(kind)];
    // The id must belong to a vehicle of this owner, since the result is used without a test for
    // null.
    const Vehicle& vehicle = *owner.vehicle(vehicleId);
    // Takes the new id first; the alert and the return value below use the same one. Seven blocks
    // per id set successive alerts of a vehicle apart on its round.
    const GeoPoint point = onRound(vehicle.home, ++m_lastAlertId * 7);

    // Changes together with the list, so that comparing versions is enough to notice a new alert.
    ++owner.alertsVersion;
    owner.alerts.push_back(Value::object({{"IncomingMessageId", m_lastAlertId},
                                          {"DeviceId", vehicleId},
                                          {"Label", alert.label},
                                          {"Level", alert.level},
                                          {"EventId", alert.event},
                                          {"Speed", alert.speed},
                                          {"Latitude", point.latitude},
                                          {"Longitude", point.longitude},
                                          {"Address", Streets::addressAt(point) + ", " + vehicle.city},
                                          {"CreatedStr", dateText(Clock::current().now())},
                                          {"UserObjectStatus", false}},
                                         "Vantor.Data.DeviceAlertMobile"));
    return m_lastAlertId;
}

void Fleet::raiseAlertLater(Account& owner, int vehicleId, AlertKind kind)
{
    // The callback keeps references to the fleet and the account, so both must stay in place for
    // the 25 s. The alert gets its id and time when it is raised, not when it is armed.
    m_armedAlerts += Clock::current().after(
        AlertDelay, [this, &owner, vehicleId, kind] { raiseAlert(owner, vehicleId, kind); });
}

} // namespace nexavo::standin
