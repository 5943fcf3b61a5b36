#include "ui/layout/tab_order.h"

#include <QVariant>
#include <algorithm>
#include <utility>
#include <vector>

namespace tallyfern {

void orderTabsByIndex(QWidget& window, Qt::FindChildOptions where) {
  std::vector<std::pair<int, QWidget*>> order;
  for (QWidget* child : window.findChildren<QWidget*>(QString(), where)) {
    const QVariant tabIndex = child->property("tabIndex");
    if (tabIndex.isValid()) order.emplace_back(tabIndex.toInt(), child);
  }
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 1; i < order.size(); ++i) {
    QWidget::setTabOrder(order[i - 1].second, order[i].second);
  }
}

}  // namespace tallyfern
