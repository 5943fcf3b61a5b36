#pragma once

#include <QAccessible>

class QWidget;

namespace tallyfern {

// Screen readers meet the widget in this role rather than the one Qt gives
// its class: a window as a frame named by its title, where a plain QWidget
// window would be a nameless filler. Called before anything asks for the
// widget's accessible interface, first thing in a window's constructor.
void setAccessibleRole(QWidget* widget, QAccessible::Role role);

// A window of Tallyfern's, a frame named by its title.
inline void presentAsFrame(QWidget* window) { setAccessibleRole(window, QAccessible::Window); }

}  // namespace tallyfern
