#pragma once

#include "runtime/ui/ViewNavigator.h"

#include <QHash>
#include <QPointF>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlComponent;
class QQmlEngine;
class QQuickWindow;

namespace nexavo {

class PopUpLayer;

/// The window that stands for the phone's display: the screens, the pop-ups above them, the orientation and
/// the back key. There is one at a time, and layouts know it as the singleton `Stage`.
class Stage : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int density READ density CONSTANT)

public:
    /// `layouts` is the folder of the QML files. `skin` is the component that fills the window; its layout
    /// has an item named "navigator", in which the screens are shown.
    Stage(QUrl layouts, QSize size, std::unique_ptr<Component> skin);
    ~Stage() override;

    static Stage& current();
    static Stage* create(QQmlEngine*, QJSEngine*);

    [[nodiscard]] QQuickWindow& window() const { return *m_window; }
    [[nodiscard]] QQmlEngine& engine() const { return *m_engine; }
    [[nodiscard]] ViewNavigator& navigator() const { return *m_navigator; }
    [[nodiscard]] static int density();
    [[nodiscard]] bool hasModalPopUp() const;

    /// Makes the layout of `host` inside `parent`; the caller owns it.
    std::unique_ptr<QQuickItem> createLayout(Component& host, QQuickItem* parent);

    /// Keeps alive something that items may still read until they have next been laid out.
    void keepUntilNextFrame(std::shared_ptr<const void> object);

    NX_FIELD(int, width)
    NX_FIELD(int, height)
    /// Wider than tall.
    NX_FIELD(bool, landscape)

    /// The back key, which is Escape on a desktop. By itself it does nothing.
    Signal<> backKey;
    /// The pointer has moved, or a finger has landed, on a screen and not on a pop-up. If a handler opens a
    /// modal pop-up, no control hears of that move or press.
    Signal<> pointerMoved;
    /// A key, the wheel or the pointer has been used anywhere, pop-ups included. It comes before the other
    /// two, and if a handler opens a pop-up the input goes no further.
    Signal<> inputArrived;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followWindow();
    [[nodiscard]] bool isIntercepted(QEvent& event);
    void confineFocus();
    [[nodiscard]] bool isOverPopUp(QPointF position) const;

    QUrl m_layouts;
    std::vector<std::shared_ptr<const void>> m_kept;
    std::unique_ptr<QQmlEngine> m_engine;
    QHash<QString, QQmlComponent*> m_components;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<Component> m_skin;
    std::unique_ptr<QQuickItem> m_skinLayout;
    std::unique_ptr<PopUpLayer> m_popUps;
    std::unique_ptr<ViewNavigator> m_navigator;
    Watcher m_language;
};

/// The navigator of the current stage.
inline ViewNavigator& navigator()
{
    return Stage::current().navigator();
}

} // namespace nexavo
