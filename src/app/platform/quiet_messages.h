// Keeps headless runs' standard error to what matters: the offscreen platform warns about
// window features it lacks ("This plugin does not support propagateSizeHints()"), which
// says nothing about the run. Only such platform warnings are dropped; errors, and every
// other message, pass on to the handler that was installed before.
#pragma once

class QString;

namespace quintalis {

// True for the platform's harmless warnings (by category "qt.qpa.*" or by their text).
bool IsPlatformNoise(int messageType, const char* category, const QString& message);
// Installs the filter for the rest of the process, or until RestorePlatformWarnings.
void QuietPlatformWarnings();
// Puts back the handler that was installed before the filter.
void RestorePlatformWarnings();

}  // namespace quintalis
