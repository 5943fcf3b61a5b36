#include "ui/desktop/system_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "core/text.h"
#include "ui/text/qt_text.h"

namespace tallyfern {

std::string SystemClipboard::text() const {
  return QGuiApplication::clipboard()->text().toStdString();
}

// Only the start is converted to UTF-8: Qt has already decoded the whole text.
std::string SystemClipboard::textStart(std::size_t codePoints) const {
  const QString text = QGuiApplication::clipboard()->text();
  const QByteArray start = qtStringOf(text::firstCodePoints(utf16Of(text), codePoints)).toUtf8();
  return std::string(start.constData(), static_cast<std::size_t>(start.size()));
}

void SystemClipboard::setText(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

// While the program owns the clipboard, Qt answers from its own copy.
bool SystemClipboard::holds(const std::string& text) const {
  return QGuiApplication::clipboard()->text() == QString::fromStdString(text);
}

}  // namespace tallyfern
