#include "app/platform/quiet_messages.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace quintalis {

namespace {

QtMessageHandler previousHandler = nullptr;

// Warnings that the offscreen platform and the environment give in every headless run.
constexpr const char* kNoiseStarts[] = {
    "This plugin does not support",             // window features offscreen lacks
    "QStandardPaths: XDG_RUNTIME_DIR not set",  // Qt picks a fallback itself
};

void FilterMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (IsPlatformNoise(type, context.category, message)) return;
  if (previousHandler) {
    previousHandler(type, context, message);
    return;
  }
  std::fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(type, context, message)));
  if (type == QtFatalMsg) std::abort();
}

}  // namespace

bool IsPlatformNoise(int messageType, const char* category, const QString& message) {
  if (messageType != QtDebugMsg && messageType != QtInfoMsg && messageType != QtWarningMsg)
    return false;  // critical and fatal messages always pass
  if (category) {
    const std::string_view name = category;
    if (name == "qt.qpa" || name.starts_with("qt.qpa.")) return true;  // not "qt.qpainting"
  }
  for (const char* start : kNoiseStarts)
    if (message.startsWith(QLatin1String(start))) return true;
  return false;
}

void QuietPlatformWarnings() {
  previousHandler = qInstallMessageHandler(FilterMessage);
}

void RestorePlatformWarnings() {
  qInstallMessageHandler(previousHandler);
  previousHandler = nullptr;
}

}  // namespace quintalis
