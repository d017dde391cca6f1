#pragma once

#include "core/geo/WebSearch.h"
#include "core/model/Model.h"

namespace nexavo {

/// Runs one search for a destination at a time, with either provider. Every search ends: with rows, with a
/// notice, or by its watchdog; a see-more has none, and ends with its request.
class DestinationSearch : public QObject
{
    Q_OBJECT

public:
    static constexpr Duration Timeout = 60s;

    void getPointsGeolocalizationVM(const QString& text);
    void getPointsGeolocalizationGoogle(const QString& text);
    /// What the see-more row asks for: the same text, as an address.
    void nueva_busqueda(const QString& text);
    /// The user has edited the text, and is no longer waiting for this search.
    void abandon();

    static bool isSeeMore(const Ref<Record>& row);
    /// The place that a row stands for, by the kind of the row; null for the see-more row.
    static Ref<AddressGeocodingVO> placeOf(const Ref<Record>& row);

    NX_FIELD(bool, running)
    /// The user is waiting for it.
    NX_FIELD(bool, awaited)
    NX_FIELD(Ref<RecordList<Record>>, rows)

private:
    void begin();
    /// Until the answer, for a search that may wait for a fix or for the service.
    void armWatchdog();
    void end(const QList<Ref<Record>>& found);
    void showResultFind();
    void lstPointDirections_changeHandler();
    /// Calls `search` with the phone's first fix, or at once with nothing where the phone gives none.
    void withPhoneFix(const std::function<void(std::optional<GeoPoint>)>& search);
    /// `text` is what the user typed, for the demo to answer when the web cannot.
    void askWeb(const QString& address, const QString& text,
                std::optional<WebSearch::Answer> (*parse)(const QByteArray&),
                std::function<void(QList<Ref<Record>>)> answered);

    Model& _model = Model::instance();
    Watcher showResultFindTimer;
    Watcher watchaddressGeocodingList;
    /// The wait for a fix, and then the web request.
    Watcher m_pending;
};

} // namespace nexavo
