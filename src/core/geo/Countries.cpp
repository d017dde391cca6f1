/*
 * Answers two questions about countries: which one holds a point, and which setting belongs to
 * one. Points are tested against outlines, and the result is an `idCountry` that matches a row of
 * CountryRow::all(). Settings are picked by the country's name through one shared lookup, whose
 * order of countries each list of settings must follow.
 */
#include "core/geo/Countries.h"

#include "core/model/Model.h"
#include "core/settings/VTSettings.h"

namespace nexavo {
namespace {

// A list may stop early: "Mexico" has index 3, so a list of three settings gives a null string, as
// does an unknown name with index -1.
QString settingOf(const QString& country, std::initializer_list<const Setting*> settings)
{
    static const QStringList countries{"Ecuador", "Colombia", "Venezuela", "Mexico"};
    const qsizetype index = countries.indexOf(country);
    return index >= 0 && index < std::ssize(settings) ? (*std::data(settings)[index])() : QString();
}

} // namespace

bool CountryOutlines::isInPolygone(double latitude, double longitude, Outline polygon)
{
    bool inside = false;
    // `j` trails `i` by one and starts at the last point, which closes the outline. An empty
    // outline skips the loop and holds nothing.
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const GeoPoint& a = polygon[i];
        const GeoPoint& b = polygon[j];
        // Each range includes its lower end only, so a corner on the meridian is not counted
        // twice. An edge with equal longitudes never qualifies, which keeps the division below
        // from dividing by zero.
        const bool spansMeridian = (a.longitude <= longitude && longitude < b.longitude) ||
                                   (b.longitude <= longitude && longitude < a.longitude);
        // Compares the point with the edge's latitude at its longitude. For an edge from latitude
        // 0, longitude 0 to latitude 2, longitude 4, that is 0.5 at longitude 1, so a point at
        // latitude 1 flips the result.
        if (spansMeridian &&
            latitude > (b.latitude - a.latitude) * (longitude - a.longitude) / (b.longitude - a.longitude) +
                           a.latitude)
            inside = !inside;
    }
    return inside;
}

Ref<RecordList<CountryRow>> CountryRow::all()
{
    const auto row = [](const char* name, int id, const char* prefix) {
        return Value::object({{"Pais", name}, {"idCountry", id}, {"PrefixCountry", prefix}});
    };
    return listFrom<CountryRow>(
        Value::array({row("Ecuador", 0, "593"), row("Colombia", 1, "57"), row("Venezuela", 2, "58")}));
}

std::optional<int> CountryRow::holding(GeoPoint point)
{
    // The index of an outline is the `idCountry` returned, so this order must match all().
    const Outline outlines[] = {CountryOutlines::EcuadorLimits, CountryOutlines::ColumbiaLimits,
                                CountryOutlines::ValenciaCityVenezuelaLimits};
    // Outlines may overlap near borders; a point in both Ecuador's and Colombia's gives 1.
    for (int id = 2; id >= 0; --id) {
        if (CountryOutlines::isInPolygone(point.latitude, point.longitude, outlines[id]))
            return id;
    }
    return std::nullopt;
}

QString CountryServices::assistancePhone(const QString& country)
{
    // Only Colombia's number depends on the platform.
    const Setting& colombia = Model::instance().isAndroid() ? VTSettings::AssistancePhoneCOANDROID
                                                            : VTSettings::AssistancePhoneCOIOS;
    const QString number =
        settingOf(country, {&VTSettings::AssistancePhoneEC, &colombia, &VTSettings::AssistancePhoneVE,
                            &VTSettings::AssistancePhoneMX});
    // Tests for null, not for empty: a number that is set but blank is returned as it is.
    return number.isNull() ? VTSettings::AssistancePhoneEC() : number;
}

QString CountryServices::callBackWsdl(const QString& country)
{
    return settingOf(country, {&VTSettings::DNSSoSEC, &VTSettings::DNSSoSCO, &VTSettings::DNSSoSVE,
                               &VTSettings::DNSSoSMX});
}

QString CountryServices::newAccountWsdl(const QString& country)
{
    return settingOf(
        country, {&VTSettings::DNSNewAccountEC, &VTSettings::DNSNewAccountCO, &VTSettings::DNSNewAccountVE});
}

QString CountryServices::userManual(const QString& country)
{
    return settingOf(country,
                     {&VTSettings::UserManualEC, &VTSettings::UserManualCO, &VTSettings::UserManualVE});
}

} // namespace nexavo
