/*
 * Turns a list of sprites into scene graph image nodes, reusing the nodes and textures of the call
 * before. The textures belong to the root node, so they live as long as the nodes that show them.
 */
#include "runtime/map/Sprites.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace nexavo {
namespace {

// Under a plain node, the software renderer draws a child that has changed without the item's place and clip.
struct SpriteRoot : QSGTransformNode
{
    QHash<qint64, std::shared_ptr<QSGTexture>> textures;
};

} // namespace

QSGNode* showSprites(QSGNode* node, QQuickWindow& window, const QList<Sprite>& sprites)
{
    auto* root = node ? static_cast<SpriteRoot*>(node) : new SpriteRoot;
    // The old textures stay alive here until the return, when no node points to them any more.
    const auto uploaded = std::exchange(root->textures, {});

    QSGNode* child = root->firstChild();
    for (const Sprite& sprite : sprites) {
        // Pieces of one image share a cache key, and so one texture.
        std::shared_ptr<QSGTexture>& texture = root->textures[sprite.image.cacheKey()];
        if (!texture)
            texture = uploaded.value(sprite.image.cacheKey());
        if (!texture)
            texture.reset(window.createTextureFromImage(sprite.image));

        auto* image = child ? static_cast<QSGImageNode*>(child) : window.createImageNode();
        image->setTexture(texture.get());
        image->setSourceRect(sprite.source);
        image->setRect(sprite.target);
        // Only a piece that is enlarged or reduced needs smoothing.
        image->setFiltering(sprite.source.size() == sprite.target.size() ? QSGTexture::Nearest
                                                                         : QSGTexture::Linear);
        if (!child)
            root->appendChildNode(image);
        child = image->nextSibling();
    }
    // The sibling is read before its predecessor is deleted.
    while (child)
        delete std::exchange(child, child->nextSibling());
    return root;
}

} // namespace nexavo
