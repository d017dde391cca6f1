#pragma once

#include "runtime/events/Field.h"
#include "runtime/geo/GeoPoint.h"

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace nexavo {

struct CalloutStyle
{
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QSizeF maximumSize MEMBER maximumSize)
    Q_PROPERTY(QColor fill MEMBER fill)
    Q_PROPERTY(QColor stroke MEMBER stroke)
    Q_PROPERTY(QColor shadow MEMBER shadow)
    Q_PROPERTY(double cornerRadius MEMBER cornerRadius)
    Q_PROPERTY(QColor textColor MEMBER textColor)
    Q_PROPERTY(QString titleFont MEMBER titleFont)
    Q_PROPERTY(int titleSize MEMBER titleSize)
    Q_PROPERTY(int contentSize MEMBER contentSize)

public:
    QSizeF maximumSize{600, 200};
    QColor fill = Qt::white;
    QColor stroke{0, 0, 0, 70};
    QColor shadow{0, 0, 0, 40};
    double cornerRadius = 10;
    QColor textColor = Qt::black;
    /// Where these are not set, the layout chooses.
    QString titleFont;
    int titleSize = 0;
    int contentSize = 0;

    bool operator==(const CalloutStyle&) const = default;
};

/// The one info window of a map. The map keeps it in place and a layout draws it.
class MapCallout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A map owns it")

public:
    struct Options
    {
        QString title;
        QString content;
        GeoPoint position;
        /// How far above the position it points, as at the top of a marker.
        double lift = 0;
        /// It closes at the next touch of the map.
        bool autoClose = true;
        CalloutStyle style;
    };

    using QObject::QObject;

    NX_FIELD(bool, isOpen)
    NX_FIELD(QString, title)
    NX_FIELD(QString, content)
    NX_FIELD(nexavo::CalloutStyle, style)
    /// Its position on the map item.
    NX_FIELD(QPointF, tip)
    NX_FIELD(double, lift, 0)
};

} // namespace nexavo
