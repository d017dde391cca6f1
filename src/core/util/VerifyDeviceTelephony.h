#pragma once

#include <optional>

namespace nexavo {

class infoDevice
{
public:
    explicit infoDevice(bool canPlaceCalls) : m_canPlaceCalls(canPlaceCalls) {}

    [[nodiscard]] bool infoDeviceStatus() const { return m_canPlaceCalls; }

private:
    bool m_canPlaceCalls;
};

/// Asks the app's telephony extension, which exists on Android only, whether the phone can place calls.
class VerifyDeviceTelephony
{
public:
    /// Throws where there is no extension.
    VerifyDeviceTelephony();

    static VerifyDeviceTelephony& getdeviceInfo();

    [[nodiscard]] std::optional<infoDevice> devicestatusInfo() const;
};

} // namespace nexavo
