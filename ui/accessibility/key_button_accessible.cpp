/*
 * Wraps the interface Qt makes for a key button, so that the button's typed key is reported as its
 * accelerator and as the key binding of its press action. The factory first asks Qt for its own
 * interface, a request that comes back to this factory; the inner call answers null, which lets Qt
 * go on to its own.
 */
#include "ui/accessibility/key_button_accessible.h"

#include <QAccessibleActionInterface>

#include "ui/accessibility/stand_in_accessible.h"
#include "ui/widgets/key_button.h"

namespace tallyfern {
namespace {

class KeyButtonAccessible final : public StandInAccessible, public QAccessibleActionInterface {
 public:
  KeyButtonAccessible(QAccessibleInterface* qts, const KeyButton& button)
      : StandInAccessible(qts), button_(button) {}

  QString text(QAccessible::Text t) const override {
    if (button_.typedKey().isEmpty()) return qts().text(t);
    if (t == QAccessible::Accelerator) return button_.typedKey();
    // Qt's answer would fall back to the tooltip when no description is set; this one stays empty
    // then.
    if (t == QAccessible::Description) return button_.accessibleDescription();
    return qts().text(t);
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    // Answered before the base class, which would hand out Qt's action interface and so bypass the
    // key binding given below.
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return StandInAccessible::interface_cast(type);
  }

  QStringList actionNames() const override { return qtsActions()->actionNames(); }
  void doAction(const QString& name) override { qtsActions()->doAction(name); }
  QStringList keyBindingsForAction(const QString& name) const override {
    if (name != pressAction() || button_.typedKey().isEmpty())
      return qtsActions()->keyBindingsForAction(name);
    return {button_.typedKey()};
  }

 private:
  QAccessibleActionInterface* qtsActions() const { return qts().actionInterface(); }

  const KeyButton& button_;
};

// Every key button has this interface, since Qt may ask for it (as its name
// is set) before its key is: the key is read as it is asked for.
QAccessibleInterface* keyButtonInterface(const QString& /*className*/, QObject* object) {
  if (makingQtsOwnInterface()) return nullptr;
  auto* button = qobject_cast<KeyButton*>(object);
  if (!button) return nullptr;
  QAccessibleInterface* qts = qtsOwnInterface(object);
  return qts && qts->actionInterface() ? new KeyButtonAccessible(qts, *button) : nullptr;
}

}  // namespace

void installKeyButtonAccessibility() {
  static const bool installed = (QAccessible::installFactory(keyButtonInterface), true);
  Q_UNUSED(installed);
}

}  // namespace tallyfern
