#pragma once

namespace nexavo {

/// Sets the model's eleven capability flags from what the selected vehicle allows. A vehicle that is stolen,
/// disabled or not in the account's list allows nothing.
void refreshCapabilities();

} // namespace nexavo
