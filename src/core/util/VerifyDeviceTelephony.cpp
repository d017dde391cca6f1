#include "core/util/VerifyDeviceTelephony.h"

#include "runtime/device/Device.h"

#include <stdexcept>

namespace nexavo {
namespace {

constexpr QLatin1StringView ExtensionId{"com.velmora.VerifyTelephonyAndroidExtension"};

} // namespace

VerifyDeviceTelephony::VerifyDeviceTelephony()
{
    if (!Device::current().hasExtension(ExtensionId))
        throw std::runtime_error("Error! Clase no puede ser instanciada");
}

VerifyDeviceTelephony& VerifyDeviceTelephony::getdeviceInfo()
{
    static VerifyDeviceTelephony shared;
    return shared;
}

std::optional<infoDevice> VerifyDeviceTelephony::devicestatusInfo() const
{
    const Value answer = Device::current().callExtension(ExtensionId, "isavailabletelephony");
    return answer.isBool() ? std::optional(infoDevice(answer.toBool())) : std::nullopt;
}

} // namespace nexavo
