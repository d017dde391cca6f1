#pragma once

#include "core/vo/MapRecords.h"
#include "runtime/geo/GeoPoint.h"

namespace nexavo {

/// The public place search and geocoding services: how they are asked, and how their answers read.
class WebSearch
{
public:
    struct Answer
    {
        /// An `EGoogleGeoStatus` text.
        QString status;
        /// Only results with valid coordinates.
        QList<Ref<PlacesGoogleVO>> rows;
    };

    static constexpr int MostPlaces = 10;

    /// Around the phone's own position the text is a keyword; around any other it is a name.
    static QString placesAddress(const QString& text, GeoPoint centre, bool isPhoneFix);
    static QString geocodingAddress(const QString& text);

    /// Both give nothing for an answer that is malformed, or none of whose results has coordinates.
    static std::optional<Answer> parseJSONPlaces(const QByteArray& body);
    static std::optional<Answer> parseXMLG(const QByteArray& body);
};

} // namespace nexavo
