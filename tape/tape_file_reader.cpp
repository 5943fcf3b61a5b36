#include "tape/tape_file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <system_error>
#include <vector>

namespace tallyfern {
namespace {

TapeFileProblem cannotRead(int error) {
  return {TapeFileProblem::Kind::CannotRead, std::generic_category().message(error), {}};
}

// Closes the file however the reading ends.
class OpenFile {
 public:
  explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
  ~OpenFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int descriptor() const { return descriptor_; }

 private:
  int descriptor_;
};

// Gives `reader` the file's bytes from `offset`, at most `most` of them;
// the system's error, or 0.
int feed(int file, std::uint64_t offset, std::size_t most, TapeTextReader& reader) {
  std::vector<char> buffer(64 * 1024);
  while (most > 0) {
    const ssize_t got =
        ::pread(file, buffer.data(), std::min(buffer.size(), most), static_cast<off_t>(offset));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) break;
    const auto bytes = static_cast<std::size_t>(got);
    if (!reader.take({buffer.data(), bytes})) break;
    offset += bytes;
    most -= bytes;
  }
  return 0;
}

// Checks the start of a file whose end alone is read.
std::variant<std::monostate, TapeFileProblem> checkStart(int file, const TapeLimits& limits) {
  TapeTextReader start(limits);
  if (const int error = feed(file, 0, kBytesLookedAtFirst, start)) return cannotRead(error);
  auto read = start.finish(/*endIsCut=*/true);
  if (auto* notText = std::get_if<NotText>(&read))
    return TapeFileProblem{TapeFileProblem::Kind::NotText, {}, *notText};
  return std::monostate{};
}

}  // namespace

std::size_t bytesReadForTape(const TapeLimits& limits) { return 3 * (limits.mostCharacters + 1); }

std::variant<ReadTape, TapeFileProblem> readTapeFile(const std::string& path,
                                                     const TapeLimits& limits) {
  // Looked at before it is opened: opening a pipe waits for its writer, and
  // opening a device may act on it.
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return cannotRead(errno);
  if (S_ISDIR(status.st_mode)) return cannotRead(EISDIR);
  if (!S_ISREG(status.st_mode)) return TapeFileProblem{TapeFileProblem::Kind::NotAFile, {}, {}};

  const OpenFile file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (file.descriptor() < 0) return cannotRead(errno);
  // It may have been replaced since.
  if (::fstat(file.descriptor(), &status) != 0) return cannotRead(errno);
  if (!S_ISREG(status.st_mode)) return TapeFileProblem{TapeFileProblem::Kind::NotAFile, {}, {}};

  const auto size = static_cast<std::uint64_t>(status.st_size);
  const std::size_t window = bytesReadForTape(limits);
  std::uint64_t from = 0;
  if (size > window) {
    auto start = checkStart(file.descriptor(), limits);
    if (auto* problem = std::get_if<TapeFileProblem>(&start)) return *problem;
    from = size - window;
  }
  TapeTextReader reader(
      limits, from == 0 ? TapeTextReader::From::Start : TapeTextReader::From::Within, from);
  if (const int error = feed(file.descriptor(), from, window, reader)) return cannotRead(error);
  auto read = reader.finish();
  if (auto* notText = std::get_if<NotText>(&read))
    return TapeFileProblem{TapeFileProblem::Kind::NotText, {}, *notText};
  return std::get<ReadTape>(std::move(read));
}

}  // namespace tallyfern
