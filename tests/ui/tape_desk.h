#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextCursor>
#include <QtTest>
#include <optional>

#include "ui/accessibility/announcer.h"
#include "ui/widgets/tape_view.h"
#include "ui/windows/tape_output.h"
#include "window_driver.h"

// Answers Open's, Save's and Print's questions as a user would, and keeps
// what the program asked and said.
class AnsweringDialogs final : public tallyfern::TapeOutputDialogs {
 public:
  std::optional<QString> saveFileName(QWidget* /*parent*/, const QString& proposed) override {
    proposed_ = proposed;
    return fileName;
  }
  std::optional<QString> openFileName(QWidget* /*parent*/, const QString& folder) override {
    openFolder = folder;
    ++opensAsked;
    return openFile;
  }
  ChangesAnswer askAboutChanges(QWidget* /*parent*/, const QString& /*title*/,
                                const QString& text) override {
    questions << text;
    return changesAnswer;
  }
  QString printToPdfFile() override { return pdfFile; }
  void tellProblem(QWidget* /*parent*/, const QString& /*title*/, const QString& text) override {
    problems << text;
  }
  void tellNothingToPrint(QWidget* /*parent*/, const QString& /*title*/,
                          const QString& text) override {
    notices << text;
  }
  void tellNotice(QWidget* /*parent*/, const QString& /*title*/, const QString& text) override {
    notices << text;
  }

  std::optional<QString> fileName;  // to save to
  std::optional<QString> openFile;
  ChangesAnswer changesAnswer = ChangesAnswer::Cancel;
  QString pdfFile;
  QString proposed_;
  QString openFolder;
  int opensAsked = 0;
  QStringList questions;
  QStringList problems;
  QStringList notices;
};

// A main window whose Open, Save and Print are answered by `dialogs`,
// printing through the print module of the build tree.
class TapeDesk {
 public:
  TapeDesk() {
    window().tapeOutput().answerDialogsWith(dialogs);
    window().tapeOutput().loadPrintModuleFrom(QStringLiteral(TALLYFERN_PRINT_MODULE_FOLDER));
  }
  bool ready() { return driver.ready(); }
  tallyfern::MainWindow& window() { return driver.window(); }
  tallyfern::TapeView& tape() {
    return *window().findChild<tallyfern::TapeView*>(QStringLiteral("Text1"));
  }
  QString spoken() { return window().findChild<tallyfern::Announcer*>()->lastMessage(); }

  // Writes at the tape's end, as the user's typing or pasting does.
  void writeAtTheEnd(const QString& text) {
    tape().moveCursor(QTextCursor::End);
    tape().insertPlainText(text);
  }
  void pressCtrl(Qt::Key key) { QTest::keyClick(&window(), key, Qt::ControlModifier); }

  WindowDriver driver;
  AnsweringDialogs dialogs;
};

inline QByteArray fileBytes(const QString& name) {
  QFile file(name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeFile(const QString& name, const QByteArray& bytes) {
  QFile file(name);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
