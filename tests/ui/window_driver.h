#pragma once

#include <QApplication>
#include <QHash>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "ui/display_label.h"
#include "ui/main_window.h"

// Drives a real main window the way a user does: clicks buttons by name or
// keypad caption, and reads back the display, the tape, the memory list and
// which control holds the focus.
class WindowDriver {
 public:
  WindowDriver() : window_(std::make_unique<tallyfern::MainWindow>()) {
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
  QListWidget* memoryList() const { return window_->findChild<QListWidget*>("List1"); }

  QStringList memoryEntries() const {
    QStringList entries;
    for (int i = 0; i < memoryList()->count(); ++i) entries << memoryList()->item(i)->text();
    return entries;
  }

  static QString focused() {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
  }

 private:
  std::unique_ptr<tallyfern::MainWindow> window_;
};
