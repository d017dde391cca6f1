#pragma once

#include "runtime/time/Animation.h"
#include "runtime/ui/Component.h"

#include <QPointF>
#include <QtQml/qqmlregistration.h>

namespace nexavo {

/// A container at the bottom of the screen whose content is pulled up by a handle.
class Drawer : public nexavo::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen owns it")

public:
    static constexpr int Margin = 20;

    explicit Drawer(QObject* owner) { setParent(owner); }

    /// The content is this tall, and the margin more, when the drawer is open.
    NX_FIELD(double, ContainerButtomsHeight)
    NX_FIELD(double, contentHeight, 0)
    NX_FIELD(QString, skin, "DrawerSkin.qml")

    /// Neither changes the open mark, which only a release of the handle does.
    void open() { animateTo(openHeight()); }
    void close() { animateTo(0); }

    /// The pointer that holds the handle, in the coordinates of the window.
    Q_INVOKABLE void dragTo(QPointF pointer);
    Q_INVOKABLE void releaseAt(QPointF pointer);

private:
    [[nodiscard]] double openHeight() const { return ContainerButtomsHeight + Margin; }
    void animateTo(double height);

    bool m_openMark = false;
    double m_target = NotSet;
    Animation m_animation;
};

} // namespace nexavo
