#pragma once

#include <QObject>
#include <QString>

#include "tape/tape_file_reader.h"

class QAction;
class QWidget;

namespace tallyfern {

class Announcer;
class TapeOutput;
class TapeView;

// Open Tape: a file's text takes the tape's place, within the tape's
// bounds, after asking to save the tape's changes. A file that is not text
// or cannot be read is refused and the tape kept. The calculator, the
// display and the memory list are left as they are.
class TapeOpening final : public QObject {
  Q_OBJECT

 public:
  TapeOpening(TapeView& tape, Announcer& announcer, QWidget& window, TapeOutput& output);

  void open();

  QAction* action() const { return action_; }
  static QString title();

 private:
  // Whether the tape's text may go: saved, unchanged or discarded.
  bool mayReplaceTape();
  void refuse(const QString& shownName, const TapeFileProblem& problem);
  void tellWhatWasLeftOut(const QString& shownName, const ReadTape& read);

  TapeView& tape_;
  Announcer& announcer_;
  QWidget& window_;
  TapeOutput& output_;
  QAction* action_;
};

}  // namespace tallyfern
