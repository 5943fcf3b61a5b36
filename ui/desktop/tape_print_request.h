#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace tallyfern {

// What the program asks of the print module (print/), which it loads the
// first time the tape is printed, and what the module answers. Both are built
// together from these sources against one Qt.
struct TapePrintRequest {
  QStringList lines;          // the tape's lines, in order
  QWidget* parent = nullptr;  // the print dialog's parent
  // A PDF file to print to without asking; empty, the system's print dialog asks for a printer.
  QString pdfFile;
};

struct TapePrintResult {
  enum class Outcome { Printed, Cancelled, Failed };
  Outcome outcome = Outcome::Failed;
  int pages = 0;
  QString reason;  // why it failed
};

// The module's one entry point, looked up by this name.
inline constexpr char kPrintTapeEntry[] = "tallyfernPrintTape";
using PrintTapeEntry = void (*)(const TapePrintRequest* request, TapePrintResult* result);

}  // namespace tallyfern
