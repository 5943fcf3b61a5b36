#pragma once

#include <QObject>
#include <functional>

#include "windows/main_window_keys.h"

class QKeyEvent;
class QWidget;

namespace tallyfern {

// The key of a key event, told by the character it typed: Shift, which some
// layouts need for a digit, changes nothing, and the numeric keypad types
// what the main rows do.
TypedKey typedKeyOf(const QKeyEvent& event);

// Runs the command of each key typed into a watched control that the keypad
// knows, at once and one for each key, however fast they come; any other key
// the control keeps. The main window watches its focus sink and its push
// buttons, none of which takes text, so the tape and the memory list keep
// their own keys.
class TypedKeys final : public QObject {
 public:
  using Runner = std::function<void(const KeyCommand&)>;
  TypedKeys(Runner run, QObject* parent);

  void watch(QWidget& control);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Runner run_;
};

}  // namespace tallyfern
