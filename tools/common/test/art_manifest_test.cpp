// The art manifest is what `--check` and the game's tests read back: it must come out
// sorted, read back as written, and say which line is wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/art_manifest.hpp"

namespace brunt::tools {
namespace {

// Gives each test a folder under the system's temporary directory, named after the test so that
// two of these tests do not share files.
class ArtManifestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() /
            ("tools_manifest_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted run may have left behind, since its TearDown would not have run.
    std::filesystem::remove_all(root_);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  std::filesystem::path root_;
};

TEST_F(ArtManifestTest, WritesSortedAndReadsBackWhatItWrote) {
  // Given out of order on purpose. Once sorted, sheet-x2.png comes before sheet.png, because '-'
  // is a lower character than '.'.
  const std::vector<ManifestLine> lines = {
      {"b/sheet-x2.png", 3708, 182, 412, 91, 10}, {"b/sheet.png", 2040, 46, 204, 46, 10}, {"a/plain.png", 16, 20, 16, 20, 1}};
  ASSERT_EQ(writeManifest(root_, "manifest/art.txt", lines), "");
  // Binary mode leaves the line ends as they are on disk, so the text is compared byte for byte.
  std::ifstream in(root_ / "manifest/art.txt", std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(text, "a/plain.png 16 20 16 20 1\nb/sheet-x2.png 3708 182 412 91 10\nb/sheet.png 2040 46 204 46 10\n");
  // The temporary file must have been renamed into place, not copied.
  EXPECT_FALSE(std::filesystem::exists(root_ / "manifest/art.txt.tmp"));

  const ManifestRead read = readManifest(root_ / "manifest/art.txt");
  ASSERT_TRUE(read.opened);
  EXPECT_TRUE(read.problems.empty());
  ASSERT_EQ(read.lines.size(), 3u);
  // Index 1 is the middle line after sorting; formatting it again shows that all six fields came
  // back.
  EXPECT_EQ(formatManifestLine(read.lines[1]), "b/sheet-x2.png 3708 182 412 91 10");
}

TEST_F(ArtManifestTest, SaysWhichLineIsWrong) {
  struct Case {
    const char* name;
    const char* text;
    std::size_t kept;
    const char* problem;  // part of the only problem, or nullptr for none
  };
  const Case cases[] = {
      {"blank lines are skipped", "\na.png 4 4 4 4 1\n\n", 1, nullptr},
      {"a word for a number", "a.png 4 four 4 4 1\n", 0, ":1: malformed line \"a.png 4 four 4 4 1\""},
      {"a field too many", "a.png 4 4 4 4 1 extra\n", 0, ":1: malformed"},
      {"a field too few", "a.png 4 4 4 4\n", 0, ":1: malformed"},
      {"no frames", "a.png 4 4 4 4 0\n", 0, ":1: malformed"},
      {"out of order", "b.png 4 4 4 4 1\na.png 4 4 4 4 1\n", 2, ":2: not sorted or repeated: a.png"},
      {"repeated", "a.png 4 4 4 4 1\n\na.png 4 4 4 4 1\n", 2, ":3: not sorted or repeated: a.png"},
  };
  // SetUp only removes the folder, and opening a stream would not create it.
  std::filesystem::create_directories(root_);
  for (const Case& c : cases) {
    // The unnamed stream closes at the end of this statement, so the text is on disk before it is
    // read back.
    std::ofstream(root_ / "m.txt", std::ios::trunc) << c.text;
    const ManifestRead read = readManifest(root_ / "m.txt");
    ASSERT_TRUE(read.opened) << c.name;
    EXPECT_EQ(read.lines.size(), c.kept) << c.name;
    if (c.problem == nullptr) {
      EXPECT_TRUE(read.problems.empty()) << c.name;
    } else {
      // This has to stop the test on failure, because the next check indexes the first problem.
      ASSERT_EQ(read.problems.size(), 1u) << c.name;
      EXPECT_NE(read.problems[0].find(c.problem), std::string::npos) << c.name << ": " << read.problems[0];
    }
  }
  // An absent file shows as opened being false, not as a problem in the list.
  EXPECT_FALSE(readManifest(root_ / "none.txt").opened);
}

TEST_F(ArtManifestTest, AFolderThatCannotBeMadeIsAnError) {
  std::filesystem::create_directories(root_);
  // A plain file takes the name that the folder needs, so making the folder has to fail.
  std::ofstream(root_ / "manifest") << "a file where the folder should be";
  const std::string error = writeManifest(root_, "manifest/art.txt", {{"a.png", 4, 4, 4, 4, 1}});
  EXPECT_NE(error.find("cannot"), std::string::npos) << error;
}

}  // namespace
}  // namespace brunt::tools
