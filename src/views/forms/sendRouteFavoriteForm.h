#pragma once

#include "views/forms/SessionView.h"

namespace nexavo {

class sendRouteFavoriteForm : public nexavo::SessionView
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SendRouteFavoriteForm)
    QML_UNCREATABLE("The navigator makes screens")
};

} // namespace nexavo
