/*
 * Runs readTapeFile on real files: ordinary, huge, forbidden, special and non-text ones. Each test
 * works in a temporary folder of its own, made before it and removed after it. The result is
 * either a tape or a problem; tapeOf and problemOf unpack the side a test expects and record a
 * failure when the other one came back. Sizes are worked out from kTape, so they follow when the
 * limits change.
 */
#include "tape/tape_file_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/as_ordinary_user.h"

namespace tallyfern {
namespace {

namespace fs = std::filesystem;

constexpr TapeLimits kTape{10'000, 300'000, 199'999};

class ReadingTapeFile : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X's in the string itself, so folder_ can be set only after the
    // call.
    std::string pattern = (fs::temp_directory_path() / "tape-files-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    // The overloads taking an error_code do not throw on a file system error, so a failed cleanup
    // does not fail the test. The owner's rights come first because entries can only be removed
    // from a folder its owner may write to and enter.
    std::error_code ignored;
    fs::permissions(folder_, fs::perms::owner_all, ignored);
    fs::remove_all(folder_, ignored);
  }

  std::string write(const std::string& name, const std::string& bytes) {
    const std::string path = (folder_ / name).string();
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before its path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // A file `size` bytes long holding `start` and `end`, the bytes between
  // them zero and never written: a sparse file takes no room on disk.
  std::string writeSparse(const std::string& name, std::uint64_t size, const std::string& start,
                          const std::string& end) {
    const std::string path = write(name, start);
    fs::resize_file(path, size);
    // Opened for reading and writing, since opening for writing alone would empty the file and
    // lose both its start and its size.
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    // Placed so that the last byte of `end` is the last byte of the file; `size` must therefore be
    // at least as large as `end`.
    file.seekp(static_cast<std::streamoff>(size - end.size()));
    file << end;
    return path;
  }

  fs::path folder_;
};

std::string described(const TapeFileProblem& problem) {
  return "problem " + std::to_string(static_cast<int>(problem.kind)) + " " + problem.reason +
         " at " + std::to_string(problem.notText.offset);
}

TapeFileProblem problemOf(const std::variant<ReadTape, TapeFileProblem>& read) {
  // A failed EXPECT does not leave the function, so a default problem is returned and the caller's
  // own checks still run instead of std::get throwing.
  EXPECT_TRUE(std::holds_alternative<TapeFileProblem>(read));
  return std::holds_alternative<TapeFileProblem>(read) ? std::get<TapeFileProblem>(read)
                                                       : TapeFileProblem{};
}

ReadTape tapeOf(const std::variant<ReadTape, TapeFileProblem>& read) {
  if (const auto* problem = std::get_if<TapeFileProblem>(&read)) {
    ADD_FAILURE() << described(*problem);
    return {};
  }
  return std::get<ReadTape>(read);
}

TEST_F(ReadingTapeFile, ReadsASavedTape) {
  const ReadTape read = tapeOf(readTapeFile(write("tape.txt", "12 + 3\n15\n"), kTape));
  EXPECT_EQ(read.text, "12 + 3\r\n15\r\n");
  EXPECT_EQ(read.lines, 2u);
}

TEST_F(ReadingTapeFile, SaysWhyAFileCannotBeRead) {
  const TapeFileProblem folder = problemOf(readTapeFile(folder_.string(), kTape));
  EXPECT_EQ(folder.kind, TapeFileProblem::Kind::CannotRead);
  EXPECT_EQ(folder.reason, "Is a directory");

  const TapeFileProblem gone = problemOf(readTapeFile((folder_ / "gone.txt").string(), kTape));
  EXPECT_EQ(gone.reason, "No such file or directory");

  const std::string closed = write("closed.txt", "1\n");
  fs::permissions(closed, fs::perms::none);
  // Permission bits do not hold root back, so under root the file would be read in spite of its
  // mode. The object ends with the test body, before TearDown removes the folder.
  const AsOrdinaryUser user;
  EXPECT_EQ(problemOf(readTapeFile(closed, kTape)).reason, "Permission denied");
}

// A pipe or a device is never opened: a pipe without a writer would wait for
// one, /dev/zero never ends.
TEST_F(ReadingTapeFile, RefusesPipesAndDevices) {
  const std::string pipe = (folder_ / "pipe").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  for (const std::string& path : {pipe, std::string("/dev/zero"), std::string("/dev/null")})
    EXPECT_EQ(problemOf(readTapeFile(path, kTape)).kind, TapeFileProblem::Kind::NotAFile) << path;
}

TEST_F(ReadingTapeFile, RefusesAFileThatIsNotText) {
  const TapeFileProblem problem =
      problemOf(readTapeFile(write("latin1.txt", "1\nd\xE9j\xE0\n"), kTape));
  EXPECT_EQ(problem.kind, TapeFileProblem::Kind::NotText);
  // Bytes 0 to 2 are "1", the line feed and "d"; 0xE9 at offset 3 announces a longer character,
  // but "j" cannot continue it.
  EXPECT_EQ(problem.notText, (NotText{NotText::Reason::NotUtf8, 3}));
}

// Four gigabytes, of which only the start and the end are read: the zeros
// between them would refuse the file if they were.
TEST_F(ReadingTapeFile, OfAHugeFileReadsOnlyTheEnd) {
  // Fills all that is looked at first with line feeds, so that no zero byte of the gap falls into
  // that part.
  const std::string start(kBytesLookedAtFirst, '\n');
  std::string end;
  for (int line = 0; line < 100'000; ++line) end += std::to_string(line) + " + 1\n";
  const std::uint64_t size = std::uint64_t{4} << 30;
  const ReadTape read = tapeOf(readTapeFile(writeSparse("huge.txt", size, start, end), kTape));
  EXPECT_TRUE(read.startLeftOut);
  EXPECT_EQ(read.linesCut, 0u);
  // The text ends lines with CR LF while the limit counts a break as one character, so one is
  // taken off for each line.
  EXPECT_LE(read.text.size() - read.lines, kTape.mostCharacters);
  EXPECT_GT(read.text.size() - read.lines, kTape.mostCharacters - 20);  // as much as fits
  // Lines are numbered from 0 to 99'999, so the number of the first one kept follows from how many
  // were kept: 30'000 lines would start at 70000.
  EXPECT_TRUE(read.text.starts_with(std::to_string(100'000 - read.lines) + " + 1\r\n"));
  EXPECT_TRUE(read.text.ends_with("99999 + 1\r\n"));
}

// Its end alone would pass for text.
TEST_F(ReadingTapeFile, RefusesAHugeFileThatStartsAsNoText) {
  // The end is filled with as many digits as are read for a tape, so no zero byte is met there.
  // The one reported, at offset 4, comes right after the four bytes of the start.
  const std::string path = writeSparse("image.iso", std::uint64_t{1} << 30, "\177ELF",
                                       std::string(bytesReadForTape(kTape), '1'));
  const TapeFileProblem problem = problemOf(readTapeFile(path, kTape));
  EXPECT_EQ(problem.kind, TapeFileProblem::Kind::NotText);
  EXPECT_EQ(problem.notText, (NotText{NotText::Reason::ZeroByte, 4}));
}

// The longest file read whole is one the tape holds whole.
TEST_F(ReadingTapeFile, AFileTheTapeHoldsIsReadWhole) {
  // With its break a line takes 10'000 characters, so the loop below stops at 30 lines, exactly
  // the 300'000 the tape holds.
  const std::string line = std::string(9'999, '7') + "\n";
  std::string file;
  while (file.size() + line.size() <= kTape.mostCharacters) file += line;
  const ReadTape read = tapeOf(readTapeFile(write("full.txt", file), kTape));
  EXPECT_FALSE(read.startLeftOut);
  EXPECT_EQ(read.lines, file.size() / line.size());
}

}  // namespace
}  // namespace tallyfern
