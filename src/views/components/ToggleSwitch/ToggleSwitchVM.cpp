#include "views/components/ToggleSwitch/ToggleSwitchVM.h"

namespace nexavo {
namespace {

constexpr double TapTolerance = 2;

} // namespace

ToggleSwitchVM::ToggleSwitchVM(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setKeepMouseGrab(true);
    setActiveFocusOnTab(true);
    connect(this, &ToggleSwitchVM::selectedChanged, this, &ToggleSwitchVM::slide);
    connect(this, &ToggleSwitchVM::travelChanged, this, [this] {
        m_slide.stop();
        stripX = restingX();
    });
}

void ToggleSwitchVM::mousePressEvent(QMouseEvent* event)
{
    m_slide.stop();
    down = true;
    m_pressX = event->position().x();
    m_stripXAtPress = stripX;
}

void ToggleSwitchVM::mouseMoveEvent(QMouseEvent* event)
{
    stripX = std::clamp(m_stripXAtPress + event->position().x() - m_pressX, -travel(), 0.0);
}

void ToggleSwitchVM::mouseReleaseEvent(QMouseEvent* event)
{
    const bool isDrag = std::abs(event->position().x() - m_pressX) > TapTolerance;
    down = false;
    selected = isDrag ? stripX > -travel() / 2 : !selected;
    slide();
    Q_EMIT change();
}

void ToggleSwitchVM::mouseUngrabEvent()
{
    if (down)
        slide();
    down = false;
}

void ToggleSwitchVM::keyPressEvent(QKeyEvent* event)
{
    event->setAccepted(event->key() == Qt::Key_Space);
    if (event->isAccepted()) {
        selected = !selected;
        Q_EMIT change();
    }
}

void ToggleSwitchVM::slide()
{
    m_slide.play({.from = stripX, .to = restingX(), .duration = 150ms}, [this](double x) { stripX = x; });
}

} // namespace nexavo
