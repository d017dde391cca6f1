#pragma once

#include "runtime/events/Field.h"
#include "runtime/time/Animation.h"

#include <QQuickItem>

namespace nexavo {

/// A switch whose two faces lie on a strip that slides behind its frame, by a tap or by a drag.
class ToggleSwitchVM : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ToggleSwitchVM(QQuickItem* parent = nullptr);

    NX_FIELD(bool, selected)
    NX_FIELD(QString, selectedLabel, "")
    NX_FIELD(QString, deselectedLabel, "")
    NX_FIELD(bool, down)
    /// How far the strip can slide; the skin sets it.
    NX_FIELD(double, travel, 0)
    /// At rest 0 when selected, and minus the travel when not.
    NX_FIELD(double, stripX, 0)

    /// Follows every gesture, whether or not it has changed the value.
    Q_SIGNAL void change();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    [[nodiscard]] double restingX() const { return selected ? 0 : -travel(); }
    void slide();

    double m_pressX = 0;
    double m_stripXAtPress = 0;
    Animation m_slide;
};

} // namespace nexavo
