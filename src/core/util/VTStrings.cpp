#include "core/util/VTStrings.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

namespace nexavo {

QString VTStrings::toTitleCase(const QString& text)
{
    QStringList words = text.split(u' ');
    for (QString& word : words)
        word = toInitialCap(word);
    return text.isEmpty() ? "" : words.join(u' ');
}

QString VTStrings::toInitialCap(const QString& word)
{
    return word.left(1).toUpper() + word.mid(1).toLower();
}

QString VTStrings::fromNumber(double number)
{
    return std::isnan(number) ? "NaN" : QString::number(number, 'f', QLocale::FloatingPointShortest);
}

} // namespace nexavo
