#pragma once

#include <QAccessible>

namespace tallyfern {

// Qt's own interface for an object, standing in its place with some of its
// answers changed: every question comes here first, and what a subclass
// does not answer itself, Qt's interface answers.
class StandInAccessible : public QAccessibleInterface {
 public:
  explicit StandInAccessible(QAccessibleInterface* qts) : qts_(qts) {}
  // Qt's goes with this one, when the object does.
  ~StandInAccessible() override;
  StandInAccessible(const StandInAccessible&) = delete;
  StandInAccessible& operator=(const StandInAccessible&) = delete;

  QString text(QAccessible::Text t) const override { return qts_->text(t); }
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

 protected:
  QAccessibleInterface& qts() const { return *qts_; }

 private:
  QAccessibleInterface* qts_;
};

// Qt's own interface for the object, asked for by a factory that makes a
// stand-in: while Qt makes it, every stand-in factory stands aside (nullptr
// then, as also when Qt has none).
QAccessibleInterface* qtsOwnInterface(QObject* object);

// Whether a stand-in factory is asking Qt for its own interface, so the
// factory that is asked again answers nothing.
bool makingQtsOwnInterface();

}  // namespace tallyfern
