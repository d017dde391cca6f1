#include "standin/Streets.h"

#include "core/geo/Countries.h"
#include "runtime/geo/Mercator.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace nexavo::standin {
namespace {

constexpr double BlockSize = 1.0 / (1 << 18);
constexpr int FirstStreetZoom = 14;
constexpr int FirstAvenueZoom = 11;

/// The land between and around the four countries.
constexpr GeoPoint continent[] = {
    {49, -124}, {33, -117}, {30, -112},  {18, -101},   {14.5, -92}, {13, -87.5},   {8, -83},
    {7.3, -78}, {1, -78.5}, {-5, -80.8}, {-18, -70.5}, {-54, -73},  {-35, -54},    {-7, -35},
    {5, -52},   {8.5, -60}, {8, -76.8},  {9.5, -79.5}, {11, -83.8}, {15.5, -83.5}, {16, -88.7},
    {19, -98},  {29, -96},  {30, -84},   {25, -80.5},  {35, -76},   {49, -60}};

const QTransform& blockToWorld()
{
    static const QTransform transform = QTransform::fromScale(BlockSize, BlockSize).rotate(19);
    return transform;
}

QPointF blockOfWorld(QPointF world)
{
    return QTransform().rotate(-19).map(world / BlockSize);
}

QPainterPath landOn(int zoom, QPointF corner)
{
    QPainterPath land;
    land.setFillRule(Qt::WindingFill);
    for (const Outline outline :
         {Outline(continent), Outline(CountryOutlines::EcuadorLimits),
          Outline(CountryOutlines::ColumbiaLimits), Outline(CountryOutlines::ValenciaCityVenezuelaLimits),
          Outline(CountryOutlines::MexicoLimits)}) {
        QPolygonF polygon;
        for (const GeoPoint& vertex : outline)
            polygon.append(mercator::project(vertex) * mercator::worldSize(zoom) - corner);
        land.addPolygon(polygon);
    }
    return land;
}

void drawBlocks(QPainter& painter, const QRect& blocks)
{
    for (int x = blocks.left(); x <= blocks.right(); ++x) {
        for (int y = blocks.top(); y <= blocks.bottom(); ++y) {
            const QRectF block(x - blocks.left(), y - blocks.top(), 1, 1);
            if (Streets::dice(x >> 1, y >> 1) % 17 == 0)
                painter.fillRect(block, QColor(0xC9E4BD));
            else if (Streets::dice(x, y, 1) % 71 == 0)
                painter.fillRect(block, QColor(0xB5D6E6));
            else if (Streets::dice(x, y, 2) % 4 == 0)
                painter.fillRect(block, QColor(0xE3DDD3));
        }
    }
}

void drawStreets(QPainter& painter, const QRect& blocks, int spacing, const QPen& pen)
{
    QList<QLineF> lines;
    for (int x = blocks.left(); x <= blocks.right(); ++x) {
        for (int y = blocks.top(); y <= blocks.bottom(); ++y) {
            // Some side streets are missing, which makes for blocks of different sizes.
            const auto exists = [&](int line, int salt) {
                return line % spacing == 0 && (spacing > 1 || Streets::dice(x, y, salt) % 6 != 0);
            };
            const QPointF corner(x - blocks.left(), y - blocks.top());
            if (exists(x, 3))
                lines.append({corner, corner + QPointF(0, 1)});
            if (exists(y, 4))
                lines.append({corner, corner + QPointF(1, 0)});
        }
    }
    painter.setPen(pen);
    painter.drawLines(lines);
}

void drawTown(QPainter& painter, int zoom, QPointF corner)
{
    const double world = mercator::worldSize(zoom);
    const double side = mercator::TileSize / world;
    QPolygonF covered;
    for (const QPointF& point : QPolygonF(QRectF(corner / world, QSizeF(side, side))))
        covered.append(blockOfWorld(point));
    const QRect blocks = covered.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);

    const double blockPixels = BlockSize * world;
    painter.translate(blockToWorld().map(QPointF(blocks.topLeft())) * world - corner);
    painter.rotate(19);
    painter.scale(blockPixels, blockPixels);

    const auto pen = [&](QRgb color, double width, double morePixels) {
        return QPen(QColor(color), width + morePixels / blockPixels, Qt::SolidLine, Qt::SquareCap);
    };
    if (zoom >= FirstStreetZoom) {
        drawBlocks(painter, blocks);
        drawStreets(painter, blocks, 1, pen(0xD8D2C8, 0.11, 1.5));
        drawStreets(painter, blocks, 1, pen(0xFFFFFF, 0.11, 0));
    }
    drawStreets(painter, blocks, Streets::AvenueSpacing, pen(0xE5CB8C, 0.17, 2));
    drawStreets(painter, blocks, Streets::AvenueSpacing, pen(0xFDF0C4, 0.17, 0.5));
}

} // namespace

QPointF Streets::blockAt(GeoPoint point)
{
    return blockOfWorld(mercator::project(point));
}

GeoPoint Streets::pointAt(QPointF block)
{
    return mercator::unproject(blockToWorld().map(block));
}

QString Streets::addressAt(GeoPoint point)
{
    const QPoint block = blockAt(point).toPoint();
    return QStringLiteral("Calle %1 # %2-%3")
        .arg(std::abs(block.y()) % 120 + 1)
        .arg(std::abs(block.x()) % 60 + 1)
        .arg(dice(block.x(), block.y()) % 80 + 10);
}

uint Streets::dice(int x, int y, int salt)
{
    return static_cast<uint>(qHashMulti(1, x, y, salt) * 0x9E3779B97F4A7C15ULL >> 40);
}

QByteArray Streets::tile(int zoom, int column, int row)
{
    const QPointF corner = QPointF(column, row) * mercator::TileSize;
    QImage image(mercator::TileSize, mercator::TileSize, QImage::Format_RGB32);
    image.fill(QColor(0xAAD3DF));

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath land = landOn(zoom, corner);
    // Close up, a tile is all land or all sea.
    if (zoom < FirstAvenueZoom) {
        painter.fillPath(land, QColor(0xEFEBE3));
    } else if (land.contains(QRectF(image.rect()).center())) {
        painter.fillRect(image.rect(), QColor(0xEFEBE3));
        drawTown(painter, zoom, corner);
    }
    painter.end();

    QBuffer png;
    image.save(&png, "PNG", 80);
    return png.data();
}

} // namespace nexavo::standin
