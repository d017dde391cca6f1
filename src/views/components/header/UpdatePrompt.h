#pragma once

#include "views/components/alertsDialog/AlertDialogBase.h"

namespace nexavo {

/// Tells the user that the store has another version of the app.
class UpdatePrompt
{
public:
    /// Whether the account and the settings allow the prompt on this platform.
    static bool isAllowed();
    /// The prompt, yet to be opened; null when the store has this very version.
    static Ref<AlertDialogBase> make();
    static void openStore();
};

} // namespace nexavo
