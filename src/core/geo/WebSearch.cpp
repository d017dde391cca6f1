/*
 * Builds the addresses for the web's place search and geocoding, and parses their answers, JSON
 * for the first and XML for the second. Sending the request is left to the caller. Both parsers
 * fill the same Answer, a status with rows, through addRow, and end in ifUsable, where no value
 * means that the body could not be used, as opposed to a search that found nothing.
 */
#include "core/geo/WebSearch.h"

#include "core/enum/Statuses.h"
#include "core/settings/VTSettings.h"
#include "core/util/VTStrings.h"
#include "runtime/http/Http.h"
#include "runtime/http/ServiceAddress.h"
#include "runtime/soap/XmlElement.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace nexavo {
namespace {

// Serves both kinds of row, which share these four fields. A result without a valid point is left
// out, and ifUsable notices when that leaves no rows.
template <class Row>
void addRow(WebSearch::Answer& answer, const QString& name, GeoPoint point, const QString& reference)
{
    if (!point.isValid())
        return;
    const auto row = std::make_shared<Row>();
    row->NameGeocode = name;
    row->Latitude = point.latitude;
    row->Longitude = point.longitude;
    row->Reference = reference;
    answer.rows.append(row);
}

// A status of ZERO_RESULTS passes with no rows, since there were no results to lose. A missing
// status, or results of which none became a row, gives no answer.
std::optional<WebSearch::Answer> ifUsable(const WebSearch::Answer& answer, bool hadResults)
{
    if (answer.status.isEmpty() || (hadResults && answer.rows.isEmpty()))
        return std::nullopt;
    return answer;
}

constexpr QLatin1StringView NoNamespace("");

QString textOf(const soap::XmlElement& parent, QStringView name)
{
    return parent.child(NoNamespace, name).text().trimmed();
}

// A failed conversion returns 0, which is also a real coordinate, so the flag decides and NotSet
// marks the gap.
double coordinate(const soap::XmlElement& location, QStringView name)
{
    bool isNumber = false;
    const double value = textOf(location, name).toDouble(&isNumber);
    return isNumber ? value : NotSet;
}

/// The address of a geocoding result, as exact as its components allow.
QString addressOf(const soap::XmlElement& result)
{
    QString country;
    QString locality;
    QString street;
    QString number;
    // The order of components does not matter, except that a later route or neighborhood replaces
    // an earlier one as the street.
    for (const soap::XmlElement* component : result.children(NoNamespace, u"address_component")) {
        const QString type = textOf(*component, u"type");
        const QString name = textOf(*component, u"long_name");
        if (type == "country")
            country = textOf(*component, u"short_name");
        else if (type == "locality")
            locality = name;
        else if (type == "route" || type == "neighborhood")
            street = name;
        else if (type == "street_number")
            number = name;
    }
    // With a number the parts are joined by bare commas, as in "EC,Quito,Amazonas,12"; without
    // one, by spaced commas. A part that was not found leaves its separators in place.
    if (!number.isEmpty())
        return QStringList{country, locality, street, number}.join(',');
    if (!street.isEmpty())
        return QStringList{country, locality, street}.join(" , ");
    return country + " , " + locality;
}

} // namespace

QString WebSearch::placesAddress(const QString& text, GeoPoint centre, bool isPhoneFix)
{
    // The location is joined by hand below, outside the form encoding, so that the comma between
    // its two numbers stays a plain comma.
    const QByteArray rest = http::formEncoded({{"radius", "50000"},
                                               {isPhoneFix ? "keyword" : "name", text},
                                               {"sensor", "true"},
                                               {"key", VTSettings::GooglePlacesKey()}});
    return builtInAddress(httpsAddress(Hosts::WebSearch, "/maps/api/place/search/json")) +
           "?location=" + VTStrings::fromNumber(centre.latitude) + ',' +
           VTStrings::fromNumber(centre.longitude) + '&' + rest;
}

// Asks for the XML form, the one that parseXMLG reads.
QString WebSearch::geocodingAddress(const QString& text)
{
    return builtInAddress(httpAddress(Hosts::WebSearch, "/maps/api/geocode/xml")) + '?' +
           http::formEncoded({{"address", text}, {"sensor", "false"}});
}

std::optional<WebSearch::Answer> WebSearch::parseJSONPlaces(const QByteArray& body)
{
    // A body that is not JSON becomes an empty object, so its status is empty and ifUsable rejects
    // it.
    const QJsonObject root = QJsonDocument::fromJson(body).object();
    Answer answer{root["status"].toString()};
    const QJsonArray results =
        answer.status == EGoogleGeoStatus::STATUS_OK ? root["results"].toArray() : QJsonArray();
    // The limit counts results looked at, not rows added: a dropped result is not made up for by a
    // later one.
    for (qsizetype i = 0; i < std::min<qsizetype>(results.size(), MostPlaces); ++i) {
        const QJsonValue place = results[i];
        // A missing member gives an undefined value instead of an error, and its coordinates then
        // fall back to NotSet.
        const QJsonValue location = place["geometry"]["location"];
        addRow<PlacesGoogleVO>(answer,
                               place["name"].toString() + " ( " + place["vicinity"].toString() + " ) ",
                               {location["lat"].toDouble(NotSet), location["lng"].toDouble(NotSet)},
                               place["reference"].toString());
    }
    return ifUsable(answer, !results.isEmpty());
}

std::optional<WebSearch::Answer> WebSearch::parseXMLG(const QByteArray& body)
{
    const auto root = soap::XmlElement::parse(body);
    if (!root)
        return std::nullopt;
    Answer answer{textOf(*root, u"status")};
    // These are pointers to elements of the parsed tree, so `root` has to outlive the loop. Any
    // status other than OK leaves the list empty but is still reported.
    const auto results = answer.status == EGoogleGeoStatus::STATUS_OK ? root->children(NoNamespace, u"result")
                                                                      : soap::XmlElement::List();
    for (const soap::XmlElement* result : results) {
        const soap::XmlElement& location =
            result->child(NoNamespace, u"geometry").child(NoNamespace, u"location");
        addRow<GeocoderGoogleVO>(answer, addressOf(*result),
                                 {coordinate(location, u"lat"), coordinate(location, u"lng")}, "");
    }
    return ifUsable(answer, !results.empty());
}

} // namespace nexavo
