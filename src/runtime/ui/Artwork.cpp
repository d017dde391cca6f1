/*
 * Turns embedded SVG files into images, writing the tint into the SVG text before it is parsed.
 * View boxes are remembered for good, images only within a budget of bytes. A missing drawing logs
 * a warning and is replaced by an empty SVG, so callers get a transparent image rather than an
 * error.
 */
#include "runtime/ui/Artwork.h"

#include <QCache>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace nexavo {
namespace {

// Counted in image bytes: at 4 bytes a pixel, a 256x256 image costs 262,144, so 16 of them fit.
constexpr qsizetype CacheBytes = 4 << 20;

QByteArray drawing(const QString& name)
{
    QFile file(QStringLiteral(":/assets/%1.svg").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        qWarning("No artwork named %s", qUtf8Printable(name));
    return file.isOpen() ? file.readAll() : QByteArray("<svg/>");
}

} // namespace

QSizeF Artwork::viewBox(const QString& name)
{
    static QHash<QString, QSizeF> known;
    if (!known.contains(name))
        known.insert(name, QSvgRenderer(drawing(name)).viewBoxF().size());
    return known.value(name);
}

QImage Artwork::render(const QString& name, QSize size, const QColor& tint)
{
    if (size.isEmpty())
        return {};
    static QCache<QString, QImage> cache(CacheBytes);
    // The alpha of the tint plays no part, neither in this key nor in the colour written into the
    // SVG.
    const QString key =
        QStringLiteral("%1 %2x%3 %4").arg(name).arg(size.width()).arg(size.height()).arg(tint.rgb());
    if (const QImage* cached = cache.object(key))
        return *cached;

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(drawing(name).replace("currentColor", tint.name().toLatin1()))
        .render(&painter, image.rect());
    painter.end();
    // The cache owns this copy and deletes it at once if it exceeds the whole budget, so the local
    // image is the one returned.
    cache.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

} // namespace nexavo
