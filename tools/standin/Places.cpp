/*
 * Answers searches for places, geocoding in both directions and traffic, from a fixed table of
 * places and the street grid of Streets. matching() does the search for three callers, which wrap
 * the same places in different forms: gateway rows, JSON and XML. The reverse lookup prefers a
 * place of the table to an address of the grid. Traffic does not use the table: trafficWithin
 * picks crossings inside the asked area and trafficEvent builds an event at each. The code keeps
 * no state between calls.
 */
#include "standin/Places.h"

#include "standin/Streets.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRectF>
#include <QRegularExpression>
#include <QXmlStreamWriter>

namespace nexavo::standin {
namespace {

struct Place
{
    QString name;
    QString street;
    QString number;
    GeoPoint point;

    // Derived from the latitude alone, which works because the table covers three cities far
    // apart: -0.2201 gives EC, 4.6019 gives CO and 10.4964 gives VE. A new place has to fall into
    // the band of its country, here and in city().
    [[nodiscard]] QString country() const
    {
        return point.latitude < 1 ? "EC" : point.latitude < 8 ? "CO" : "VE";
    }
    [[nodiscard]] QString city() const
    {
        return point.latitude < 1 ? "Quito" : point.latitude < 8 ? "Bogotá" : "Caracas";
    }
    // Trimming removes the space that an empty number leaves, so "Calle 93A" without a number
    // becomes "Calle 93A, Bogotá".
    [[nodiscard]] QString address() const { return (street + ' ' + number).trimmed() + ", " + city(); }
    // "Museo del Oro" becomes "place-museo-del-oro". Accents stay, and the result is unique only
    // as long as the names are.
    [[nodiscard]] QString reference() const { return "place-" + name.toLower().replace(u' ', u'-'); }
};

const Place places[] = {
    {"Museo del Oro", "Carrera 6", "15-88", {4.6019, -74.0721}},
    {"Museo Nacional", "Carrera 7", "28-66", {4.6155, -74.0688}},
    {"Plaza de Bolívar", "Carrera 7", "11-10", {4.5981, -74.0760}},
    {"Parque de la 93", "Calle 93A", "", {4.6767, -74.0483}},
    {"Parque Simón Bolívar", "Avenida Calle 63", "", {4.6580, -74.0939}},
    {"Parque El Virrey", "Calle 88", "", {4.6733, -74.0561}},
    {"Aeropuerto El Dorado", "Avenida El Dorado", "103-09", {4.7016, -74.1469}},
    {"Estadio El Campín", "Carrera 30", "57-60", {4.6459, -74.0776}},
    {"Jardín Botánico", "Avenida Calle 63", "68-95", {4.6684, -74.1001}},
    {"Hospital San Ignacio", "Carrera 7", "40-62", {4.6283, -74.0640}},
    {"Terminal de Transporte", "Diagonal 23", "69-11", {4.6539, -74.1157}},
    {"Universidad Nacional", "Carrera 45", "26-85", {4.6381, -74.0840}},
    {"Plaza Grande", "García Moreno", "", {-0.2201, -78.5121}},
    {"Parque La Carolina", "Avenida de los Shyris", "", {-0.1836, -78.4846}},
    {"Parque El Ejido", "Avenida Patria", "", {-0.2090, -78.4985}},
    {"Museo de la Ciudad", "García Moreno", "572", {-0.2247, -78.5152}},
    {"Basílica del Voto Nacional", "Carchi", "122", {-0.2148, -78.5073}},
    {"Aeropuerto Mariscal Sucre", "Conector Alpachaca", "", {-0.1246, -78.3594}},
    {"Estadio Olímpico Atahualpa", "Avenida 6 de Diciembre", "", {-0.1777, -78.4767}},
    {"Hospital Metropolitano", "Avenida Mariana de Jesús", "", {-0.1842, -78.5035}},
    {"Mitad del Mundo", "Avenida Manuel Córdova Galarza", "", {-0.0022, -78.4558}},
    {"Terminal Quitumbe", "Avenida Cóndor Ñan", "", {-0.2964, -78.5569}},
    {"Plaza Altamira", "Avenida Francisco de Miranda", "", {10.4964, -66.8490}},
    {"Plaza Bolívar", "Avenida Norte", "", {10.5061, -66.9146}},
    {"Parque del Este", "Avenida Francisco de Miranda", "", {10.4925, -66.8381}},
    {"Parque Los Caobos", "Paseo Colón", "", {10.4992, -66.8936}},
    {"Museo de Bellas Artes", "Plaza de los Museos", "1", {10.5008, -66.8975}},
    {"Teatro Teresa Carreño", "Paseo Colón", "", {10.4989, -66.8980}},
    {"Hospital Universitario", "Ciudad Universitaria", "", {10.4903, -66.8938}},
    {"Estadio Universitario", "Avenida Las Acacias", "", {10.4899, -66.8846}},
    {"Terminal La Bandera", "Avenida Nueva Granada", "", {10.4769, -66.9011}},
    {"Panteón Nacional", "Avenida Panteón", "", {10.5130, -66.9126}},
};

QString withoutAccents(const QString& text)
{
    // Form D splits a letter such as "á" into "a" and a combining mark, and the pattern then
    // removes the marks. "ñ" turns into "n" in the same way.
    static const QRegularExpression marks(QStringLiteral(R"(\p{Mn})"));
    return text.normalized(QString::NormalizationForm_D).remove(marks);
}

// Finds the text anywhere in the name or the address, ignoring case and accents. As the address
// ends with the city, "bogota" finds each place there; an empty text finds the whole table.
QList<Place> matching(const QString& text, GeoPoint centre = {})
{
    QList<Place> found;
    for (const Place& place : places) {
        if (withoutAccents(place.name + ' ' + place.address())
                .contains(withoutAccents(text.trimmed()), Qt::CaseInsensitive))
            found.append(place);
    }
    // Plain degrees serve to order the places but are no distance in metres. Around {4.6, -74.07},
    // Museo del Oro is about 0.003 away and Museo Nacional about 0.016, so the first comes first.
    // Places equally far keep the order of the table.
    std::ranges::stable_sort(found, {}, [&](const Place& place) {
        return std::hypot(place.point.latitude - centre.latitude, place.point.longitude - centre.longitude);
    });
    return found;
}

// Builds one event of four pieces in a straight line from start. All that varies comes from dice:
// 135 is odd, so the line runs along x; 135 / 2 % 10 is 7, which picks code 1112; 135 / 64 % 2
// gives direction 0; and 135 % 90 + 1 gives segment 46.
Value trafficEvent(QPoint start, uint dice)
{
    constexpr int codes[] = {73, 101, 115, 201, 401, 666, 701, 1112, 1084, 999};
    const QPoint step = dice % 2 ? QPoint(1, 0) : QPoint(0, 1);
    Value::Array pieces;
    // The pieces are sent out of order, as 2-3, 0-1, 3-4 and 1-2. Together they still cover the
    // line from 0 to 4 without a gap, but a reader has to join them by their end points.
    for (const int piece : {2, 0, 3, 1}) {
        const GeoPoint from = Streets::pointAt(start + step * piece);
        const GeoPoint to = Streets::pointAt(start + step * (piece + 1));
        pieces.push_back(Value::object({{"Point_X1", from.longitude},
                                        {"Point_Y1", from.latitude},
                                        {"Point_X2", to.longitude},
                                        {"Point_Y2", to.latitude}},
                                       "Vantor.Data.TrafficLocationPoint"));
    }
    return Value::object({{"EventCode", codes[dice / 2 % std::size(codes)]},
                          {"Direction", static_cast<int>(dice / 64 % 2)},
                          {"Segment", static_cast<int>(dice % 90 + 1)},
                          {"TrafficLocationPoint", pieces}},
                         "Vantor.Data.TrafficMessage");
}

} // namespace

Value placesNear(const QString& text, GeoPoint centre)
{
    Value::Array rows;
    for (const Place& place : matching(text, centre)) {
        rows.push_back(Value::object({{"NAME", place.name + ", " + place.city()},
                                      {"X", place.point.longitude},
                                      {"Y", place.point.latitude},
                                      {"Reference", place.reference()}}));
    }
    return rows;
}

Value streetAt(GeoPoint point)
{
    // A place counts as known if the two offsets, measured in blocks, add up to less than 1: 0.5
    // and 0.4 match, 0.6 and 0.5 do not. The first match in the table wins, even if a later one is
    // nearer.
    const auto* known = std::ranges::find_if(places, [&](const Place& place) {
        return (Streets::blockAt(place.point) - Streets::blockAt(point)).manhattanLength() < 1;
    });
    return Value::array({Value::object(
        {{"STREET", known == std::end(places) ? Streets::addressAt(point) : known->address()}})});
}

Value trafficWithin(GeoPoint northWest, GeoPoint southEast)
{
    // Limits the work for a large area: at most 25 by 25 crossings around its middle are looked
    // at, whatever the corners are.
    constexpr int reach = 12;
    // In a QRectF y grows downwards, so the southern, smaller latitude goes in as the top. That
    // keeps the height positive for corners given in the right order.
    const QRectF asked(QPointF(northWest.longitude, southEast.latitude),
                       QPointF(southEast.longitude, northWest.latitude));
    // Dividing by the spacing counts in avenues instead of blocks, and toPoint() rounds to the
    // nearest crossing. The loops below step over avenues and multiply back.
    const QPoint middle =
        (Streets::blockAt({asked.center().y(), asked.center().x()}) / Streets::AvenueSpacing).toPoint();
    Value::Array events;
    for (int x = middle.x() - reach; x <= middle.x() + reach; ++x) {
        for (int y = middle.y() - reach; y <= middle.y() + reach; ++y) {
            const QPoint crossing = QPoint(x, y) * Streets::AvenueSpacing;
            const GeoPoint point = Streets::pointAt(crossing);
            // Takes every other crossing, like the squares of one colour on a chessboard: (3, 5)
            // adds up to 8 and is used, (3, 4) is not.
            if ((x + y) % 2 == 0 && asked.contains(point.longitude, point.latitude))
                events.push_back(trafficEvent(crossing, Streets::dice(x, y, 5)));
        }
    }
    return events;
}

Response webPlaceSearch(const Request& request)
{
    const QString location = request.field("location");
    // Expects "latitude,longitude": "4.6,-74.07" gives 4.6 and -74.07. A part that is missing or
    // is no number becomes 0, so the search still runs but the order of its results changes.
    const GeoPoint centre{location.section(u',', 0, 0).toDouble(), location.section(u',', 1).toDouble()};
    QJsonArray results;
    // The text may come in either field. The two are joined without a space, so a request should
    // fill only one.
    for (const Place& place : matching(request.field("keyword") + request.field("name"), centre)) {
        const QJsonObject point{{"lat", place.point.latitude}, {"lng", place.point.longitude}};
        results.append(QJsonObject{{"name", place.name},
                                   {"vicinity", place.address()},
                                   {"reference", place.reference()},
                                   {"geometry", QJsonObject{{"location", point}}}});
    }
    const QJsonObject answer{{"status", results.isEmpty() ? "ZERO_RESULTS" : "OK"}, {"results", results}};
    return {.contentType = "application/json", .body = QJsonDocument(answer).toJson()};
}

Response webGeocoding(const Request& request)
{
    // Without a centre of its own, the order follows the distance from a default GeoPoint.
    const QList<Place> found = matching(request.field("address"));
    Response response{.contentType = "application/xml"};
    // The writer appends straight to the body of the response, which therefore has to exist before
    // it and stay in place until the document is ended.
    QXmlStreamWriter xml(&response.body);
    // Leaves out a part that is empty, so a place without a number has no street_number component
    // at all.
    const auto component = [&](const char* type, const QString& name) {
        if (name.isEmpty())
            return;
        xml.writeStartElement("address_component");
        xml.writeTextElement("long_name", name);
        xml.writeTextElement("short_name", name);
        xml.writeTextElement("type", type);
        xml.writeEndElement();
    };

    xml.writeStartElement("GeocodeResponse");
    xml.writeTextElement("status", found.isEmpty() ? "ZERO_RESULTS" : "OK");
    for (const Place& place : found) {
        xml.writeStartElement("result");
        component("street_number", place.number);
        component("route", place.street);
        component("locality", place.city());
        component("country", place.country());
        xml.writeStartElement("geometry");
        xml.writeStartElement("location");
        // Fixed notation with seven decimals, whatever the value: 4.6019 is written as 4.6019000.
        xml.writeTextElement("lat", QString::number(place.point.latitude, 'f', 7));
        xml.writeTextElement("lng", QString::number(place.point.longitude, 'f', 7));
        // Closes location, geometry and result, in that order. The outer element stays open for
        // the next place, and writeEndDocument() closes it after the loop.
        for (int open = 0; open < 3; ++open)
            xml.writeEndElement();
    }
    xml.writeEndDocument();
    return response;
}

} // namespace nexavo::standin
