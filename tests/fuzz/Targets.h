#pragma once

#include <QByteArray>

#include <map>
#include <string>

namespace nexavo {

/// Hands bytes from outside to the code that reads them, and aborts if that breaks one of its promises. Tells
/// whether they were understood. The data folder must be one that may be written over.
using FuzzTarget = bool (*)(const QByteArray& input);

/// By the name of their folder in `corpus`.
const std::map<std::string, FuzzTarget>& fuzzTargets();

} // namespace nexavo
