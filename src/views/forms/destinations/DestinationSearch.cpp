/*
 * Turns a typed text into a list of destination rows, from the vehicle service or from a web
 * search. Each search clears what the one before had pending, and the first two then look for a
 * centre, preferring the phone's fix to the last known position. The service answers through a
 * list in the model, which is watched, and the web through a callback. Both paths finish in end,
 * which publishes the rows and lowers the flags.
 */
#include "views/forms/destinations/DestinationSearch.h"

#include "core/control/RequestEvents.h"
#include "core/demo/VTDemoFunctions.h"
#include "core/settings/Stores.h"
#include "runtime/device/Device.h"
#include "runtime/http/Http.h"
#include "runtime/ui/Labels.h"
#include "views/components/ToastVM/Toast.h"

namespace nexavo {
namespace {

constexpr Duration NoticeTime = 2s;

// A missing or invalid position gives a default point, so a search can go out without a known
// centre.
GeoPoint centreAt(const Ref<IncomingMessageStatusVO>& position)
{
    return position && position->point().isValid() ? position->point() : GeoPoint();
}

QList<Ref<Record>> serviceRows(const ObservableList<Value>& answer)
{
    QList<Ref<Record>> rows;
    for (const Value& row : answer) {
        const auto place = recordFrom<ServicePlaceVO>(row);
        // Y is the latitude and X the longitude. Rows that cannot be read as a place, or have no
        // valid coordinates, are dropped, as they could not serve as a destination.
        if (place && GeoPoint{place->Y, place->X}.isValid())
            rows.append(place);
    }
    return rows;
}

} // namespace

// Whatever the search before had under way ends here, its watchdog too.
void DestinationSearch::begin()
{
    watchaddressGeocodingList.reset();
    m_pending.reset();
    showResultFindTimer.reset();
    running = true;
    awaited = true;
}

void DestinationSearch::armWatchdog()
{
    // Started before the wait for a fix, so its 60 seconds cover that wait and the request
    // together.
    showResultFindTimer = Clock::current().after(Timeout, [this] { showResultFind(); });
}

void DestinationSearch::end(const QList<Ref<Record>>& found)
{
    m_pending.reset();
    showResultFindTimer.reset();
    // An empty list means that the search found nothing, while null, as abandon leaves it, means
    // that there is no result to show.
    rows = RecordList<Record>::make(found);
    running = false;
    awaited = false;
}

// The watch on the service's list stays, so that a late answer of the service still fills the rows.
void DestinationSearch::showResultFind()
{
    // Tested before end clears the flag: a user who has edited the text meanwhile gets no notice
    // about a search no longer wanted.
    if (awaited)
        Toast::notice("Login.Toast.NoNetworkConnection", NoticeTime);
    end({});
}

void DestinationSearch::abandon()
{
    // The request and the watchdog go on, so running stays true until one of them reaches end.
    awaited = false;
    rows = nullptr;
}

void DestinationSearch::withPhoneFix(const std::function<void(std::optional<GeoPoint>)>& search)
{
    Geolocation& sensor = Device::current().geolocation();
    // The search's own web request later takes the place of this wait in m_pending. In the other
    // branch the search runs before this method returns.
    if (_model._supportGeolocalization && !sensor.isMuted())
        m_pending = sensor.firstFix(1s, search);
    else
        search(std::nullopt);
}

void DestinationSearch::getPointsGeolocalizationVM(const QString& text)
{
    begin();
    armWatchdog();
    withPhoneFix([this, text](std::optional<GeoPoint> fix) {
        // Without a fix the stored position replaces the one in the model, and serves as the
        // centre if it is valid.
        if (!fix)
            _model.lastPosforGeolocalizationbyDeviceId =
                Datos::store().record<IncomingMessageStatusVO>(Datos::lastPosIncomingGeoNoActive);
        const GeoPoint centre = fix.value_or(centreAt(_model.lastPosforGeolocalizationbyDeviceId));
        GetGeocodingNearLatitudeAndLongitudeEvent({text, centre.latitude, centre.longitude}).dispatch();

        // The answer comes as a change of this list, not as a reply to the event, so a watch is
        // needed for each search.
        watchaddressGeocodingList =
            _model.mapModel->addressGeocodingList.watch([this] { lstPointDirections_changeHandler(); });
    });
}

void DestinationSearch::lstPointDirections_changeHandler()
{
    // One answer is enough: with the watch gone, later changes of the shared list leave these rows
    // alone.
    watchaddressGeocodingList.reset();
    end(serviceRows(*_model.mapModel->addressGeocodingList));
    if (rows->isEmpty())
        Toast::notice("sendRouteFavorite.SearchPoint.Results", NoticeTime);
}

void DestinationSearch::getPointsGeolocalizationGoogle(const QString& text)
{
    begin();
    armWatchdog();
    withPhoneFix([this, text](std::optional<GeoPoint> fix) {
        // Unlike the service search, this one does not read the stored position; it uses what the
        // model has.
        const GeoPoint centre = fix.value_or(centreAt(_model.lastPosforGeolocalizationbyDeviceId));
        askWeb(WebSearch::placesAddress(text, centre, fix.has_value()), text, WebSearch::parseJSONPlaces,
               [this](QList<Ref<Record>> found) {
                   // It gets a name but no coordinates, which is how isSeeMore knows it. An answer
                   // without places still shows this row, so the user can go on to the address
                   // search.
                   const auto seeMore = std::make_shared<PlacesGoogleVO>();
                   seeMore->NameGeocode = label("SendRouteFavorite.SeeMore");
                   end(found << seeMore);
               });
    });
}

// No watchdog: its one request ends within its own time-out, as a failure if nothing has come.
void DestinationSearch::nueva_busqueda(const QString& text)
{
    begin();
    // The old rows go at once; the other two searches leave them until end replaces them.
    rows = nullptr;
    askWeb(WebSearch::geocodingAddress(text), text, WebSearch::parseXMLG,
           [this](const QList<Ref<Record>>& found) {
               if (found.isEmpty())
                   Toast::notice("sendRouteFavorite.GooglePlaces.noResult", NoticeTime);
               end(found);
           });
}

void DestinationSearch::askWeb(const QString& address, const QString& text,
                               std::optional<WebSearch::Answer> (*parse)(const QByteArray&),
                               std::function<void(QList<Ref<Record>>)> answered)
{
    m_pending = http::get(address, [this, text, parse,
                                    answered = std::move(answered)](const http::Response& response) {
        // A failed request and a body that the parser rejects both become an empty answer, and are
        // treated alike below.
        const std::optional<WebSearch::Answer> answer = response.ok() ? parse(response.body) : std::nullopt;
        // The demo works with no network at all, and a destination from its own drive can be sent.
        if (!answer && VTDemoFunctions::isDemoActive())
            return end(VTDemoFunctions::placesNamed(text));
        if (!answer) {
            Toast::notice("sendRouteFavorite.googleServiceNoAvailable", NoticeTime);
            return end({});
        }
        // The limit only adds a notice; the rows that came, perhaps none, are still passed on, so
        // the search ends as usual.
        if (answer->status == EGoogleGeoStatus::STATUS_OVER_QUERY_LIMIT)
            Toast::notice("sendRouteFavorite.GooglePlaces.OverQuery", NoticeTime);
        answered({answer->rows.begin(), answer->rows.end()});
    });
}

// It is the only row without coordinates.
bool DestinationSearch::isSeeMore(const Ref<Record>& row)
{
    return row && !placeOf(row);
}

Ref<AddressGeocodingVO> DestinationSearch::placeOf(const Ref<Record>& row)
{
    // A service row with Y 40.4 and X -3.7 becomes a place at latitude 40.4 and longitude -3.7.
    if (const auto service = std::dynamic_pointer_cast<ServicePlaceVO>(row))
        return AddressGeocodingVO::make(service->NAME, {service->Y, service->X}, service->Reference);
    const auto web = std::dynamic_pointer_cast<PlacesGoogleVO>(row);
    // A row of neither kind ends here too, as the cast gives null. For a web row the latitude
    // alone decides.
    if (!web || std::isnan(web->Latitude))
        return nullptr;
    return AddressGeocodingVO::make(web->NameGeocode, {web->Latitude, web->Longitude}, web->Reference);
}

} // namespace nexavo
