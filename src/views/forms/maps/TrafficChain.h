#pragma once

#include "core/vo/MapRecords.h"

namespace nexavo {

using Segments = QList<Ref<TrafficLocationPointVO>>;

/// The last segment at whose start no segment ends; in a closed loop the first one, and -1 in an empty list.
qsizetype getFirstPoint(const Segments& segments);

/// The segments that follow on from the first, each at most once. The search for the next goes on through the
/// list from where it found the last, and starts over at the end.
Segments SortSegmentPoints(const Segments& segments);

} // namespace nexavo
