#pragma once

#include "core/vo/RequestOptions.h"
#include "core/vo/ResultRecords.h"

#include <span>

namespace nexavo {

using ActionOptions = std::variant<std::monostate, TheftOptionsVO, Ref<SpeedingOptionsVO>>;

/// What sets one of the eight queued actions apart from the others.
struct QueuedAction
{
    int id;
    Badge badge;
    /// Its name within the keys of its result texts.
    const char* resultName;
    void (*dispatch)(const DeviceVO& vehicle, const ActionOptions& options);

    static std::span<const QueuedAction> all();
    /// Null for an action that is not queued.
    static const QueuedAction* withId(int id);

    /// The text for a final `EActionInProcessType`, which the vehicle's name follows.
    [[nodiscard]] QString resultText(int state, const ActionOptions& options) const;
};

} // namespace nexavo
