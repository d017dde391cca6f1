#pragma once

#include "core/enum/Statuses.h"
#include "core/util/DateUtil.h"
#include "runtime/amf/Record.h"
#include "runtime/geo/GeoPoint.h"

namespace nexavo {

/// A position that a vehicle has reported.
class IncomingMessageStatusVO : public Record
{
    Q_OBJECT

public:
    NX_FIELD(QString, CreateDateStr)
    NX_FIELD(double, Latitude)
    NX_FIELD(double, Longitude)
    NX_FIELD(double, MessageId)
    NX_FIELD(QString, Address)
    NX_FIELD(double, Speed)

    [[nodiscard]] GeoPoint point() const { return {Latitude, Longitude}; }
};

/// How far a command has got on its way to a vehicle.
class OutgoingMsgStatusVO : public Record
{
    Q_OBJECT

public:
    NX_FIELD(QString, CreateDateStr)
    NX_FIELD(double, DeviceId)
    NX_FIELD(QString, ErrorCode)
    NX_FIELD(QString, LastStatusUpdateStr)
    NX_FIELD(double, MessageId)
    NX_FIELD(double, OffsetTimeZone)
    NX_FIELD(QString, State)
    NX_FIELD(QString, Status)

    /// `Status` as an `EActionInProcessType`: anything but the three final ones is still pending.
    [[nodiscard]] int state() const
    {
        if (Status == u"SentOk")
            return EActionInProcessType::OK;
        if (Status == u"Canceled")
            return EActionInProcessType::CANCELED;
        return Status == u"Error" ? EActionInProcessType::ERROR : EActionInProcessType::PENDING;
    }

    [[nodiscard]] std::optional<QDateTime> Created() const { return DateUtil::GetDate(CreateDateStr); }
    void setCreated(const std::optional<QDateTime>& date) { CreateDateStr = DateUtil::GetString(date); }

    [[nodiscard]] std::optional<QDateTime> LastStatusUpdate() const
    {
        return DateUtil::GetDate(LastStatusUpdateStr);
    }
    void setLastStatusUpdate(const std::optional<QDateTime>& date)
    {
        LastStatusUpdateStr = DateUtil::GetString(date);
    }
};

/// The progress of a find me.
class GetTrackDeviceActionExProgressVO : public Record
{
    Q_OBJECT

public:
    NX_FIELD(QString, Color)
    NX_FIELD(Value, Colors)
    NX_FIELD(QString, Incomings)
    NX_FIELD(bool, IsDone)
    NX_FIELD(bool, IsOld)
    /// A label of 15 characters and then the time of the last report.
    NX_FIELD(QString, LastReport)
    NX_FIELD(double, Latitude)
    NX_FIELD(double, Longitude)
    NX_FIELD(Value, Latitudes)
    NX_FIELD(Value, Longitudes)
    NX_FIELD(QString, Message)
    NX_FIELD(double, OffsetTimeZone)
};

using PositionList = RecordList<IncomingMessageStatusVO>;

} // namespace nexavo
