#pragma once

#include <QObject>

class QTextDocument;

namespace tallyfern {

// Holds a text document to a longest line and a largest size, whatever
// changes it: typing, paste, drop, the program's own appends, and the
// text and editable-text interfaces through which assistive tools write.
// It acts as the document reports a change, before any view lays it out, so
// an oversized text is never laid out or painted. A line cut down keeps its
// last characters (the tape is right-aligned: those are the ones it shows);
// a document grown too large loses its oldest lines, as an adding machine's
// paper roll is torn off at the top. (The tape keeps no undo history: a
// document with a maximum block count has none.)
class TapeBounds final : public QObject {
  Q_OBJECT

 public:
  // In UTF-16 units, never splitting a surrogate pair.
  TapeBounds(qsizetype longestLine, qsizetype mostCharacters, QTextDocument* document);

 private:
  void holdChange(int position, int added);
  void cutLongLines(int from, int to);
  void dropOldestLines();

  qsizetype longestLine_;
  qsizetype mostCharacters_;
  QTextDocument* document_;
  bool cutting_ = false;
};

}  // namespace tallyfern
