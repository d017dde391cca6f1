#pragma once

#include "runtime/events/Watcher.h"

namespace nexavo {

/// Announces the changes of ten fields of the model on the event bus, for as long as the result lives.
Watchers bridgeModelChanges();

} // namespace nexavo
