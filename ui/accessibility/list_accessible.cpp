#include "ui/accessibility/list_accessible.h"

#include <QAccessible>

#include "ui/widgets/entry_list_view.h"

namespace tallyfern {
namespace {

// Qt's own interface for the list, in all but its help text. Qt makes that
// interface and keeps it with its other ones; this one stands in its place
// for the list, so every question about the list comes here first.
class ListAccessible final : public QAccessibleInterface {
 public:
  explicit ListAccessible(QAccessibleInterface* qts) : qts_(qts) {}
  // Qt's goes with this one, when the list does.
  ~ListAccessible() override {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(qts_));
  }
  ListAccessible(const ListAccessible&) = delete;
  ListAccessible& operator=(const ListAccessible&) = delete;

  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Help ? QString() : qts_->text(t);
  }

  bool isValid() const override { return qts_->isValid(); }
  QObject* object() const override { return qts_->object(); }
  QWindow* window() const override { return qts_->window(); }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    return qts_->relations(match);
  }
  QAccessibleInterface* focusChild() const override { return qts_->focusChild(); }
  QAccessibleInterface* childAt(int x, int y) const override { return qts_->childAt(x, y); }
  QAccessibleInterface* parent() const override { return qts_->parent(); }
  QAccessibleInterface* child(int index) const override { return qts_->child(index); }
  int childCount() const override { return qts_->childCount(); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return qts_->indexOfChild(child);
  }
  void setText(QAccessible::Text t, const QString& text) override { qts_->setText(t, text); }
  QRect rect() const override { return qts_->rect(); }
  QAccessible::Role role() const override { return qts_->role(); }
  QAccessible::State state() const override { return qts_->state(); }
  QColor foregroundColor() const override { return qts_->foregroundColor(); }
  QColor backgroundColor() const override { return qts_->backgroundColor(); }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return qts_->interface_cast(type);
  }

 private:
  QAccessibleInterface* qts_;
};

// While Qt makes its own interface for a list, this factory stands aside.
bool makingQtsOwn = false;

QAccessibleInterface* listInterface(const QString& /*className*/, QObject* object) {
  if (makingQtsOwn || !qobject_cast<EntryListView*>(object)) return nullptr;
  makingQtsOwn = true;
  QAccessibleInterface* qts = QAccessible::queryAccessibleInterface(object);
  makingQtsOwn = false;
  return qts ? new ListAccessible(qts) : nullptr;
}

}  // namespace

void installListAccessibility() {
  static const bool installed = (QAccessible::installFactory(listInterface), true);
  Q_UNUSED(installed);
}

}  // namespace tallyfern
