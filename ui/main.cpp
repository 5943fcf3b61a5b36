#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "ui/main_window.h"

namespace {

// The pencil, with a version drawn for 16 pixels that stays sharp there.
QIcon applicationIcon() {
  QIcon icon(QStringLiteral(":/icons/tallyfern.svg"));
  QPixmap small(16, 16);
  small.fill(Qt::transparent);
  QPainter painter(&small);
  QSvgRenderer(QStringLiteral(":/icons/tallyfern-16.svg")).render(&painter);
  painter.end();
  icon.addPixmap(small);
  return icon;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tallyfern"));
  QApplication::setDesktopFileName(QStringLiteral("tallyfern"));
  QApplication::setWindowIcon(applicationIcon());

  tallyfern::MainWindow window;
  window.show();
  return QApplication::exec();
}
