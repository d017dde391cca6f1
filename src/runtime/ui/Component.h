#pragma once

#include "runtime/events/Field.h"

namespace nexavo {

/// The behaviour of a screen, a pop-up or a part of one. A QML layout, which holds it as `host`, shows it.
class Component : public QObject
{
    Q_OBJECT

public:
    /// The class name without its namespace; the root item of the layout carries it as its `objectName`.
    [[nodiscard]] QString className() const;
    /// The QML file of a screen or pop-up, without its ending: "LoginViewLayout" for `loginView`.
    [[nodiscard]] virtual QString layoutName() const;

    /// The layout exists and has been placed.
    virtual void creationComplete() {}

    /// Asks the layout of a screen or pop-up to give the keyboard focus to the control of that name.
    Q_SIGNAL void focusRequested(const QString& control);

protected:
    /// Calls `callback` before the next frame, unless this component has gone by then.
    void callLater(std::function<void()> callback);
};

} // namespace nexavo
