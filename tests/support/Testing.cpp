/*
 * Prints Qt and program values readably in failure messages and runs the event loop on behalf of a
 * test. `PrintTo` for a `Value` picks the form by type and leaves texts, bytes and dates to the
 * global printers, while arrays and objects come back to it through GoogleTest for their elements.
 * `waitUntil` polls its condition between rounds of events.
 */
#include "support/Testing.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

void PrintTo(const QString& text, std::ostream* out)
{
    *out << (text.isNull() ? "null" : '"' + text.toStdString() + '"');
}

void PrintTo(QLatin1StringView text, std::ostream* out)
{
    PrintTo(QString(text), out);
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

namespace nexavo {

void PrintTo(const Value& value, std::ostream* out)
{
    switch (value.type()) {
    case Value::Type::Null:
        *out << "null";
        break;
    case Value::Type::Bool:
        *out << std::boolalpha << value.toBool();
        break;
    case Value::Type::Integer:
    // Both kinds go through `toNumber`, so an integer and a real of equal value print alike.
    case Value::Type::Real:
        *out << testing::PrintToString(value.toNumber());
        break;
    case Value::Type::Text:
        ::PrintTo(value.toText(), out);
        break;
    case Value::Type::Bytes:
        ::PrintTo(value.toBytes(), out);
        break;
    case Value::Type::Date:
        ::PrintTo(value.toDate().toString(Qt::ISODateWithMs), out);
        break;
    case Value::Type::Array:
        *out << testing::PrintToString(value.items());
        break;
    case Value::Type::Object:
        *out << value.members().alias.toStdString() << testing::PrintToString(value.members().names) << " = "
             << testing::PrintToString(value.members().values);
        break;
    }
}

testing::AssertionResult waitUntil(const std::function<bool()>& condition, std::chrono::seconds limit)
{
    const QDeadlineTimer deadline(limit);
    // Wakes the loop for conditions that come true without an event on this thread.
    QTimer heartbeat;
    // Without a timer the wait below could block for good on a quiet loop, and the deadline would
    // not be looked at either.
    heartbeat.start(5);

    // Waiting events are delivered once even if the condition holds already, so the caller does
    // not go on with stale state.
    processEvents();
    while (!condition()) {
        if (deadline.hasExpired())
            return testing::AssertionFailure() << "still false after " << limit.count() << " s";
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return testing::AssertionSuccess();
}

void processEvents()
{
    QCoreApplication::processEvents();
    // Qt leaves deferred deletions out of `processEvents`, so objects given to `deleteLater` would
    // pile up unless they are sent here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace nexavo
