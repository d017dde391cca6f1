/*
 * Keeps track of the current device and answers, from its facts, what differs between the
 * platforms. Links pass through here to be encoded or filtered before the virtual `openUrl`.
 */
#include "runtime/device/Device.h"

namespace nexavo {
namespace {

Device* currentDevice = nullptr;

} // namespace

Device::Device(const Facts& given) : facts(given), m_previous(std::exchange(currentDevice, this)) {}

Device::~Device()
{
    // Devices form a stack through `m_previous`, so they must be destroyed in the reverse order of
    // their creation.
    currentDevice = m_previous;
}

Device& Device::current()
{
    Q_ASSERT(currentDevice);
    return *currentDevice;
}

QString Device::version() const
{
    return (facts.platform == Platform::IOS ? "IOS " : "AND ") + QString::fromLatin1(qVersion());
}

QString Device::os() const
{
    return facts.platform == Platform::IOS ? "iPhone OS 17.0 iPhone" : "Linux Android";
}

bool Device::hasExtension(const QString& id) const
{
    return facts.platform == Platform::Android && id == u"com.velmora.VerifyTelephonyAndroidExtension";
}

Value Device::callExtension(const QString& id, const QString& function)
{
    return hasExtension(id) && function == u"isavailabletelephony" ? Value(canPlaceCalls()) : Value();
}

void Device::dial(const QString& number)
{
    // `+` and `*` stay as they are, while "+12 3#" becomes `tel:+12%203%23`.
    openUrl(QUrl::fromEncoded("tel:" + QUrl::toPercentEncoding(number, "+*")));
}

void Device::browse(const QString& address)
{
    if (const QUrl url(address); url.scheme() == u"http" || url.scheme() == u"https")
        openUrl(url);
}

} // namespace nexavo
