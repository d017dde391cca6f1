#pragma once

#include <QDateTime>

#include <optional>

namespace nexavo {

/// The date texts of the records: "2014-03-05 19:08:09", in local time.
class DateUtil
{
public:
    /// Nothing for an empty text, and an invalid date for one with a field missing or unreadable. A field
    /// beyond its range rolls over into the next.
    static std::optional<QDateTime> GetDate(const QString& text);
    static QString GetString(const std::optional<QDateTime>& date);
};

} // namespace nexavo
