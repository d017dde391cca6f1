#pragma once

#include "runtime/amf/Value.h"
#include "runtime/geo/GeoPoint.h"
#include "runtime/time/Clock.h"

#include <deque>
#include <map>

namespace nexavo::standin {

struct Vehicle
{
    int id = 0;
    QString name;
    QString driver;
    QString phone;
    QString city;
    GeoPoint home;
    QList<int> actions;
    QString status = "Active";
    /// How its messages end; "New" is a vehicle out of coverage.
    QString outcome = "SentOk";
    double speedLimit = 80;

    /// Where it is now on its round of the avenues, as a position report. It reports every ten seconds.
    [[nodiscard]] Value report() const;
    [[nodiscard]] Value toValue() const;
};

struct Account
{
    int id = 0;
    QString login;
    QString password;
    QString name;
    QString description;
    QString distanceUnit = "Km";
    QList<Vehicle> vehicles;
    Value::Array alerts;
    /// Grows with every change of the alerts.
    int alertsVersion = 1;

    /// Null when the account has no such vehicle.
    Vehicle* vehicle(double vehicleId);
};

/// A command on its way to a vehicle.
struct Message
{
    int vehicleId = 0;
    QString operation;
    QString outcome;
    QDateTime created;

    /// "New" for the first few polls.
    [[nodiscard]] QString status() const;
};

/// The accounts, their vehicles and what has been sent to those.
class Fleet
{
public:
    static constexpr Duration DeliveryTime = 7s;
    static constexpr Duration AlertDelay = 25s;

    enum class AlertKind { Speed, Parking, Text, Battery };

    Fleet();

    /// Null for a login that is unknown.
    Account* account(const QString& login);
    /// Gives the id of the new message.
    int send(const Vehicle& vehicle, const QString& operation);
    /// Gives the id of the new alert.
    int raiseAlert(Account& owner, int vehicleId, AlertKind kind);
    void raiseAlertLater(Account& owner, int vehicleId, AlertKind kind);

    std::deque<Account> accounts;
    std::map<int, Message> messages;

private:
    int m_lastAlertId = 7000;
    Watchers m_armedAlerts;
};

QString dateText(const QDateTime& date);

} // namespace nexavo::standin
