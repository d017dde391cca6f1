#pragma once

#include "core/vo/MapRecords.h"

namespace nexavo {

/// What the map screens and the destination search share with the commands.
class MapModel : public QObject
{
    Q_OBJECT

public:
    NX_FIELD(Ref<AddressGeocodingVO>, addressGeocodingData)
    NX_FIELD(Ref<RecordList<TrafficMessageVO>>, TrafficMessageArray)
    NX_FIELD(bool, isShowDevice)
    NX_FIELD(bool, isTrafficOn)
    NX_FIELD(bool, isthismapsActionsMapsActive)
    /// The street at the held point: `AddressPending` until it is known, empty when there is none.
    NX_FIELD(QString, AddressFromReverseGeocoding)
    /// Untyped rows with `NAME`, `X`, `Y` and `Reference`.
    NX_FIELD(Ref<ObservableList<Value>>, addressGeocodingList, ObservableList<Value>::make())

    static constexpr QLatin1StringView AddressPending{"........."};
};

} // namespace nexavo
