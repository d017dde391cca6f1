/*
 * Calls methods on a D-Bus object, either blocking with ask or through a callback with call. Both
 * build their message in messageTo and reduce the reply to its first argument in valueOf.
 */
#include "runtime/device/Bus.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>

namespace nexavo {
namespace {

QDBusMessage messageTo(const BusObject& object, const QString& method, const QVariantList& arguments)
{
    auto message = QDBusMessage::createMethodCall(object.service, object.path, object.interface, method);
    message.setArguments(arguments);
    return message;
}

// An error, a timeout and a reply without arguments all give an invalid QVariant, so callers
// cannot tell them apart.
QVariant valueOf(const QDBusMessage& reply)
{
    return reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0) : QVariant();
}

} // namespace

bool BusObject::isAvailable() const
{
    const BusObject daemon{bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus"};
    // A service counts as available when it runs or when the bus can start it on demand; the
    // second question is asked only if the first fails.
    return bus.isConnected() && (daemon.ask("NameHasOwner", {service}).toBool() ||
                                 daemon.ask("ListActivatableNames").toStringList().contains(service));
}

QVariant BusObject::ask(const QString& method, const QVariantList& arguments) const
{
    return valueOf(bus.call(messageTo(*this, method, arguments), QDBus::Block, Patience.count()));
}

void BusObject::call(const QString& method, const QVariantList& arguments, QObject* owner,
                     std::function<void(const QVariant&)> done) const
{
    // The watcher belongs to owner, which must not be null. If owner is destroyed first, the
    // watcher goes with it and done is not called.
    auto* pending = new QDBusPendingCallWatcher(bus.asyncCall(messageTo(*this, method, arguments)), owner);
    QObject::connect(pending, &QDBusPendingCallWatcher::finished, owner, [pending, done = std::move(done)] {
        pending->deleteLater();
        done(valueOf(pending->reply()));
    });
}

} // namespace nexavo
