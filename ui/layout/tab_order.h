#pragma once

#include <QWidget>
#include <utility>
#include <vector>

namespace tallyfern {

// The Tab key visits a window's controls in the order of their tab indexes.
// Each control is added with its index as it is made; apply() then chains them,
// from the lowest index up. Controls never added are left out of the chain.
class TabOrder {
 public:
  void add(QWidget* control, int tabIndex) { controls_.emplace_back(tabIndex, control); }
  void apply();

 private:
  std::vector<std::pair<int, QWidget*>> controls_;
};

}  // namespace tallyfern
