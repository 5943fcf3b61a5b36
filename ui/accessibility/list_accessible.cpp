#include "ui/accessibility/list_accessible.h"

#include "ui/accessibility/stand_in_accessible.h"
#include "ui/widgets/entry_list_view.h"

namespace tallyfern {
namespace {

// Qt's own interface for the list, in all but its help text.
class ListAccessible final : public StandInAccessible {
 public:
  using StandInAccessible::StandInAccessible;

  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Help ? QString() : qts().text(t);
  }
};

QAccessibleInterface* listInterface(const QString& /*className*/, QObject* object) {
  // The query below calls this factory again; without the flag check it would recurse without end.
  if (makingQtsOwnInterface() || !qobject_cast<EntryListView*>(object)) return nullptr;
  QAccessibleInterface* qts = qtsOwnInterface(object);
  return qts ? new ListAccessible(qts) : nullptr;
}

}  // namespace

void installListAccessibility() {
  static const bool installed = (QAccessible::installFactory(listInterface), true);
  Q_UNUSED(installed);
}

}  // namespace tallyfern
