#pragma once

#include "runtime/amf/Record.h"
#include "runtime/geo/GeoPoint.h"

namespace nexavo {

/// One straight piece of a stretch of road. X is the longitude and Y the latitude.
class TrafficLocationPointVO : public Record
{
    Q_OBJECT

public:
    NX_FIELD(double, Id)
    NX_FIELD(double, Point_X1)
    NX_FIELD(double, Point_X2)
    NX_FIELD(double, Point_Y1)
    NX_FIELD(double, Point_Y2)
    NX_FIELD(Value, State)
    NX_FIELD(Value, TrafficMessageId)
};

/// A traffic event.
class TrafficMessageVO : public Record
{
    Q_OBJECT

public:
    NX_FIELD(double, Center_X)
    NX_FIELD(double, Center_Y)
    NX_FIELD(double, Destination_X)
    NX_FIELD(double, Destination_Y)
    NX_FIELD(double, Direction)
    NX_FIELD(double, EventCode)
    NX_FIELD(double, Id)
    NX_FIELD(double, MessageId)
    NX_FIELD(double, Origin_X)
    NX_FIELD(double, Origin_Y)
    NX_FIELD(double, Segment)
    NX_FIELD(Value, State)
    /// In any order.
    NX_NESTED_FIELD(QList<Ref<TrafficLocationPointVO>>, TrafficLocationPoint)
};

/// The chosen destination.
class AddressGeocodingVO : public Record
{
    Q_OBJECT

public:
    NX_FIELD(QString, Name)
    /// The longitude.
    NX_FIELD(double, X1_ENVELOP)
    /// The latitude.
    NX_FIELD(double, Y1_ENVELOP)
    NX_FIELD(QString, ReferenceGooglePlace)

    static Ref<AddressGeocodingVO> make(const QString& name, GeoPoint point, const QString& reference)
    {
        return recordFrom<AddressGeocodingVO>(Value::object({{"Name", name},
                                                             {"X1_ENVELOP", point.longitude},
                                                             {"Y1_ENVELOP", point.latitude},
                                                             {"ReferenceGooglePlace", reference}}));
    }

    [[nodiscard]] GeoPoint point() const { return {Y1_ENVELOP, X1_ENVELOP}; }
};

/// A row of the service's own search. X is the longitude and Y the latitude.
class ServicePlaceVO : public Record
{
    Q_OBJECT

public:
    NX_FIELD(QString, NAME)
    NX_FIELD(double, X)
    NX_FIELD(double, Y)
    NX_FIELD(QString, Reference)
};

/// A row of the web place search.
class PlacesGoogleVO : public Record
{
    Q_OBJECT

public:
    NX_FIELD(QString, NameGeocode)
    NX_FIELD(double, Longitude)
    NX_FIELD(double, Latitude)
    NX_FIELD(QString, Reference)
};

/// A row of web geocoding. It has no reference of its own.
class GeocoderGoogleVO : public PlacesGoogleVO
{
    Q_OBJECT
};

} // namespace nexavo
