#pragma once

#include "views/forms/SessionView.h"

namespace nexavo {

class mapsContainerAlertsMaps : public nexavo::SessionView
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MapsContainerAlertsMaps)
    QML_UNCREATABLE("The navigator makes screens")
};

} // namespace nexavo
