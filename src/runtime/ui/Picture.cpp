/*
 * Draws an SVG as a texture in two stages: `updatePolish` renders the image and works out its
 * place, then `updatePaintNode` hands both to the scene graph through `m_image` and `m_target`.
 * Changes of the fields, the size, the visibility or the pixel ratio only request a polish, and Qt
 * runs one before the next frame however many were requested.
 */
#include "runtime/ui/Picture.h"

#include "runtime/ui/Artwork.h"
#include "runtime/ui/Density.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace nexavo {

Picture::Picture(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &Picture::colorChanged, this, &Picture::polish);
    connect(this, &Picture::stretchChanged, this, &Picture::polish);
    connect(this, &Picture::sourceChanged, this, [this] {
        const QSizeF box = source().isEmpty() ? QSizeF(0, 0) : Artwork::viewBox(source);
        // For class 240, a 25x10 view box gives 37.5 by 15, rounded to 38 by 15. Without a source
        // the implicit size is 0.
        setImplicitSize(std::round(Density::scaled(box.width())), std::round(Density::scaled(box.height())));
        polish();
    });
}

void Picture::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A mere move keeps the rendered image.
    if (newGeometry.size() != oldGeometry.size())
        polish();
}

void Picture::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // Hiding drops the image in `updatePolish`, so showing the item again has to render it anew.
    if (change == ItemVisibleHasChanged || change == ItemDevicePixelRatioHasChanged)
        polish();
}

void Picture::updatePolish()
{
    m_image = {};
    if (isVisible() && !source().isEmpty()) {
        // A 20x20 view box in an item of 100x60 is shown at 60x60, with its corner at (20, 0).
        const QSize shown =
            (stretch ? size() : Artwork::viewBox(source).scaled(size(), Qt::KeepAspectRatio)).toSize();
        const QPointF corner((width() - shown.width()) / 2, (height() - shown.height()) / 2);
        m_target = QRect(corner.toPoint(), shown);
        // Only the image grows with the pixel ratio: at 2, a target of 60x60 gets 120x120 pixels.
        m_image = Artwork::render(source, shown * window()->effectiveDevicePixelRatio(), color);
    }
    update();
}

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    // The old node owns its texture, so both go together. Returning null afterwards leaves nothing
    // drawn.
    delete old;
    if (m_image.isNull())
        return nullptr;
    QSGImageNode* node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(m_image));
    node->setOwnsTexture(true);
    node->setSourceRect(m_image.rect());
    node->setRect(m_target);
    // Pixel for pixel as a rule; only a picture that is turned asks for antialiasing.
    node->setFiltering(antialiasing() ? QSGTexture::Linear : QSGTexture::Nearest);
    return node;
}

} // namespace nexavo
