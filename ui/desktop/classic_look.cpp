#include "ui/desktop/classic_look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <QStyle>

namespace tallyfern {
namespace {

QPalette classicPalette(QPalette colours) {
  const QColor lightGrey(192, 192, 192);
  for (const auto group : {QPalette::Active, QPalette::Inactive}) {
    colours.setColor(group, QPalette::Window, lightGrey);
    colours.setColor(group, QPalette::WindowText, Qt::black);
    colours.setColor(group, QPalette::Button, QColor(224, 224, 224));
    colours.setColor(group, QPalette::ButtonText, Qt::black);
    colours.setColor(group, QPalette::Base, Qt::white);
    colours.setColor(group, QPalette::Text, Qt::black);
  }
  colours.setColor(QPalette::Disabled, QPalette::Window, lightGrey);
  // Where Qt draws the title bars itself (on Wayland), an inactive window's
  // title and buttons take the disabled text colour on the window colour:
  // a dark grey, still clearly readable there, tells them from the active.
  colours.setColor(QPalette::Disabled, QPalette::WindowText, QColor(64, 64, 64));
  return colours;
}

}  // namespace

QFont classicFont(QFont font) {
  font.setPointSize(8);
  return font;
}

void pinClassicLook() {
  const QStyle* fusion = QApplication::setStyle(QStringLiteral("Fusion"));
  QApplication::setPalette(classicPalette(fusion->standardPalette()));
  // Setting the application's font forgets the fonts kept for classes, the menus' among them;
  // where the desktop names no font for menus, they take its general font.
  QFont menuFont = QApplication::font("QMenu");
  if (menuFont.isCopyOf(QApplication::font()))
    menuFont = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  QApplication::setFont(classicFont(QApplication::font()));
  QApplication::setFont(menuFont, "QMenu");
}

}  // namespace tallyfern
