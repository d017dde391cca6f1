#include "views/forms/main.h"

#include "core/demo/VTDemoFunctions.h"
#include "runtime/ui/Labels.h"

namespace nexavo {

QVariantList main::placedButtons()
{
    return buttonList(
        {&GpOpenDoors, &btnAlertActive, &sendGPSGroup, &CmdToCarGroup, &FollowmeGroup, &btnConfigurations});
}

void main::creationComplete()
{
    if (_model.alertLoadingDialog)
        _model.alertLoadingDialog->remove();
    if (VTDemoFunctions::isDemoActive() && _model._enterDemoVersion) {
        AlertDialogBase::tell(label("Main.WelcomeDemo.Header"), label("Main.WelcomeDemo.Message"));
        _model._enterDemoVersion = false;
    }
}

void main::activate()
{
    headerMain->ShowMenuButton(false);
    allalertsWatch = _model.allalertsDevices.follow([this](const Ref<AlertList>& alerts) {
        _model._AlertsExist = alerts && !alerts->isEmpty();
        btnAlertActive.AlertIcon = _model._AlertsExist;
    });
    headerMain->restoreSelection();
}

} // namespace nexavo
