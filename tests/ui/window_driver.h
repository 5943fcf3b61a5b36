#pragma once

#include <QApplication>
#include <QHash>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "tape/tape.h"
#include "ui/desktop/classic_look.h"
#include "ui/widgets/display_label.h"
#include "ui/widgets/entry_list_view.h"
#include "ui/windows/main_window.h"
#include "ui/windows/main_window_layout.h"

// The rule the tape draws under a calculation.
inline QString tapeRule() {
  return QString::fromUtf8(tallyfern::kSeparatorLine.data(),
                           static_cast<qsizetype>(tallyfern::kSeparatorLine.size()));
}

// Drives a real main window the way a user does: clicks buttons by the role
// of their commands, and reads back the display, the tape, the memory list and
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
  const tallyfern::MainWindowCommands& commands() const { return window_->commands(); }

  QPushButton* button(const QString& name) const {
    auto* found = window_->findChild<QPushButton*>(name);
    if (!found) qFatal("no button %s", qPrintable(name));
    return found;
  }

  // Clicks the buttons of the commands named by role, separated by blanks:
  // "1 2 plus 3 equals".
  void click(const QString& roles) {
    for (const QString& role : roles.split(' ', Qt::SkipEmptyParts)) {
      const QString name = tallyfern::buttonRunning(role.toStdString());
      if (name.isEmpty()) qFatal("no command %s", qPrintable(role));
      QTest::mouseClick(button(name), Qt::LeftButton);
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
    click("1 add 2 add graph char factor");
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
