#pragma once

#include "runtime/ui/Component.h"

#include <QtQml/qqmlregistration.h>

namespace nexavo {

/// A screen. The navigator makes it anew each time it is shown and destroys it when another takes its place,
/// calling in turn: `initialize`, (the navigator's `viewAdded`), `creationComplete`, `activate`, and at the
/// end `deactivate`. Its watchers and timers die with it, right after that.
class View : public nexavo::Component
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// It is the active screen, but has no layout yet.
    virtual void initialize() {}
    virtual void activate() {}
    virtual void deactivate() {}
};

} // namespace nexavo
