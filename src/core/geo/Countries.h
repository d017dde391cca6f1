#pragma once

#include "runtime/amf/Record.h"
#include "runtime/geo/GeoPoint.h"

#include <array>
#include <span>

namespace nexavo {

using Outline = std::span<const GeoPoint>;

/// The mainland of the four countries, coarse and reaching a little way out to sea.
class CountryOutlines
{
public:
    static const std::array<GeoPoint, 74> EcuadorLimits;
    static const std::array<GeoPoint, 293> ColumbiaLimits;
    static const std::array<GeoPoint, 356> ValenciaCityVenezuelaLimits;
    static const std::array<GeoPoint, 231> MexicoLimits;

    /// By the even-odd rule, counting the edges that cross the point's meridian to its south.
    static bool isInPolygone(double latitude, double longitude, Outline polygon);
};

/// A country that a user can choose.
class CountryRow : public Record
{
    Q_OBJECT

public:
    /// Ecuador, Colombia and Venezuela; the position of a row is its `idCountry`.
    static Ref<RecordList<CountryRow>> all();
    /// The `idCountry` of the last of them that holds the point.
    static std::optional<int> holding(GeoPoint point);

    NX_FIELD(QString, Pais)
    NX_FIELD(int, idCountry)
    NX_FIELD(QString, PrefixCountry)
};

/// The settings that differ by country. Countries go by name: "Ecuador", "Colombia", "Venezuela", "Mexico".
class CountryServices
{
public:
    /// Ecuador's for a country that has none.
    static QString assistancePhone(const QString& country);
    /// These three are null for a country that has none.
    static QString callBackWsdl(const QString& country);
    static QString newAccountWsdl(const QString& country);
    static QString userManual(const QString& country);
};

} // namespace nexavo
