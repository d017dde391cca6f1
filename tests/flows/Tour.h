#pragma once

#include "flows/Flow.h"

namespace nexavo {

/// From the main menu through every screen of a session and back, calling `go` for each tap that changes the
/// screen. It leaves no action running.
inline void tourScreens(Flow& flow, const std::function<void(const QString& control)>& go)
{
    go("CmdToCarGroup");
    go("btnMain");
    go("openDevices");
    go("btnBack");
    go("btnConfigurations");
    go("btn_Back");

    go("btnAlertActive");
    go("alertDescription");
    go("btnMain");
    go("btnMain");

    go("FindMeGroup");
    flow.advance(14s);
    go("btnMain");

    go("sendGPSGroup");
    flow.enter("txtdirection", "Museo del Oro");
    flow.tap("btnSearch");
    flow.tapText("Museo del Oro, Bogotá");
    go("btnviewMapPort");
    go("btnMain");
    go("btnMain");
}

} // namespace nexavo
