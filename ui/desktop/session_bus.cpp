#include "ui/desktop/session_bus.h"

#include <QDBusConnection>
#include <QFontMetricsF>
#include <QGuiApplication>

namespace tallyfern {

std::jthread connectSessionBusWhileFontsLoad() {
  const QString platform = QGuiApplication::platformName();
  if (platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland"))) return {};
  std::jthread connecting([] { QDBusConnection::sessionBus(); });
  // Measuring a line loads the font database and the application's font.
  static_cast<void>(QFontMetricsF(QGuiApplication::font()).height());
  return connecting;
}

}  // namespace tallyfern
