/*
 * Checks the helpers for dates, address texts and points, and the outlines that decide in which
 * country a position lies. The cases are mostly tables of input and expected output, chosen at the
 * edges of what is accepted.
 */
#include "core/geo/Countries.h"
#include "core/util/DateUtil.h"
#include "core/util/VTStrings.h"
#include "core/vo/RequestOptions.h"
#include "support/Testing.h"

namespace nexavo {
namespace {

TEST(DateUtil, ReadsAndWritesTheRecordsDates)
{
    // Values out of range carry over: 32 January is 1 February, hour 24 makes it 2 February 00:00,
    // and 61 seconds give 00:01:01. The fraction and the words after it are dropped.
    const std::pair<const char*, const char*> texts[] = {
        {"2014-03-05 07:08:09", "2014-03-05 07:08:09"},
        {"2014-1-32 24:00:61.9 extra", "2014-02-02 00:01:01"},
        {"2014-03-05", ""},
        {"soon x:y:z", ""}};
    for (const auto& [given, expected] : texts)
        EXPECT_EQ(DateUtil::GetString(DateUtil::GetDate(given)), expected);
    EXPECT_FALSE(DateUtil::GetDate(""));
    // A date without a time is present as a value, although the table shows that it is written as
    // an empty text. Presence alone does not tell that it can be written.
    EXPECT_TRUE(DateUtil::GetDate("2014-03-05"));
}

TEST(VTStrings, FormatsAddressesAndNumbers)
{
    // A capital follows a space but not a full stop, hence "D.c."; the double space is kept.
    EXPECT_EQ(VTStrings::toTitleCase("CALLE 100  #15-20 BOGOTÁ D.C."), "Calle 100  #15-20 Bogotá D.c.");
    EXPECT_EQ((PointVO{-74.0553, 4}).toString(), "{X=-74.0553, Y=4}");
    EXPECT_EQ(PointVO().toString(), "{X=NaN, Y=NaN}");
}

TEST(CountryOutlines, HoldCapitalsAndSeafrontsButNotTheNeighbours)
{
    // The positions are given latitude first, the reverse of PointVO, whose X is the longitude.
    const struct
    {
        Outline outline;
        std::vector<GeoPoint> inside;
    } countries[] = {
        // Quito, Guayaquil, Manta, Esmeraldas, Salinas
        {CountryOutlines::EcuadorLimits,
         {{-0.18, -78.47}, {-2.2, -79.88}, {-0.94, -80.73}, {0.99, -79.65}, {-2.2, -80.98}}},
        // Bogotá, Cartagena, Santa Marta, Barranquilla, Buenaventura, Tumaco, Cúcuta
        {CountryOutlines::ColumbiaLimits,
         {{4.65, -74.06},
          {10.4, -75.56},
          {11.24, -74.22},
          {11.04, -74.83},
          {3.89, -77.08},
          {1.82, -78.76},
          {7.89, -72.51}}},
        // Caracas, La Guaira, Maracaibo, Puerto La Cruz, Puerto Cabello
        {CountryOutlines::ValenciaCityVenezuelaLimits,
         {{10.5, -66.9}, {10.6, -66.93}, {10.65, -71.6}, {10.22, -64.64}, {10.48, -68.01}}},
        // Mexico City, Veracruz, Acapulco, Cancún, Cabo San Lucas
        {CountryOutlines::MexicoLimits,
         {{19.43, -99.13}, {19.2, -96.13}, {16.85, -99.88}, {21.13, -86.75}, {22.88, -109.9}}},
    };
    for (const auto& country : countries) {
        const auto holds = [&](GeoPoint point) {
            return CountryOutlines::isInPolygone(point.latitude, point.longitude, country.outline);
        };
        for (const auto& other : countries) {
            for (const GeoPoint point : other.inside)
                EXPECT_EQ(holds(point), &other == &country) << point.toString().toStdString();
        }
        // Lima, Panama City, the Galapagos, San Andrés, and a position that is no number
        for (const GeoPoint point :
             {GeoPoint{-12, -77}, {8.98, -79.52}, {-0.74, -90.3}, {12.58, -81.7}, {NotSet, NotSet}})
            EXPECT_FALSE(holds(point));
    }
}

} // namespace
} // namespace nexavo
