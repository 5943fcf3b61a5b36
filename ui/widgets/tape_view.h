#pragma once

#include <QList>
#include <QPlainTextEdit>
#include <string>

#include "tape/tape.h"
#include "tape/tape_text_reader.h"

namespace tallyfern {

// The paper tape: a right-aligned text box the program appends lines to
// and the user may also edit. It keeps the most recent kMaximumLines lines,
// and at most kMostCharacters characters.
class TapeView final : public QPlainTextEdit, public Tape {
  Q_OBJECT

 public:
  static constexpr int kMaximumLines = 200'000;

  // The box lays out, shapes and paints a line whole whenever it changes or
  // shows, so a line of megabytes would stall every command while it is on
  // screen. No line, however it was written, is longer than this: a longer
  // one keeps its last kLongestLine characters (UTF-16 units). The tape is
  // right-aligned, so those are the ones it shows, and this is far more than
  // anyone scrolls through in a box a few centimetres wide.
  static constexpr qsizetype kLongestLine = 10'000;

  // The most the tape holds (UTF-16 units, line breaks included); beyond it
  // the oldest lines are dropped. Laying out what a paste brings costs about
  // a quarter of a millisecond per thousand characters, so held to this a
  // paste of any size, into a full tape too, answers within about 100 ms
  // (bench/qt_bench_tape_bounds.cpp). It is some ten thousand calculations.
  static constexpr qsizetype kMostCharacters = 300'000;

  // The same bounds, for a text read from a file before it comes in: the
  // last of kMaximumLines blocks is the empty one after the final break.
  static constexpr TapeLimits kLimits{kLongestLine, kMostCharacters, kMaximumLines - 1};

  explicit TapeView(QWidget* parent = nullptr);

  // The part of a text the tape would keep of it: its last kMostCharacters
  // characters, each line cut to its last kLongestLine. The tape's bounds
  // hold on every change anyway; cutting a text before it goes in spares
  // the box from taking in megabytes it would drop at once (a text box
  // takes in some 300,000 lines a second).
  static QString withinBounds(QStringView text);

  void MyPrint(std::string_view txt) override;

  // The tape's text as it stands, in UTF-8 with a CR LF at each line break
  // the box shows (a paragraph's end, or a line break typed with Shift+Enter).
  std::string tapeText() const;

  // The tape's text becomes `tapeText` (UTF-8, lines ended by CR LF), with
  // the caret and the view at its end, where the next line goes.
  void replaceText(std::string_view tapeText);

  // Entries the context menu offers after the box's standard ones.
  void addContextActions(const QList<QAction*>& actions) { contextActions_ += actions; }

 protected:
  void insertFromMimeData(const QMimeData* source) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  QList<QAction*> contextActions_;
};

}  // namespace tallyfern
