#pragma once

#include "runtime/events/Field.h"

#include <QImage>
#include <QQuickItem>

namespace nexavo {

/// Shows a drawing of Artwork, rendered at exactly the size it has on the screen. Left to itself it takes the
/// size of the view box, scaled for the density class.
class Picture : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Picture(QQuickItem* parent = nullptr);

    NX_FIELD(QString, source)
    /// What the drawing's `currentColor` stands for.
    NX_FIELD(QColor, color, Qt::white)
    /// Fills the item instead of keeping the drawing's proportions.
    NX_FIELD(bool, stretch)

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    QImage m_image;
    QRectF m_target;
};

} // namespace nexavo
