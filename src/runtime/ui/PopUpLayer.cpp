/*
 * Keeps one frame item for each pop-up on the stack, in the order of the stack, and moves the
 * keyboard focus to match. A change of the stack runs `synchronise`, which drops the frames of
 * pop-ups that have gone, adds a frame for a new one, lets the presenter fill it with a layout and
 * then settles the focus. While it exists, a frame follows the opacity and the closing signal of
 * its own pop-up.
 */
#include "runtime/ui/PopUpLayer.h"

#include <QQuickWindow>
#include <QSGRectangleNode>

namespace nexavo {

class PopUpLayer::Frame final : public QQuickItem
{
public:
    Frame(Ref<PopUp> shown, PopUpLayer* layer) : QQuickItem(layer), popUp(std::move(shown))
    {
        setFlag(ItemIsFocusScope);
        // Qt calls `updatePaintNode` only with this flag, so a modeless frame paints no scrim;
        // with no buttons accepted it also lets presses through to what lies beneath.
        setFlag(ItemHasContents, popUp->isModal);
        setAcceptedMouseButtons(popUp->isModal ? Qt::AllButtons : Qt::NoButton);
        setAcceptHoverEvents(popUp->isModal);
        setSize(layer->size());
        setOpacity(popUp->opacity);
        m_fade = popUp->opacity.watch([this](double value) { setOpacity(value); });

        // Disabling the layout would grey it out as it fades; a shield on top of it changes nothing to see.
        m_closing = popUp->isClosing.watch([this] {
            if (!popUp->isModal)
                return;
            // As the newest child it is stacked above the layout, and by holding the active focus
            // it keeps keys from the layout as well.
            auto* shield = new Shield(this);
            shield->setSize(size());
            shield->forceActiveFocus();
        });
    }

    // The layout goes first: its bindings read the pop-up.
    ~Frame() override { delete layout; }

    const Ref<PopUp> popUp;
    QPointer<QQuickItem> layout;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (!layout || !layout->contains(mapToItem(layout, event->position())))
            popUp->pressedOutside.notify();
    }

    void wheelEvent(QWheelEvent* event) override { event->setAccepted(popUp->isModal); }

    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override
    {
        auto* scrim = old ? static_cast<QSGRectangleNode*>(old) : window()->createRectangleNode();
        scrim->setColor(QColor(0, 0, 0, 170));
        scrim->setRect(boundingRect());
        return scrim;
    }

private:
    struct Shield final : QQuickItem
    {
        explicit Shield(QQuickItem* parent) : QQuickItem(parent) { setAcceptedMouseButtons(Qt::AllButtons); }
        // The base class would ignore the press and so pass it on to the frame; doing nothing
        // leaves it accepted, and it ends here.
        void mousePressEvent(QMouseEvent*) override {}
    };

    Watcher m_fade;
    Watcher m_closing;
};

PopUpLayer::PopUpLayer(QQuickItem& beneath, Presenter present)
    : m_beneath(beneath), m_present(std::move(present)),
      m_stackWatcher(PopUp::stack().watch([this] { synchronise(); }))
{
}

PopUpLayer::~PopUpLayer()
{
    // With the watcher gone first, emptying the stack cannot run `synchronise` on a layer that is
    // being destroyed.
    m_stackWatcher.reset();
    PopUp::removeAll();
}

bool PopUpLayer::isBlocking() const
{
    return focusOwner() != &m_beneath;
}

QQuickItem* PopUpLayer::focusOwner() const
{
    // Searched from the top down, passing over modeless pop-ups: with modal A, modal B and
    // modeless C open, the frame of B is the owner.
    const auto top = std::find_if(m_frames.crbegin(), m_frames.crend(),
                                  [](Frame* frame) { return frame->popUp->isModal(); });
    return top == m_frames.crend() ? &m_beneath : *top;
}

void PopUpLayer::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    for (Frame* frame : std::as_const(m_frames)) {
        frame->setSize(size());
        if (frame->flags() & ItemHasContents)
            frame->update();
    }
}

void PopUpLayer::synchronise()
{
    const QList<Ref<PopUp>> open = PopUp::stack().items();
    m_frames.removeIf([&](Frame* frame) {
        if (open.contains(frame->popUp))
            return false;
        // Later, because a handler in its layout may be what is removing it.
        frame->setParentItem(nullptr);
        // Until the frame is deleted, its `popUp` keeps the pop-up alive for the layout.
        frame->deleteLater();
        return true;
    });

    // Pop-ups open one at a time, so the new one is where the two lists first differ.
    qsizetype place = 0;
    // After the removal above, frames A and C against open A, B and C stop at place 1, so B is
    // stacked and inserted before C.
    while (place < m_frames.size() && m_frames[place]->popUp == open[place])
        ++place;
    Frame* added = place < open.size() ? new Frame(open[place], this) : nullptr;
    if (added) {
        if (place < m_frames.size())
            added->stackBefore(m_frames[place]);
        // Listed before its layout is made, so that a change of the stack during `m_present` finds
        // this frame and does not make a second one.
        m_frames.insert(place, added);
        added->layout = m_present(*added->popUp, added);
    }
    focusOwner()->forceActiveFocus();
    // Comes last, so that the pop-up finds its layout in place and a focus that it asks for is not
    // overridden by the line above.
    if (added)
        added->popUp->creationComplete();
}

} // namespace nexavo
