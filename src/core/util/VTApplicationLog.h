#pragma once

#include "runtime/remoting/Responder.h"

namespace nexavo {

/// The log of remote faults: one file a day, kept for five days, and only while `IsDebugMode` is "1".
class VTApplicationLog
{
public:
    static void writeLOG(const Fault& fault);
};

} // namespace nexavo
