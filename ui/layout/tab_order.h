#pragma once

#include <QWidget>

namespace tallyfern {

// The Tab key visits the window's controls in the order of their "tabIndex"
// properties; controls without one are left out.
void orderTabsByIndex(QWidget& window, Qt::FindChildOptions where = Qt::FindChildrenRecursively);

}  // namespace tallyfern
