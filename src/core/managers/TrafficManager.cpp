/*
 * Provides the one shared instance and maps traffic event codes to icon paths through a fixed
 * table.
 */
#include "core/managers/TrafficManager.h"

namespace nexavo {

TrafficManager::TrafficManager(SingletonKey<TrafficManager> key)
{
    key.require("coud not create instance because object is singletone");
}

TrafficManager& TrafficManager::instance()
{
    static TrafficManager manager(SingletonKey<TrafficManager>::grant());
    return manager;
}

QString TrafficManager::chooseIconEvent(int code)
{
    static const std::pair<QString, QList<int>> icons[] = {
        {"TMCAccident", {201, 211}},
        {"TMCClosure", {28, 666}},
        {"TMCCongestion", {70, 71, 72, 101, 112}},
        {"TMCLaneClosure", {401, 406, 407, 501, 503, 641}},
        {"TMCRoadWorks", {701, 702, 703}},
        {"TMCSlowTraffic", {115}},
        {"TMCTrafficEquipment", {1084}},
        {"TMCTrafficProblem", {73}},
        {"TMCWeather", {1112}},
    };
    // The first group that holds the code wins: 71 is in the third group and gives
    // map/TMCCongestion, while 100 is in none and falls through to a null string.
    for (const auto& [name, codes] : icons) {
        if (codes.contains(code))
            return "map/" + name;
    }
    return {};
}

} // namespace nexavo
