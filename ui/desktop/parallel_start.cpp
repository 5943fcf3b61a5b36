#include "ui/desktop/parallel_start.h"

#include <fontconfig/fontconfig.h>

#include <QDBusConnection>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <utility>

namespace tallyfern {

ParallelStart::ParallelStart() : ParallelStart([] { FcInit(); }) {}

ParallelStart::ParallelStart(std::function<void()> readFontConfiguration)
    : fontConfiguration_(std::move(readFontConfiguration)) {}

void ParallelStart::loadFontsWhileTheBusConnects() {
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland")))
    sessionBus_ = std::jthread([] { QDBusConnection::sessionBus(); });
  // Qt's font database reads the configuration itself if it finds none yet.
  if (fontConfiguration_.joinable()) fontConfiguration_.join();
  // Measuring a line loads the font database and the application's font.
  static_cast<void>(QFontMetricsF(QGuiApplication::font()).height());
}

}  // namespace tallyfern
