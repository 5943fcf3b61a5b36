#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

namespace tallyfern {

// The tape as a document: the file it was last saved to or opened from,
// and whether its text changed since.
class TapeDocument {
 public:
  void noteChange() { changed_ = true; }
  void savedOrOpened(std::filesystem::path file);

  bool changedSinceSavedOrOpened() const { return changed_; }
  const std::optional<std::filesystem::path>& file() const { return file_; }

  // The file Save As proposes: the last saved or opened, else one named
  // after `today` in `documents`.
  std::filesystem::path proposedSaveFile(std::chrono::year_month_day today,
                                         const std::filesystem::path& documents) const;
  // The folder Open starts in: that of the last file saved or opened, else `documents`.
  std::filesystem::path openFolder(const std::filesystem::path& documents) const;

 private:
  std::optional<std::filesystem::path> file_;
  bool changed_ = false;
};

}  // namespace tallyfern
