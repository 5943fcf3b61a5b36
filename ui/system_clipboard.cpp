#include "ui/system_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tallyfern {

std::string SystemClipboard::text() const {
  return QGuiApplication::clipboard()->text().toStdString();
}

void SystemClipboard::setText(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

}  // namespace tallyfern
