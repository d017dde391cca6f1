#pragma once

#include "core/control/EventCentral.h"
#include "core/enum/Kinds.h"
#include "runtime/ui/Component.h"

#include <QtQml/qqmlregistration.h>

namespace nexavo {

/// A component with map controls. It does not act on them: it sends "mapsControlsEvents" to its screen.
class MapControlSource : public nexavo::Component, public EventDispatcher
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Whether its traffic toggle is selected.
    NX_FIELD(bool, btnTraffic)

    Q_INVOKABLE void toggleTraffic()
    {
        btnTraffic = !btnTraffic;
        send(EMapControls::MAP_CONTROL_TRAFFIC);
    }

    /// Calls `handler` with the `EMapControls` text of each control that is used.
    Watcher watchControls(std::function<void(const QString&)> handler)
    {
        return addEventListener(CustomEvent::MapControls, [handler = std::move(handler)](const Event& event) {
            handler(static_cast<const CustomEvent&>(event).data.toText());
        });
    }

protected:
    explicit MapControlSource(QObject* owner) { setParent(owner); }

    void send(const QString& control) { dispatchEvent(CustomEvent(CustomEvent::MapControls, control)); }
};

} // namespace nexavo
