/*
 * On Wayland, cuts the application's focusObjectChanged connections to itself, whichever slot they
 * reach; the application must already exist.
 */
#include "ui/desktop/activation_requests.h"

#include <QGuiApplication>
#include <QObject>

namespace tallyfern {

void askActivationOnlyWhenMeant() {
  if (QGuiApplication::platformName() != QLatin1String("wayland")) return;
  QObject::disconnect(qGuiApp, &QGuiApplication::focusObjectChanged, qGuiApp, nullptr);
}

}  // namespace tallyfern
