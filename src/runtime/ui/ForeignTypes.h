#pragma once

#include "runtime/ui/PopUp.h"

#include <QtQml/qqmlregistration.h>

// Makes the base classes of the screenless half known to layouts and to qmllint.
namespace nexavo {

struct ComponentForeign
{
    Q_GADGET
    QML_FOREIGN(nexavo::Component)
    QML_ANONYMOUS
};

struct PopUpForeign
{
    Q_GADGET
    QML_FOREIGN(nexavo::PopUp)
    QML_NAMED_ELEMENT(PopUp)
    QML_UNCREATABLE("Pop-ups are opened from C++")
};

} // namespace nexavo
