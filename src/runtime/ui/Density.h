#pragma once

#include <QSize>

namespace nexavo {

/// Sorts a screen into one of the density classes 160, 240 and 320.
class SpecialCaseMapping
{
public:
    SpecialCaseMapping(double screenDPI, QSize resolution) : m_dpi(screenDPI), m_resolution(resolution) {}

    [[nodiscard]] int runtimeDPI() const;

private:
    double m_dpi;
    QSize m_resolution;
};

/// The application's density class, fixed once at start.
class Density
{
public:
    static int current() { return s_current; }
    static void fix(int densityClass) { s_current = densityClass; }

    /// The variant for the current class; any class but 320 and 240 counts as 160.
    template <class T>
    static T pick(T at320, T at240, T at160)
    {
        if (s_current == 320)
            return at320;
        return s_current == 240 ? at240 : at160;
    }

    /// Pixels for a length that is given for class 160.
    static double scaled(double length) { return length * pick(2.0, 1.5, 1.0); }

private:
    static inline int s_current = 160;
};

} // namespace nexavo
