#pragma once

#include <QString>

namespace nexavo {

/// Sign-in states, dialog results, outcomes of single actions, network interfaces and fault codes.
struct EStatusOperation
{
    static constexpr QLatin1StringView WAITING{"WAITING"};
    static constexpr QLatin1StringView EXIST{"EXIST"};
    static constexpr QLatin1StringView NOEXIST{"NOEXIST"};
    static constexpr QLatin1StringView OK{"OK"};
    static constexpr QLatin1StringView ERROR{"ERROR"};
    static constexpr QLatin1StringView EMPTY{""};

    static constexpr QLatin1StringView BUTTONOK{"OK"};
    static constexpr QLatin1StringView BUTTONNO{"NO"};
    static constexpr QLatin1StringView BUTTONYES{"YES"};
    static constexpr QLatin1StringView BUTTONCANCEL{"CANCEL"};
    static constexpr QLatin1StringView BUTTONENABLE{"ENABLE"};
    /// The misspelling is the agreed text: "DISABLE" matches nothing.
    static constexpr QLatin1StringView BUTTONDISABLE{"DIABLE"};
    static constexpr QLatin1StringView NOASSIGNED{" N/A "};

    static constexpr QLatin1StringView IsResultActionOk{"OK"};
    static constexpr QLatin1StringView IsResultActionError{"ERROR"};
    static constexpr QLatin1StringView IsResultActionCanceled{"CANCELED"};
    static constexpr QLatin1StringView IsResultActionOutCoverage{"OUTCOVERAGE"};

    static constexpr QLatin1StringView Protocol_en0_WIFI{"en0"};
    static constexpr QLatin1StringView Protocol_en1_WIFI{"en1"};
    static constexpr QLatin1StringView Protocol_pdp_ip0_NetworkMobile{"pdp_ip0"};
    static constexpr QLatin1StringView Protocol_pdp_ip1_NetworkMobile{"pdp_ip1"};
    static constexpr QLatin1StringView Protocol_pdp_ip2_NetworkMobile{"pdp_ip2"};

    static constexpr QLatin1StringView WEBORB_ServerProcessing{"Server.Processing"};
    static constexpr QLatin1StringView WEBORB_ChannelAuthenticationError{"Channel.Authentication.Error"};
    static constexpr QLatin1StringView WEBORB_401{"401"};
    static constexpr QLatin1StringView WEBORB_ClientErrorMessageSend{"Client.Error.MessageSend"};
    static constexpr QLatin1StringView WEBORB_500{"500"};
    static constexpr QLatin1StringView WEBORB_ChannelCallFailed{"Channel.Call.Failed"};
    static constexpr QLatin1StringView WEBORB_ClientErrorDeliveryInDoubt{"Client.Error.DeliveryInDoubt"};
};

/// The progress of one kind of remote action, as the badge of its button shows it.
struct EStatusAction
{
    static constexpr QLatin1StringView StatusOk{"OK"};
    static constexpr QLatin1StringView StatusError{"Error"};
    static constexpr QLatin1StringView StatusCanceled{"Canceled"};
    static constexpr QLatin1StringView StatusWait{"Wait"};
    static constexpr QLatin1StringView StatusInProgress{"InProgress"};
    static constexpr QLatin1StringView StatusNULL{""};
    static constexpr QLatin1StringView StatusUndefined{"undefined"};
};

/// The state of a queued command and of its outgoing message.
struct EActionInProcessType
{
    enum : int {
        CANCELED = 0,
        OK = 1,
        PENDING = 2,
        ERROR = 3,
    };
};

/// The states in which a vehicle takes no remote action.
struct EDeviceStatus
{
    static constexpr QLatin1StringView STOLEN{"Stolen"};
    static constexpr QLatin1StringView DISABLED{"Disabled"};
};

/// The statuses of the web place search and of web geocoding.
struct EGoogleGeoStatus
{
    static constexpr QLatin1StringView STATUS_OK{"OK"};
    static constexpr QLatin1StringView STATUS_ZERO_RESULTS{"ZERO_RESULTS"};
    static constexpr QLatin1StringView STATUS_OVER_QUERY_LIMIT{"OVER_QUERY_LIMIT"};
    static constexpr QLatin1StringView STATUS_REQUEST_DENIED{"REQUEST_DENIED"};
    static constexpr QLatin1StringView STATUS_INVALID_REQUEST{"INVALID_REQUEST"};
};

/// The answers of the country-restriction service; "1" allows the update prompt.
struct VTGetStatusByAccountVO
{
    static constexpr QLatin1StringView STATUS_0{"0"};
    static constexpr QLatin1StringView STATUS_1{"1"};
    static constexpr QLatin1StringView STATUS_2{"2"};
    static constexpr QLatin1StringView STATUS_3{"3"};
    static constexpr QLatin1StringView STATUS_5{"5"};
    static constexpr QLatin1StringView STATUS_6{"6"};
};

} // namespace nexavo
