#pragma once

namespace tallyfern {

// Tallyfern looks the same on every desktop: the Fusion style with the
// classic light colours (light grey windows, black captions, white boxes),
// set together for the whole application, so every window, menu and message
// draws in colours its style was made for, whatever style or colours the
// desktop imposes.
void pinClassicLook();

}  // namespace tallyfern
