#include "ui/system_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tallyfern {

std::string SystemClipboard::text() const {
  return QGuiApplication::clipboard()->text().toStdString();
}

// Only the start is converted to UTF-8: Qt has already decoded the whole text.
std::string SystemClipboard::textStart(std::size_t characters) const {
  const QString text = QGuiApplication::clipboard()->text();
  qsizetype end = 0;
  for (std::size_t started = 0; end < text.size(); ++end) {
    if (!text[end].isLowSurrogate() && started++ == characters) break;
  }
  const QByteArray start = QStringView(text).first(end).toUtf8();
  return std::string(start.constData(), static_cast<std::size_t>(start.size()));
}

void SystemClipboard::setText(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

}  // namespace tallyfern
