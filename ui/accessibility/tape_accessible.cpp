/*
 * Presents a TapeView to assistive tools as an editable, multi-line text. One object holds both
 * the text reader and the editor and hands out pointers to them through interface_cast, so those
 * pointers are good only as long as it lives. The factory, installed once, makes such an object
 * for a TapeView and answers null for other objects.
 */
#include "ui/accessibility/tape_accessible.h"

#include <QAccessibleWidget>

#include "ui/accessibility/tape_edits.h"
#include "ui/accessibility/tape_text.h"
#include "ui/widgets/tape_view.h"

namespace tallyfern {
namespace {

class TapeAccessible final : public QAccessibleWidget {
 public:
  explicit TapeAccessible(TapeView* tape)
      : QAccessibleWidget(tape, QAccessible::EditableText), text_(tape), edits_(tape, text_) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(&text_);
    if (type == QAccessible::EditableTextInterface) {
      return static_cast<QAccessibleEditableTextInterface*>(&edits_);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    // Read at each query, so a change of read-only mode shows at once. The cast holds because the
    // constructor takes only a TapeView.
    state.editable = !static_cast<TapeView*>(widget())->isReadOnly();
    state.multiLine = true;
    return state;
  }

  // The tape is read through its text, not as one value.
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return QString();
    return QAccessibleWidget::text(t);
  }

  void setText(QAccessible::Text t, const QString& text) override {
    // Setting the value replaces the whole tape, although reading it gives an empty string.
    if (t == QAccessible::Value) {
      edits_.setWholeText(text);
    } else {
      QAccessibleWidget::setText(t, text);
    }
  }

 private:
  // Declared before edits_, which keeps a reference to it: members are built in this order and
  // destroyed in reverse.
  TapeText text_;
  TapeEdits edits_;
};

QAccessibleInterface* tapeInterface(const QString& /*className*/, QObject* object) {
  if (auto* tape = qobject_cast<TapeView*>(object)) return new TapeAccessible(tape);
  return nullptr;
}

}  // namespace

void installTapeAccessibility() {
  static const bool installed = (QAccessible::installFactory(tapeInterface), true);
  Q_UNUSED(installed);
}

}  // namespace tallyfern
