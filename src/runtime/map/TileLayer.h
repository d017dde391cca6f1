#pragma once

#include "runtime/map/Sprites.h"
#include "runtime/map/TileSource.h"
#include "runtime/map/Viewport.h"

#include <map>

namespace nexavo {

/// Holds the tiles that a viewport shows, and fetches those that it lacks.
class TileLayer
{
public:
    /// Null shows nothing.
    void setSource(Ref<const TileSource> source);
    [[nodiscard]] const TileSource* source() const { return m_source.get(); }
    /// Asks for the tiles that have come into view, from the centre outwards, and gives up those that have
    /// left.
    void cover(const Viewport& viewport);
    /// What there is to draw of a visible tile: itself, a piece of a coarser one while it loads, or nothing.
    [[nodiscard]] Sprite spriteOf(QPoint tile, const Viewport& viewport) const;

    /// The language in which a server that has a choice is to write its names.
    QString language;

    /// A load starts when a tile is asked for while none is awaited, and completes when none is awaited
    /// any more.
    Signal<> loadStarted;
    /// How many of the tiles asked for since the start have been answered, and how many were asked for.
    Signal<int, int> loadProgress;
    Signal<> loadCompleted;
    /// A tile looks different now.
    Signal<> changed;

private:
    struct Cell
    {
        QImage image;
        QRectF source;
        Watcher request;
    };
    using Place = std::pair<int, int>;

    [[nodiscard]] QString addressOf(QPoint tile, int level) const;
    [[nodiscard]] Cell standInFor(QPoint tile) const;
    void load(QPoint tile);
    void reportProgress();

    Ref<const TileSource> m_source;
    int m_level = 0;
    QRect m_covered;
    std::map<Place, Cell> m_cells;
    int m_answered = 0;
    bool m_loading = false;
};

} // namespace nexavo
