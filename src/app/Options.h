#pragma once

#include "runtime/device/DesktopDevice.h"

#include <stdexcept>

namespace nexavo {

struct BadOption : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// The command line. On a desktop the window stands for the phone, so what a phone would tell us is an
/// option.
struct Options
{
    /// Throws BadOption.
    static Options parse(const QStringList& arguments);

    Device::Facts facts;
    DesktopDevice::Position position{};
    QString dataFolder;
    QUrl serviceUrl;
    /// What to print instead of starting: the help or the version.
    QString printout;
};

} // namespace nexavo
