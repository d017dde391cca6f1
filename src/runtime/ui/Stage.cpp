/*
 * Owns the window, the QML engine, the skin, the navigator and the layer of pop-ups, and sees the
 * window's input through one event filter. The layouts of skin, screens and pop-ups all come from
 * `createLayout`, which keeps one component for each layout name. An input event goes first to
 * `isIntercepted`, which may swallow it; then a key press settles the focus, and a pointer event
 * is announced by `pointerMoved` unless it belongs to a pop-up. A resize updates the size fields,
 * the skin and the pop-up layer together.
 */
#include "runtime/ui/Stage.h"

#include "runtime/ui/Density.h"
#include "runtime/ui/Labels.h"
#include "runtime/ui/PopUpLayer.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQmlProperty>
#include <QQuickWindow>

// A statically linked QML plugin has to be referred to by name, or its types would not be
// registered.
Q_IMPORT_QML_PLUGIN(Nexavo_RuntimePlugin)

namespace nexavo {
namespace {

Stage* currentStage = nullptr;

QQuickItem* findItem(QQuickItem* item, const QString& name)
{
    // The item itself is tested before its children, and each child's subtree before the next
    // child, so the first match in that order wins.
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

/// Gives `item` the focus within `root`. It becomes the active focus only when `root` has that, so a screen
/// cannot take the keyboard from a modal pop-up.
void focusWithin(const QQuickItem* root, QQuickItem* item)
{
    // The walk includes `root`, as it stops at the parent of `root`. Scopes on the way need the
    // focus too, or the item would have it only inside the nearest one. A name that was not found
    // gives a null `item`, and nothing happens.
    for (QQuickItem* link = item; link && link != root->parentItem(); link = link->parentItem()) {
        if (link == item || link->isFocusScope())
            link->setFocus(true);
    }
}

} // namespace

Stage::Stage(QUrl layouts, QSize size, std::unique_ptr<Component> skin)
    : m_layouts(std::move(layouts)), m_engine(std::make_unique<QQmlEngine>()),
      m_window(std::make_unique<QQuickWindow>()), m_skin(std::move(skin))
{
    // Set before any layout is made, because a layout may ask for the singleton as it is created.
    currentStage = this;
    m_engine->addImportPath(QStringLiteral("qrc:/qml"));
    m_language = Labels::instance().locale.watch([this] { m_engine->retranslate(); });

    m_window->setColor(Qt::black);
    m_window->resize(size);
    m_window->installEventFilter(this);
    width = size.width();
    height = size.height();

    // The skin comes first: the item that holds the screens is looked up in its layout.
    m_skinLayout = createLayout(*m_skin, m_window->contentItem());
    QQuickItem* screens = findItem(m_skinLayout.get(), QStringLiteral("navigator"));
    m_navigator = std::make_unique<ViewNavigator>([this, screens](View& view) {
        auto layout = createLayout(view, screens);
        QQmlProperty::write(layout.get(), QStringLiteral("anchors.fill"), QVariant::fromValue(screens));
        return layout;
    });
    m_popUps = std::make_unique<PopUpLayer>(
        *screens, [this](PopUp& popUp, QQuickItem* frame) { return createLayout(popUp, frame).release(); });
    // Joins the window after the skin's layout, and is therefore stacked above it.
    m_popUps->setParentItem(m_window->contentItem());
    screens->forceActiveFocus();

    followWindow();
    // This signal is emitted on the GUI thread, so `m_kept` needs no lock.
    connect(m_window.get(), &QQuickWindow::afterAnimating, this, [this] { m_kept.clear(); });
}

Stage::~Stage()
{
    // In this order, and while `current` still answers: screens and pop-ups tidy up as they go.
    m_window->removeEventFilter(this);
    m_navigator.reset();
    m_popUps.reset();
    m_skinLayout.reset();
    m_window.reset();
    // The cached components are children of the engine and go with it, after the last layout made
    // from them.
    m_engine.reset();
    currentStage = nullptr;
}

Stage& Stage::current()
{
    Q_ASSERT(currentStage);
    return *currentStage;
}

Stage* Stage::create(QQmlEngine*, QJSEngine*)
{
    // Otherwise the QML engine would own the object that a singleton factory returns, and would
    // delete it.
    QJSEngine::setObjectOwnership(currentStage, QJSEngine::CppOwnership);
    return currentStage;
}

int Stage::density()
{
    return Density::current();
}

bool Stage::hasModalPopUp() const
{
    // The layer does not exist yet while the skin's layout is made, and is gone again towards the
    // end of the destructor.
    return m_popUps && m_popUps->isBlocking();
}

std::unique_ptr<QQuickItem> Stage::createLayout(Component& host, QQuickItem* parent)
{
    const QString name = host.layoutName();
    if (!m_components.contains(name)) {
        const QUrl file = m_layouts.resolved(QUrl(name + ".qml"));
        m_components.insert(name, new QQmlComponent(m_engine.get(), file, m_engine.get()));
    }
    QQmlComponent* component = m_components.value(name);

    // Given as initial properties, so that bindings can read `host` when they are first evaluated.
    const QVariantMap properties{{"objectName", host.className()},
                                 {"host", QVariant::fromValue(&host)},
                                 {"parent", QVariant::fromValue(parent)}};
    std::unique_ptr<QQuickItem> layout(
        component->isReady() ? qobject_cast<QQuickItem*>(component->createWithInitialProperties(properties))
                             : nullptr);
    // Reached when the file fails to load, the component is not ready or its root is not an item;
    // `qFatal` then ends the program, so callers never get null.
    if (!layout)
        qFatal("The layout %s cannot be made: %s", qUtf8Printable(name),
               qUtf8Printable(component->errorString()));

    // The layout is the context of the connection, which ends with it, so `root` cannot dangle if
    // the host lives longer.
    connect(&host, &Component::focusRequested, layout.get(),
            [root = layout.get()](const QString& control) { focusWithin(root, findItem(root, control)); });
    return layout;
}

void Stage::keepUntilNextFrame(std::shared_ptr<const void> object)
{
    m_kept.push_back(std::move(object));
    // Asks for a frame; in an idle window none might come, and the object would stay in `m_kept`.
    if (m_window)
        m_window->update();
}

bool Stage::eventFilter(QObject*, QEvent* event)
{
    if (isIntercepted(*event))
        return true;
    switch (event->type()) {
    case QEvent::Resize:
        followWindow();
        return false;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        confineFocus();
        if (key->key() != Qt::Key_Escape && key->key() != Qt::Key_Back)
            return false;
        // A key held down repeats its press. The repeats are swallowed too, but do not count as
        // further uses of the back key.
        if (!key->isAutoRepeat())
            backKey.notify();
        return true;
    }
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate: {
        const auto* pointer = static_cast<QPointerEvent*>(event);
        if (pointer->pointCount() == 0 || isOverPopUp(pointer->points().first().position()))
            return false;
        pointerMoved.notify();
        // `isOverPopUp` has ruled out a modal pop-up just above, so one that is open now was
        // opened by a handler of `pointerMoved`.
        return hasModalPopUp();
    }
    default:
        return false;
    }
}

bool Stage::isIntercepted(QEvent& event)
{
    static constexpr std::array input{QEvent::KeyPress,   QEvent::MouseMove,   QEvent::MouseButtonPress,
                                      QEvent::TouchBegin, QEvent::TouchUpdate, QEvent::Wheel};
    if (std::ranges::find(input, event.type()) == input.end())
        return false;
    // The stack is counted before and after the handlers: growing from 1 to 2 swallows the event,
    // while shrinking from 2 to 1 lets it go on.
    const qsizetype shown = PopUp::stack().size();
    inputArrived.notify();
    if (PopUp::stack().size() <= shown)
        return false;
    // Qt would repeat an unaccepted touch as a mouse press, which would land on the new pop-up.
    event.accept();
    return true;
}

void Stage::followWindow()
{
    const QSize size = m_window->size();
    width = size.width();
    height = size.height();
    // A square window counts as not landscape.
    landscape = size.width() > size.height();
    m_skinLayout->setSize(size);
    m_popUps->setSize(size);
}

// Tab can lead out of a modal pop-up; no key may then reach the control that it led to.
void Stage::confineFocus()
{
    // A frame is a focus scope, for which `hasActiveFocus` is also true while a control inside it
    // has the focus; that control then keeps it.
    QQuickItem* owner = m_popUps->focusOwner();
    if (!owner->hasActiveFocus())
        owner->forceActiveFocus();
}

bool Stage::isOverPopUp(QPointF position) const
{
    // A modal pop-up counts as being everywhere, a modeless one only where an enabled child of its
    // frame lies. Frames cover the layer from the window's origin, so the position needs no
    // mapping.
    return hasModalPopUp() || std::ranges::any_of(m_popUps->childItems(), [&](const QQuickItem* frame) {
               const QQuickItem* layout = frame->childAt(position.x(), position.y());
               return layout && layout->isEnabled();
           });
}

} // namespace nexavo
