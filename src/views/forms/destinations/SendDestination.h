#pragma once

#include "core/vo/MapRecords.h"

namespace nexavo {

/// The one step by which a destination goes to the selected vehicle's navigation unit. `place` is null where
/// the user has none to send. A refusal is explained in a toast, changes nothing, and gives false.
bool sendDestination(const Ref<AddressGeocodingVO>& place);

} // namespace nexavo
