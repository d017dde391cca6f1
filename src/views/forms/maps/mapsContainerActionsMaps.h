#pragma once

#include "views/forms/SessionView.h"

namespace nexavo {

class mapsContainerActionsMaps : public nexavo::SessionView
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MapsContainerActionsMaps)
    QML_UNCREATABLE("The navigator makes screens")
};

} // namespace nexavo
