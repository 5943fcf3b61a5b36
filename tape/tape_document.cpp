/*
 * Remembers the tape's last file and derives from it what the save and open dialogs start with,
 * falling back on the given documents folder while no file is known.
 */
#include "tape/tape_document.h"

#include <utility>

#include "tape/tape_file.h"

namespace tallyfern {

// Changes noted before this call stop counting, so it belongs after the tape's text is in place.
void TapeDocument::savedOrOpened(std::filesystem::path file) {
  file_ = std::move(file);
  changed_ = false;
}

std::filesystem::path TapeDocument::proposedSaveFile(std::chrono::year_month_day today,
                                                     const std::filesystem::path& documents) const {
  if (file_) return *file_;
  return documents / proposedTapeFileName(today);
}

std::filesystem::path TapeDocument::openFolder(const std::filesystem::path& documents) const {
  if (file_) return file_->parent_path();
  return documents;
}

}  // namespace tallyfern
