#pragma once

#include <QString>

namespace nexavo {

class VTStrings
{
public:
    /// Each piece between blanks with an initial capital; the blanks stay as they are.
    static QString toTitleCase(const QString& text);
    static QString toInitialCap(const QString& word);
    /// The shortest plain decimal text that reads back as the same number; "NaN" for one that is not set.
    static QString fromNumber(double number);
};

} // namespace nexavo
