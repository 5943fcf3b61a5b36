#pragma once

#include <QApplication>
#include <QHash>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "ui/classic_look.h"
#include "ui/display_label.h"
#include "ui/entry_list_view.h"
#include "ui/main_window.h"

// Drives a real main window the way a user does: clicks buttons by name or
// keypad caption, and reads back the display, the tape, the memory list and
// which control holds the focus. The window has the look the program pins.
class WindowDriver {
 public:
  WindowDriver() {
    tallyfern::pinClassicLook();
    window_ = std::make_unique<tallyfern::MainWindow>();
    window_->show();
    window_->activateWindow();
  }

  bool ready() { return QTest::qWaitForWindowActive(window_.get()); }

  tallyfern::MainWindow& window() { return *window_; }

  QPushButton* button(const QString& name) const {
    auto* found = window_->findChild<QPushButton*>(name);
    if (!found) qFatal("no button %s", qPrintable(name));
    return found;
  }

  // Clicks buttons named by object name or keypad caption, separated by blanks.
  void click(const QString& names) {
    static const QHash<QString, QString> byCaption = {
        {".", "number(10)"},   {"+/-", "number(11)"}, {"/", "number(12)"},   {"*", "number(13)"},
        {"-", "number(14)"},   {"+", "number(15)"},   {"x^y", "number(16)"}, {"y~x", "number(17)"},
        {"AND", "number(18)"}, {"OR", "number(19)"},  {"MOD", "number(20)"}, {"=", "equal"},
        {"<-", "back"}};
    for (const QString& name : names.split(' ', Qt::SkipEmptyParts)) {
      QString object = byCaption.value(name, name);
      if (name.size() == 1 && name[0].isDigit()) object = QStringLiteral("number(%1)").arg(name);
      QTest::mouseClick(button(object), Qt::LeftButton);
    }
  }

  tallyfern::DisplayLabel* displayLabel() const {
    return window_->findChild<tallyfern::DisplayLabel*>("Label1");
  }
  QString display() const { return QString::fromStdString(displayLabel()->text()); }
  QString tape() const { return window_->findChild<QPlainTextEdit*>("Text1")->toPlainText(); }
  tallyfern::EntryListView* memoryList() const {
    return window_->findChild<tallyfern::EntryListView*>("List1");
  }

  // The entries as the list box shows them.
  QStringList memoryEntries() const {
    QStringList entries;
    const QAbstractItemModel* model = memoryList()->model();
    for (int row = 0; row < model->rowCount(); ++row)
      entries << model->index(row, 0).data().toString();
    return entries;
  }

  // The row the list box shows selected, or -1.
  int shownSelection() const {
    const QModelIndexList selected = memoryList()->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.front().row();
  }

  // Double-clicks the entry at row, as a user does.
  void doubleClickEntry(int row) {
    tallyfern::EntryListView* list = memoryList();
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    const QPoint at = list->visualRect(index).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
  }

  // Opens the graph window (of two entries), then the character codes and
  // factoring windows: every window of the program, the main window first.
  QList<QWidget*> openEveryWindow() {
    click("1 btnAdd 2 btnAdd Command4 btnChar Command8");
    QList<QWidget*> windows = {window_.get()};
    for (const char* name : {"frmGraphTemp", "frmChar", "frmFactor"}) {
      for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other->objectName() == QLatin1String(name) && other->isVisible()) windows << other;
      }
    }
    for (QWidget* window : windows) {
      if (!QTest::qWaitForWindowExposed(window))
        qFatal("%s never shows", qPrintable(window->objectName()));
    }
    return windows;
  }

  // A window of the program by its name ("frmChar", "frmFactor"): the tool
  // windows are windows of their own, not children of the main window. The
  // one shown, if any, since a window closed through its frame may linger
  // until its deletion.
  template <typename Window = QWidget>
  static Window* toolWindow(const char* name) {
    Window* found = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* named = qobject_cast<Window*>(window);
      if (!named || window->objectName() != QLatin1String(name)) continue;
      if (window->isVisible()) return named;
      found = named;
    }
    return found;
  }

  static QString focused() {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
  }

 private:
  std::unique_ptr<tallyfern::MainWindow> window_;
};
