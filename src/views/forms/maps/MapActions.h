#pragma once

#include "views/components/alertsDialog/AlertDialogBase.h"
#include "views/forms/maps/FollowMeTrail.h"
#include "views/forms/maps/ProgressDialog.h"
#include "views/forms/maps/VehicleMarker.h"

namespace nexavo {

/// Find me and follow me on the vehicle map: what to do when the screen is shown, the questions when one
/// action would interrupt another, and the starts. The engine sends and polls them; the two meet in the
/// model.
class MapActions
{
public:
    MapActions(VTMap& view, ResultStrip& results);

    /// Starts the action for which the screen was opened, or shows the one that runs or has ended.
    void enter();
    void mapFindMe();
    void mapFollowMe();
    void mapCenterDevice();

private:
    using Answer = void (MapActions::*)(bool yes);

    void enterForFollowMe();
    void enterForFindMe();
    void reviewFindMe();

    /// What a new action would interrupt, in the user's words; empty when nothing runs.
    [[nodiscard]] QString runningAction() const;
    void ask(const QString& header, const QString& running, Answer answer);
    void closeHandlerFindMe(bool yes);
    void closeHandlerFindMeChangeVehicle(bool yes);
    void closeHandlerFollowMe(bool yes);
    void askForVehicle();

    void replaceWithFindMe(const Ref<DeviceVO>& vehicle);
    void findmeActionExecute(Ref<DeviceVO> vehicle);
    void functionResult();
    void followmeActionExecute();
    void endFollowMe();
    void drawPointFollowMe();
    void timerFunctionFollowMe();

    Model& m_model = Model::instance();
    ResultStrip& m_results;
    ProgressDialog m_progress;
    VehicleMarker m_marker;
    FollowMeTrail m_trail;
    DialogSlot _alertDialog;
    /// The busy line is that of a find me or a follow me.
    bool m_awaitsResult = false;
    Watchers m_subscriptions;
};

} // namespace nexavo
