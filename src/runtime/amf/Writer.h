#pragma once

#include "runtime/amf/Value.h"

namespace nexavo::amf {

/// `value` as AMF3. An object with an alias has sealed members; one without is anonymous and dynamic. Texts
/// and traits that recur are written as references, and a whole number that fits as an integer.
QByteArray encode(const Value& value);

} // namespace nexavo::amf
