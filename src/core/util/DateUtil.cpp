#include "core/util/DateUtil.h"

#include <QRegularExpression>

namespace nexavo {

std::optional<QDateTime> DateUtil::GetDate(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;

    static const QRegularExpression leadingNumber(QStringLiteral(R"(^\s*\d{1,6}(?!\d))"));
    QList<int> fields;
    for (const QStringList& part :
         {text.section(u' ', 0, 0).split(u'-'), text.section(u' ', 1, 1).split(u':')}) {
        for (int i = 0; i < 3; ++i) {
            const QRegularExpressionMatch number = leadingNumber.match(part.value(i));
            if (!number.hasMatch())
                return QDateTime();
            fields.append(number.captured().toInt());
        }
    }

    constexpr int secondsPerDay = 24 * 3600;
    const qint64 seconds = fields[3] * 3600LL + fields[4] * 60LL + fields[5];
    const QDate day =
        QDate(fields[0], 1, 1).addMonths(fields[1] - 1).addDays(fields[2] - 1 + seconds / secondsPerDay);
    return QDateTime(day, QTime(0, 0).addSecs(static_cast<int>(seconds % secondsPerDay)));
}

QString DateUtil::GetString(const std::optional<QDateTime>& date)
{
    if (!date || !date->isValid())
        return "";
    const QDateTime local = date->toLocalTime();
    return QString::number(local.date().year()) + local.toString(u"-MM-dd HH:mm:ss");
}

} // namespace nexavo
