#pragma once

#include "views/components/actions/CommandButtons.h"
#include "views/forms/SessionView.h"

namespace nexavo {

/// The main menu.
class main : public nexavo::ButtonGridView
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MainMenu)
    QML_UNCREATABLE("The navigator makes screens")

public:
    void creationComplete() override;
    void activate() override;

private:
    QVariantList placedButtons() override;

    buttons::OpenDoorsMainMenuCommand GpOpenDoors{"GpOpenDoors"};
    ActiveAlertsCommand btnAlertActive{"btnAlertActive"};
    ActionsSendGpsCommand sendGPSGroup{"sendGPSGroup"};
    ActionsCommandsToCar CmdToCarGroup{"CmdToCarGroup"};
    ActionsFollowMeCommand FollowmeGroup{"FollowmeGroup"};
    ConfigurationCommand btnConfigurations{"btnConfigurations"};
    Watcher allalertsWatch;
};

} // namespace nexavo
