#pragma once

#include <QImage>

class QQuickWindow;
class QSGNode;

namespace nexavo {

/// A piece of an image and where it goes.
struct Sprite
{
    QImage image;
    QRectF source;
    QRectF target;
};

/// Brings `node`, which is null or was made by an earlier call, up to date with the sprites, the lowest
/// first. An image is uploaded once, for as long as it stays among them.
QSGNode* showSprites(QSGNode* node, QQuickWindow& window, const QList<Sprite>& sprites);

} // namespace nexavo
