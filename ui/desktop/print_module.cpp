/*
 * Finds the print module's entry point on first use and keeps it.
 */
#include "ui/desktop/print_module.h"

#include <QCoreApplication>
#include <QDir>

namespace tallyfern {

QString PrintModule::defaultFolder() {
  return QDir(QCoreApplication::applicationDirPath())
      .filePath(QStringLiteral(TALLYFERN_MODULE_FOLDER_FROM_PROGRAM));
}

PrintTapeEntry PrintModule::entry() {
  // Once resolved, a later lookIn changes nothing; after a failure the pointer stays null and the
  // next call tries again.
  if (entry_) return entry_;
  library_.setFileName(QDir(folder_.isEmpty() ? defaultFolder() : folder_)
                           .filePath(QStringLiteral(TALLYFERN_PRINT_MODULE_NAME)));
  entry_ = reinterpret_cast<PrintTapeEntry>(library_.resolve(kPrintTapeEntry));
  return entry_;
}

}  // namespace tallyfern
