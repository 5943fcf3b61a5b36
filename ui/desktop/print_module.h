#pragma once

#include <QLibrary>
#include <QString>
#include <utility>

#include "ui/desktop/tape_print_request.h"

namespace tallyfern {

// The print module: Qt's print support, and through it the system's printing
// system, loaded the first time the tape is printed, never at start. It lies
// in the program's private library folder, found from the program's own
// place, in the build tree as where installed.
class PrintModule {
 public:
  // The folder the program looks in, unless told another.
  static QString defaultFolder();

  // Before the first entry(): another folder to look in.
  void lookIn(QString folder) { folder_ = std::move(folder); }

  // The module's entry, loading it first; null, with errorString(), if it cannot be loaded.
  PrintTapeEntry entry();
  QString errorString() const { return library_.errorString(); }

 private:
  QString folder_;  // empty: the default folder
  QLibrary library_;
  PrintTapeEntry entry_ = nullptr;
};

}  // namespace tallyfern
