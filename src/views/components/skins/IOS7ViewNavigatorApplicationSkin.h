#pragma once

#include "runtime/ui/Component.h"

#include <QtQml/qqmlregistration.h>

namespace nexavo {

/// Fills the window with the screens, below the status bar that iOS 7 and later draw over the app.
class IOS7ViewNavigatorApplicationSkin : public nexavo::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes it")

public:
    /// Also registers the embedded typeface.
    explicit IOS7ViewNavigatorApplicationSkin(const QString& operatingSystem);

    [[nodiscard]] QString layoutName() const override { return "ApplicationLayout"; }

    NX_FIELD(bool, isIOS7)
};

/// Where the stage finds the layouts of this library.
QUrl viewLayouts();

} // namespace nexavo
