/*
 * Finds the first setting, stepping downwards, at which a font passes the caller's test.
 */
#include "ui/layout/font_fitting.h"

namespace tallyfern {

std::optional<QFont> firstFittingFont(QFont font, FontSetting setting, double first, double step,
                                      double floor, const std::function<bool(const QFont&)>& fits) {
  // From 8 by 0.5 with floor 7, it tries 8 and 7.5 but not 7; step must be positive.
  for (double value = first; value > floor; value -= step) {
    setting(font, value);
    if (fits(font)) return font;
  }
  return std::nullopt;
}

}  // namespace tallyfern
