#pragma once

#include "runtime/amf/Value.h"

namespace nexavo {

struct Fault
{
    static constexpr QLatin1StringView MessageSend{"Client.Error.MessageSend"};
    static constexpr QLatin1StringView CallFailed{"Channel.Call.Failed"};
    static constexpr QLatin1StringView DeliveryInDoubt{"Client.Error.DeliveryInDoubt"};
    static constexpr QLatin1StringView Authentication{"Channel.Authentication.Error"};
    static constexpr QLatin1StringView ServerProcessing{"Server.Processing"};

    QString faultCode;
    QString faultString;
    QString faultDetail;
};

/// Hears how a remote call ended. The call keeps it alive until then.
class Responder
{
public:
    virtual ~Responder() = default;

    virtual void result(const Value& data) = 0;
    virtual void fault(const Fault& info) = 0;

    /// Asked just before the call goes out, which may be long after it was placed. A call that may not go out
    /// has been given up by its responder, and ends without a word where it would have ended unsent.
    [[nodiscard]] virtual bool maySend() const { return true; }
    /// Told as the call goes out to the gateway.
    virtual void goesOut() {}
};

} // namespace nexavo
