/*
 * Picks a density class by the first test that matches: a listed pair of density and size, then
 * the width, then the density alone.
 */
#include "runtime/ui/Density.h"

#include <algorithm>
#include <array>

namespace nexavo {
namespace {

// Tablets that report a low density but have room for the largest artwork.
constexpr std::array specialDensities{132.0, 168.0, 264.0, 170.0, 160.0, 240.0};
constexpr std::array specialSizes{QSize(1440, 900), QSize(1024, 768), QSize(2048, 1536), QSize(1024, 552),
                                  QSize(976, 600),  QSize(1024, 600), QSize(1366, 768)};

} // namespace

int SpecialCaseMapping::runtimeDPI() const
{
    // Turned to landscape, so that 600x976 is treated like 976x600.
    const QSize lying =
        m_resolution.width() < m_resolution.height() ? m_resolution.transposed() : m_resolution;
    // At 160 dpi, 976x600 gives 320 here, where its density alone would give 160.
    if (std::ranges::count(specialDensities, m_dpi) > 0 && std::ranges::count(specialSizes, lying) > 0)
        return 320;
    if (lying.width() > 1000)
        return 320;
    if (m_dpi < 200)
        return 160;
    return m_dpi <= 280 ? 240 : 320;
}

} // namespace nexavo
