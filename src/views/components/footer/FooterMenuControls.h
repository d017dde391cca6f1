#pragma once

#include "views/components/actions/AssistanceButtons.h"
#include "views/components/actions/MenuButtons.h"

namespace nexavo {

/// The bar at the bottom of the main menu and the commands screen. The one in use is `FooterMain` of the
/// model.
class FooterMenuControls : public nexavo::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The model holds it")

    ActionsSOSCommand btncallBack{"btncallBack"};
    ActionsFindMeCommand FindMeGroup{"FindMeGroup"};
    ActionsCallNexavoCommand btncallNexavo{"btncallNexavo"};

public:
    NX_FIELD(QVariantList, buttons, buttonList({&btncallBack, &FindMeGroup, &btncallNexavo}))
};

} // namespace nexavo
