#include "core/vo/ResultRecords.h"

namespace nexavo {

void ActionProcessVO::show(Badge badge, double vehicleId, const QString& status)
{
    Vehicles vehicles = vehiclesOfBadges;
    vehicles.insert(&(this->*badge), {vehicleId});
    vehiclesOfBadges = vehicles;
    this->*badge = status;
}

void ActionProcessVO::addVehicle(Badge badge, double vehicleId)
{
    Vehicles vehicles = vehiclesOfBadges;
    vehicles[&(this->*badge)].insert(vehicleId);
    vehiclesOfBadges = vehicles;
}

void ActionProcessVO::clear(Badge badge)
{
    this->*badge = QString();
    Vehicles vehicles = vehiclesOfBadges;
    vehicles.remove(&(this->*badge));
    vehiclesOfBadges = vehicles;
}

QString ActionProcessVO::statusFor(Badge badge, double vehicleId) const
{
    return vehiclesOfBadges().value(&(this->*badge)).contains(vehicleId) ? (this->*badge)() : QString();
}

} // namespace nexavo
