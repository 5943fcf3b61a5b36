/*
 * Turns key presses in the watched controls into keypad commands. The event filter sees a press
 * before the control does, reduces it to a TypedKey, looks up its command and either runs it and
 * swallows the event or lets the control have it.
 */
#include "ui/windows/typed_keys.h"

#include <QKeyEvent>
#include <QWidget>
#include <utility>

namespace tallyfern {
namespace {

NamedKey namedKeyOf(int key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return NamedKey::Enter;
    case Qt::Key_Backspace:
      return NamedKey::Backspace;
    case Qt::Key_Escape:
      return NamedKey::Escape;
    case Qt::Key_Delete:
      return NamedKey::Delete;
    case Qt::Key_F9:
      return NamedKey::F9;
    default:
      return NamedKey::None;
  }
}

}  // namespace

TypedKey typedKeyOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers held = event.modifiers();
  TypedKey key;
  key.control = held.testFlag(Qt::ControlModifier);
  // The Meta key counts as Alt.
  key.alt = held.testFlag(Qt::AltModifier) || held.testFlag(Qt::MetaModifier);
  key.keypad = held.testFlag(Qt::KeypadModifier);
  key.named = namedKeyOf(event.key());
  // Named keys leave before the text is read, since Enter, Backspace and Escape also type control
  // characters.
  if (key.named != NamedKey::None) return key;
  // With Ctrl a letter types a control character: the key tells the letter.
  if (key.control) {
    // Ctrl+C becomes 'c', as Key_C lies 2 above Key_A, whether or not Shift is held.
    if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
      key.character = static_cast<char32_t>(U'a' + (event.key() - Qt::Key_A));
    return key;
  }
  const QList<uint> typed = event.text().toUcs4();
  // Counted in code points, so a character outside the basic plane, two UTF-16 units, is still
  // one. A press that types nothing leaves the character unset.
  if (typed.size() == 1) key.character = typed.front();
  return key;
}

TypedKeys::TypedKeys(Runner run, QObject* parent) : QObject(parent), run_(std::move(run)) {}

void TypedKeys::watch(QWidget& control) { control.installEventFilter(this); }

bool TypedKeys::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const KeyCommand key = commandOfKey(typedKeyOf(*static_cast<QKeyEvent*>(event)));
  if (!key.command) return false;
  event->accept();
  run_(key);
  return true;
}

}  // namespace tallyfern
