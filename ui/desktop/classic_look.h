#pragma once

#include <QFont>

namespace tallyfern {

// The windows' font: the desktop's family at the eight points the layout was made for.
QFont classicFont(QFont font);

// Tallyfern looks the same on every desktop: the Fusion style with the
// classic light colours (light grey windows, black captions, white boxes),
// set together for the whole application, so every window, menu and message
// draws in colours its style was made for, whatever style or colours the
// desktop imposes. The classic font is the application's too, so the text
// boxes Qt lays out as they are made measure in it from the start; menus keep
// the desktop's font.
void pinClassicLook();

}  // namespace tallyfern
