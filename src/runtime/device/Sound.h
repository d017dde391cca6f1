#pragma once

#include <QString>

namespace nexavo {

/// Desktops play WAV files but not CAF, and cannot see into the program's resources. This leaves a WAV copy
/// of an embedded CAF sound (16-bit little-endian PCM) in the cache, and gives its path, or none on failure.
QString playableCopyOf(const QString& soundName);

} // namespace nexavo
