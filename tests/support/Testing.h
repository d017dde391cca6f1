#pragma once

#include "runtime/amf/Value.h"
#include "runtime/events/Field.h"

#include <gmock/gmock.h>

#include <chrono>

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(QLatin1StringView text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);

namespace nexavo {

void PrintTo(const Value& value, std::ostream* out);

template <class T>
void PrintTo(const Field<T>& field, std::ostream* out)
{
    *out << testing::PrintToString(field());
}

/// Runs the event loop until `condition` holds. The limit is real time and only ends a test that has failed.
[[nodiscard]] testing::AssertionResult waitUntil(const std::function<bool()>& condition,
                                                 std::chrono::seconds limit = std::chrono::seconds(30));

/// Delivers the events that are already waiting, deferred deletions included.
void processEvents();

} // namespace nexavo
