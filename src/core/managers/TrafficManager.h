#pragma once

#include "runtime/events/Field.h"
#include "runtime/events/Singleton.h"

namespace nexavo {

/// From which zoom traffic is shown, and with which icons.
class TrafficManager : public QObject
{
    Q_OBJECT

public:
    explicit TrafficManager(SingletonKey<TrafficManager> key = {});
    static TrafficManager& instance();

    /// The artwork for a code of the Traffic Message Channel's event list; null for a code that has none.
    static QString chooseIconEvent(int code);

    static constexpr double trafficLevelZoom = 12;
    static constexpr QLatin1StringView PlainZoomBar{"zoomSlider"};
    static constexpr QLatin1StringView TrafficZoomBar{"zoomSliderGreen"};

    NX_FIELD(QString, trafficZoomBarStyle, PlainZoomBar)
};

} // namespace nexavo
