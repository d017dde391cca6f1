#pragma once

#include "core/commands/CommandBase.h"

namespace nexavo {

class GetTrafficAppMobileCommand : public CommandBase
{
public:
    void execute(const GetTrafficAppMobileEvent& event)
    {
        const TrafficAppMobileOptionsVO& corners = event.data;
        TrafficServiceDelegate(shared_from_this())
            .GetTrafficEvents(corners.point1, corners.point2, corners.point3, corners.point4);
    }

    /// Without the common step: this answer says nothing about the sign-in or the network flag.
    void result(const Value& data) override
    {
        _model.mapModel->TrafficMessageArray = listFrom<TrafficMessageVO>(data);
    }
};

/// A lookup whose answer is of use only until the next lookup of its kind has been made.
template <class Kind>
class LatestLookupCommand : public CommandBase
{
protected:
    [[nodiscard]] bool isLatest() const { return m_number == s_count; }

private:
    static inline int s_count = 0;
    int m_number = ++s_count;
};

class GetGeocodingNearLatitudeAndLongitudeCommand
    : public LatestLookupCommand<GetGeocodingNearLatitudeAndLongitudeCommand>
{
public:
    void execute(const GetGeocodingNearLatitudeAndLongitudeEvent& event)
    {
        const GeoCodingNearLLVO& search = event.data;
        MapServiceDelegate(shared_from_this())
            .GetGeocodingNearLatitudeAndLongitude(search.TextToSearch, search.Latitude, search.Longitude);
    }

    void result(const Value& data) override
    {
        CommandBase::result(data);
        if (isLatest())
            _model.mapModel->addressGeocodingList =
                ObservableList<Value>::make({data.items().begin(), data.items().end()});
    }
};

/// Finds the street at a point.
class GeocodingCommand : public LatestLookupCommand<GeocodingCommand>
{
public:
    void execute(const GetGeocodingEvent& event)
    {
        _model.mapModel->AddressFromReverseGeocoding = MapModel::AddressPending;
        MapServiceDelegate(shared_from_this()).GetReverseGeocoding(event.data.latitude, event.data.longitude);
    }

    void result(const Value& data) override
    {
        CommandBase::result(data);
        if (isLatest())
            _model.mapModel->AddressFromReverseGeocoding =
                data.items().empty() ? "" : data.items().front()["STREET"].toText();
    }
};

} // namespace nexavo
