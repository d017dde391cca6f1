#pragma once

#include <QColor>
#include <QImage>

namespace nexavo {

/// The SVG drawings embedded under `assets/`, named by their path without the ending: "icons/lock".
class Artwork
{
public:
    /// The size of the drawing's view box.
    static QSizeF viewBox(const QString& name);

    /// The drawing stretched to `size` pixels, with `tint` for its `currentColor`. Results are cached.
    static QImage render(const QString& name, QSize size, const QColor& tint = Qt::white);
};

} // namespace nexavo
