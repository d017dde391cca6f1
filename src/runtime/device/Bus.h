#pragma once

#include "runtime/time/Clock.h"

#include <QDBusConnection>
#include <QVariant>

namespace nexavo {

/// An interface of an object on a D-Bus. QDBusInterface would block to introspect it.
struct BusObject
{
    /// The longest that a question may hold up the screen.
    static constexpr Duration Patience = 250ms;

    QDBusConnection bus;
    QString service;
    QString path;
    QString interface;

    /// Whether the service runs, or the bus would start it.
    [[nodiscard]] bool isAvailable() const;
    /// Waits for the answer and gives its first value, which is not valid after a failure.
    [[nodiscard]] QVariant ask(const QString& method, const QVariantList& arguments = {}) const;
    /// Gives the same to `done`, later, unless `owner` has gone by then.
    void call(const QString& method, const QVariantList& arguments, QObject* owner,
              std::function<void(const QVariant&)> done) const;
};

} // namespace nexavo
