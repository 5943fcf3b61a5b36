#pragma once

#include <QFont>
#include <functional>
#include <optional>

namespace tallyfern {

// One setting of a font (its point size, its stretch...) to try.
using FontSetting = void (*)(QFont& font, double value);

// The font, with the setting stepped down from `first` by `step` while it
// stays above `floor`, at the first value where `fits` holds; nothing when
// none fits.
std::optional<QFont> firstFittingFont(QFont font, FontSetting setting, double first, double step,
                                      double floor, const std::function<bool(const QFont&)>& fits);

}  // namespace tallyfern
