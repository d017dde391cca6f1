/*
 * Derives a component's names from its Qt meta-object and defers callbacks through the current
 * clock.
 */
#include "runtime/ui/Component.h"

#include "runtime/time/Clock.h"

#include <QPointer>

namespace nexavo {

QString Component::className() const
{
    // "nexavo::loginView" gives "loginView". A subclass without Q_OBJECT would report the name of
    // its base.
    return QString::fromLatin1(metaObject()->className()).section(u':', -1);
}

QString Component::layoutName() const
{
    const QString name = className();
    return name.left(1).toUpper() + name.mid(1) + "Layout";
}

void Component::callLater(std::function<void()> callback)
{
    const auto call = [alive = QPointer(this), callback = std::move(callback)] {
        if (alive)
            callback();
    };
    // No handle is kept to cancel the call, so the guarded pointer alone protects against a
    // component that has gone.
    Clock::current().after(0ms, call).detach();
}

} // namespace nexavo
