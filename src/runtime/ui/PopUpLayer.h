#pragma once

#include "runtime/ui/PopUp.h"

#include <QQuickItem>

namespace nexavo {

/// Shows the open pop-ups, each in a frame that covers the layer. The frame of a modal one dims what lies
/// beneath it and takes its pointer and key input.
class PopUpLayer : public QQuickItem
{
    Q_OBJECT

public:
    /// Makes the layout of a pop-up inside the given item.
    using Presenter = std::function<QQuickItem*(PopUp&, QQuickItem*)>;

    /// `beneath` gets the keyboard focus while no modal pop-up is open.
    PopUpLayer(QQuickItem& beneath, Presenter present);
    ~PopUpLayer() override;

    /// Whether a modal pop-up is open.
    [[nodiscard]] bool isBlocking() const;
    /// The item within which the keyboard focus must stay.
    [[nodiscard]] QQuickItem* focusOwner() const;

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    class Frame;
    void synchronise();

    QQuickItem& m_beneath;
    Presenter m_present;
    QList<Frame*> m_frames;
    Watcher m_stackWatcher;
};

} // namespace nexavo
