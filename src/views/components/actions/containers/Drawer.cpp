#include "views/components/actions/containers/Drawer.h"

#include "runtime/ui/Stage.h"

#include <QRectF>

namespace nexavo {

void Drawer::dragTo(QPointF pointer)
{
    const double height = Stage::current().height - pointer.y() - Margin;
    if (height >= openHeight())
        return;
    m_animation.stop();
    contentHeight = std::max(height, 0.0);
}

void Drawer::releaseAt(QPointF pointer)
{
    if (!QRectF(0, 0, Stage::current().width, Stage::current().height).contains(pointer))
        return;
    const bool isPulledUp = contentHeight() == Margin || contentHeight - Margin > ContainerButtomsHeight / 2;
    m_openMark = isPulledUp && m_target != openHeight();
    m_openMark ? open() : close();
}

void Drawer::animateTo(double height)
{
    m_target = height;
    m_animation.play(
        {contentHeight, height}, [this](double reached) { contentHeight = reached; },
        [this] {
            const QString next = m_openMark ? "DrawerSkinDown.qml" : "DrawerSkin.qml";
            if (skin == next)
                return;
            skin = next;
            contentHeight = m_openMark ? openHeight() : 0;
        });
}

} // namespace nexavo
