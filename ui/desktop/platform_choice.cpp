/*
 * Picks xcb when a Wayland session lacks the Wayland plug-in but has an X display.
 * chooseQuietPlatform gathers the facts, quietPlatform decides from them alone, and the answer
 * goes into QT_QPA_PLATFORM, which Qt reads as the application object is constructed.
 */
#include "ui/desktop/platform_choice.h"

#include <QDir>
#include <QLibraryInfo>
#include <QStringList>
#include <QtGlobal>

namespace tallyfern {
namespace {

bool waylandPluginInstalled() {
  QStringList folders = {QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                         QStringLiteral("/platforms")};
  for (const QString& path :
       qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts))
    folders << path + QStringLiteral("/platforms");
  for (const QString& folder : folders) {
    // A folder that does not exist lists as empty, so it needs no check of its own.
    if (!QDir(folder).entryList({QStringLiteral("*qwayland*")}, QDir::Files).isEmpty()) return true;
  }
  return false;
}

}  // namespace

std::string quietPlatform(const DisplaySession& session) {
  const bool waylandFirst = !session.platformNamed && session.sessionType == "wayland";
  if (waylandFirst && !session.waylandPluginInstalled && session.x11Display) return "xcb";
  return {};
}

void chooseQuietPlatform() {
  DisplaySession session;
  session.platformNamed = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
  session.sessionType = qEnvironmentVariable("XDG_SESSION_TYPE").toStdString();
  session.x11Display = !qEnvironmentVariableIsEmpty("DISPLAY");
  // The disk is searched just where the answer counts; otherwise the flag stays false and
  // quietPlatform returns empty without needing it.
  if (!session.platformNamed && session.sessionType == "wayland")
    session.waylandPluginInstalled = waylandPluginInstalled();
  const std::string platform = quietPlatform(session);
  if (!platform.empty()) qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
}

}  // namespace tallyfern
