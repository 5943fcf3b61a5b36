/*
 * Sorts the added controls by tab index and links each to the next.
 */
#include "ui/layout/tab_order.h"

#include <algorithm>

namespace tallyfern {

void TabOrder::apply() {
  // Stable, so controls with equal indexes keep the order in which they were added.
  std::stable_sort(controls_.begin(), controls_.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 1; i < controls_.size(); ++i) {
    QWidget::setTabOrder(controls_[i - 1].second, controls_[i].second);
  }
}

}  // namespace tallyfern
