// The key-value store: every operation of a box, the JSON file it keeps, the atomic save
// with its backup, and what opening does with a file that cannot be read.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log.hpp"
#include "engine/store.hpp"

namespace fs = std::filesystem;
using namespace brunt::engine;

namespace {

// Gives the bytes as they are on disk, line ends and NULs included, so results can be compared
// with ==. A file that cannot be opened gives an empty string, the same as an empty file; where
// the difference matters, tests ask fs::exists as well.
std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The stream is a temporary: it is flushed and closed at the end of the statement, so the bytes
// are in the file before a Store opens it on the next line. Opening follows links and replaces
// what was there.
void writeFile(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// A fresh data folder per test, and the lines logged meanwhile.
class StoreTest : public ::testing::Test {
 protected:
  StoreTest() {
    // mkdtemp writes the final name over the X's, which is why it gets the string's own buffer and
    // why dir is set only afterwards. The folder is new, so tests running side by side do not meet
    // in store.lock.
    std::string pattern = (fs::temp_directory_path() / "brunt-store-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
    dir = pattern;
    // The fixture travels as the context pointer, so the lambda captures nothing. Each message is
    // copied into a string of our own, as a string_view need not outlive the call.
    log::setSink(
        [](LogLevel, std::string_view m, void* self) { static_cast<StoreTest*>(self)->lines.emplace_back(m); }, this);
  }
  ~StoreTest() override {
    // Before anything else: the sink holds a pointer to this fixture, and a line logged after the
    // destructor would land in a vector that is gone.
    log::setSink(nullptr, nullptr);
    // With an error_code, remove_all reports a failure instead of throwing, and a throw out of a
    // destructor would end the whole test program.
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  // Where the box named "gameData" lives when the Store is opened on dir itself: the box name plus
  // ".json".
  fs::path file() const { return dir / "gameData.json"; }
  // Looks for a part of a line among everything logged since the fixture was made or lines was
  // last cleared. Loops over cases clear lines first, or an earlier case's message would satisfy a
  // later one.
  bool logged(const std::string& text) const {
    for (const auto& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  // Files in the data folder whose name starts with the prefix, sorted.
  std::vector<std::string> filesStartingWith(const std::string& prefix) const {
    // Folders and links count too, not only regular files, and subfolders are not entered. rfind
    // with position 0 can match only at the start of the name. The order of a directory_iterator
    // is unspecified, so the sort is what lets tests compare with a fixed list.
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
  fs::path dir;
  std::vector<std::string> lines;
};

TEST_F(StoreTest, OpenGivesOneBoxPerNameInItsOwnFile) {
  // Neither level exists yet: the constructor makes the whole path.
  Store store(dir / "nested" / "folder");
  EXPECT_TRUE(fs::is_directory(dir / "nested" / "folder"));
  // Looking a box up does not create it; only open does.
  EXPECT_EQ(store.find("gameData"), nullptr);
  Box& box = store.open("gameData");
  // Addresses are compared, not contents: a second open must hand out the very same object, or two
  // copies of one file could save over each other. The reference is used again after "other" is
  // opened, so opening more boxes must not move the ones handed out.
  EXPECT_EQ(&store.open("gameData"), &box);
  EXPECT_EQ(store.find("gameData"), &box);
  EXPECT_NE(&store.open("other"), &box);
  EXPECT_EQ(box.file(), dir / "nested" / "folder" / "gameData.json");
  EXPECT_EQ(box.openReport(), "new");
}

TEST_F(StoreTest, NumbersAndListsReadBackAsStored) {
  Store store(dir);
  Box& box = store.open("gameData");
  box.store("volume", 0.7);
  box.store("posRoad", std::vector<double>{1000, 1000});
  box.store("costSpeed4", std::vector<double>{400, 500, 600});

  EXPECT_EQ(box.kind("volume"), ValueKind::Number);
  EXPECT_EQ(box.kind("posRoad"), ValueKind::List);
  EXPECT_EQ(box.kind("never"), ValueKind::Absent);
  EXPECT_DOUBLE_EQ(box.number("volume"), 0.7);
  EXPECT_EQ(box.list("costSpeed4"), (std::vector<double>{400, 500, 600}));
  ASSERT_TRUE(box.read("posRoad"));
  EXPECT_EQ(std::get<std::vector<double>>(*box.read("posRoad")), (std::vector<double>{1000, 1000}));
  // The optional is empty for a key that is not there, so a caller can tell "absent" from a stored
  // 0.
  EXPECT_FALSE(box.read("never"));
  // Asking for the other kind gives the fallback, never a made-up value.
  EXPECT_EQ(box.number("posRoad", -1), -1);
  EXPECT_TRUE(box.list("volume").empty());
  EXPECT_EQ(box.number("never", 5), 5);

  box.store("volume", std::vector<double>{1, 2});  // a key may change kind
  EXPECT_EQ(box.kind("volume"), ValueKind::List);
  box.erase("volume");
  EXPECT_EQ(box.kind("volume"), ValueKind::Absent);
  box.erase("volume");  // erasing nothing is fine
  // Keys come back sorted, not in the order stored: posRoad went in before costSpeed4.
  EXPECT_EQ(box.keys(), (std::vector<std::string>{"costSpeed4", "posRoad"}));
}

TEST_F(StoreTest, StoreIfAbsentNeverOverwrites) {
  Store store(dir);
  Box& box = store.open("gameData");
  box.store("moneyUsa", 250);
  // 250 must survive the 0. The same holds for the list below, which is kept whole and not merged
  // with the offered one.
  box.storeIfAbsent("moneyUsa", 0);
  box.storeIfAbsent("moneyCan", 0);
  box.store("costLife1", std::vector<double>{1, 2, 3});
  box.storeIfAbsent("costLife1", std::vector<double>{400, 0, 0});
  EXPECT_EQ(box.number("moneyUsa"), 250);
  // The kind is checked rather than the value, since a stored 0 is easily mistaken for the
  // fallback of an absent key.
  EXPECT_EQ(box.kind("moneyCan"), ValueKind::Number);
  EXPECT_EQ(box.list("costLife1"), (std::vector<double>{1, 2, 3}));
}

TEST_F(StoreTest, IncrementAddsWholeNegativeAndFractionalAmounts) {
  struct Case {
    const char* what;
    double start;  // NaN: absent
    double amount;
    double expected;
  } cases[] = {
      {"absent counts as 0", std::nan(""), 3, 3},
      {"a price taken", 1000, -300, 700},
      {"half a meter", 12, 0.5, 12.5},
      {"down to zero", 5, -5, 0},
  };
  Store store(dir);
  Box& box = store.open("gameData");
  for (const auto& c : cases) {
    // Each case starts without the key; otherwise "absent counts as 0" would depend on what the
    // case before it left behind.
    box.erase("k");
    if (!std::isnan(c.start)) box.store("k", c.start);
    // The sum is both returned and stored, so both are checked. For "a price taken", 1000 and -300
    // must give 700 here and 700 again when the key is read.
    EXPECT_DOUBLE_EQ(box.increment("k", c.amount), c.expected) << c.what;
    EXPECT_DOUBLE_EQ(box.number("k"), c.expected) << c.what;
  }
  box.store("pos", std::vector<double>{1, 2});
  // On a list the call returns 0, logs the key and changes nothing. A returned 0 therefore does
  // not prove that the key now holds 0.
  EXPECT_EQ(box.increment("pos", 1), 0);
  EXPECT_EQ(box.list("pos"), (std::vector<double>{1, 2})) << "a list is not a number to add to";
  EXPECT_TRUE(logged("cannot increment 'pos'"));
}

TEST_F(StoreTest, ValuesOfNoKnownKindAreRefusedAndLoseNothing) {
  struct Case {
    const char* what;
    StoreValue value;
  } cases[] = {
      {"one number in a list", std::vector<double>{1}},
      {"four numbers", std::vector<double>{1, 2, 3, 4}},
      {"an empty list", std::vector<double>{}},
      {"not a number", std::nan("")},
      {"infinite", std::numeric_limits<double>::infinity()},
      {"a list with NaN", std::vector<double>{1, std::nan("")}},
  };
  // Lists of two or three finite numbers are what the tests of this file store with success; the
  // cases above step just outside that on both sides, with none, one and four, and then try
  // numbers that are not finite.
  Store store(dir);
  Box& box = store.open("gameData");
  for (const auto& c : cases) {
    // A good value goes in first, so a refused store shows itself by leaving 42 in place, not
    // merely by the bad value being absent.
    box.store("k", 42);
    lines.clear();
    box.store("k", c.value);
    EXPECT_EQ(box.number("k"), 42) << c.what;
    EXPECT_TRUE(logged("refused")) << c.what;
  }
}

TEST_F(StoreTest, SavedBoxReopensWithTheSameValues) {
  {
    // The inner block matters: one folder takes one Store at a time, so this one has to be
    // destroyed before the next is made below. That also means the second box can only know what
    // is on disk.
    Store store(dir);
    Box& box = store.open("gameData");
    box.store("meters", 1234.5);
    box.store("moneyUsa", 1000);
    box.store("posParis", std::vector<double>{12.25, -3});
    box.store("costMulti3", std::vector<double>{700, 700, 800});
    ASSERT_TRUE(box.save());
    EXPECT_EQ(box.saveCount(), 1);
  }
  // Whole numbers are written as whole numbers.
  EXPECT_NE(readFile(file()).find("\"moneyUsa\":1000,"), std::string::npos) << readFile(file());
  // None of the fractions stored above contains the text ".0" (1234.5, 12.25), so a match could
  // only be a whole number written like 1000.0.
  EXPECT_EQ(readFile(file()).find(".0"), std::string::npos) << readFile(file());
  Store store(dir);
  Box& box = store.open("gameData");
  EXPECT_EQ(box.openReport(), "loaded");
  EXPECT_DOUBLE_EQ(box.number("meters"), 1234.5);
  EXPECT_EQ(box.number("moneyUsa"), 1000);
  EXPECT_EQ(box.list("posParis"), (std::vector<double>{12.25, -3}));
  EXPECT_EQ(box.list("costMulti3"), (std::vector<double>{700, 700, 800}));
  // The counter belongs to the box object and starts at 0 with each opening; it is not kept in the
  // file.
  EXPECT_EQ(box.saveCount(), 0);
}

TEST_F(StoreTest, ValuesOfOtherKindsAreWrittenBackUntouchedUntilReplaced) {
  writeFile(file(), R"({"name": "Brunt", "pos": [1, 2, 3, 4], "deep": {"a": [true, null]}, "flag": true,
                        "volume": 0.5})");
  {
    Store store(dir);
    Box& box = store.open("gameData");
    EXPECT_EQ(box.openReport(), "loaded");
    // "pos" holds nothing but numbers, yet four of them, so it is no List here. A value of kind
    // Other is present but not readable: read gives an empty optional while keys still names it.
    for (const char* key : {"name", "pos", "deep", "flag"}) {
      EXPECT_EQ(box.kind(key), ValueKind::Other) << key;
      EXPECT_FALSE(box.read(key)) << key;
    }
    EXPECT_EQ(box.number("volume"), 0.5);
    box.store("flag", 1);  // replaced: now a number
    ASSERT_TRUE(box.save());
  }
  Store store(dir);
  Box& box = store.open("gameData");
  // The replaced key is a number after reopening, while its neighbours went through load, save and
  // load without the game understanding them.
  EXPECT_EQ(box.number("flag"), 1);
  EXPECT_EQ(box.kind("name"), ValueKind::Other);
  const std::string text = readFile(file());
  EXPECT_NE(text.find("\"Brunt\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"deep\":{"), std::string::npos) << text;
  EXPECT_EQ(box.keys(), (std::vector<std::string>{"deep", "flag", "name", "pos", "volume"}));
}

TEST_F(StoreTest, SaveIsAtomicAndKeepsThePreviousFileAsBackup) {
  Store store(dir);
  Box& box = store.open("gameData");
  box.store("moneyUsa", 1);
  ASSERT_TRUE(box.save());
  EXPECT_FALSE(fs::exists(dir / "gameData.json.bak")) << "nothing to back up on the first save";
  EXPECT_FALSE(fs::exists(dir / "gameData.json.tmp"));
  // Taken before the second save, as the backup must equal this text byte for byte, not just hold
  // the same values.
  const std::string first = readFile(file());

  box.store("moneyUsa", 2);
  ASSERT_TRUE(box.save());
  EXPECT_EQ(readFile(dir / "gameData.json.bak"), first);
  EXPECT_FALSE(fs::exists(dir / "gameData.json.tmp"));
  EXPECT_NE(readFile(file()).find("\"moneyUsa\":2"), std::string::npos);
  // Counts the saves that went through; a failed one goes to failedSaveCount instead, as the next
  // test shows.
  EXPECT_EQ(box.saveCount(), 2);
}

TEST_F(StoreTest, AFailedSaveLeavesTheFileAsItWasAndSaysSo) {
  Store store(dir);
  Box& box = store.open("gameData");
  box.store("moneyUsa", 1);
  ASSERT_TRUE(box.save());
  const std::string before = readFile(file());
  // The file's place is taken by a folder: the temporary file is written, the rename fails.
  fs::rename(file(), dir / "kept.json");
  // A file cannot be renamed over a folder. The good save was moved to kept.json first, so the
  // test can put it back afterwards.
  fs::create_directories(file() / "inside");
  box.store("moneyUsa", 2);
  EXPECT_FALSE(box.save());
  EXPECT_TRUE(fs::is_directory(file() / "inside"));
  // Still 1, from the save before the folder came: the failure is counted apart and leaves its
  // reason in lastSaveError.
  EXPECT_EQ(box.saveCount(), 1);
  EXPECT_EQ(box.failedSaveCount(), 1);
  EXPECT_NE(box.lastSaveError().find("cannot rename over"), std::string::npos) << box.lastSaveError();
  EXPECT_TRUE(logged("save failed"));
  EXPECT_EQ(filesStartingWith("gameData.json.tmp"), std::vector<std::string>{}) << "no temporary file left";

  // The next save retries and, with the way clear again, writes the whole box.
  fs::remove_all(file());
  fs::rename(dir / "kept.json", file());
  // The save that was moved away and back still has its old bytes; the new value exists only in
  // memory at this point.
  EXPECT_EQ(readFile(file()), before);
  // Nothing is stored again before this save. The 2 from before the failure must still be in the
  // box, so a failed save may not drop or reset the values. Success also empties lastSaveError.
  ASSERT_TRUE(box.save());
  EXPECT_TRUE(box.lastSaveError().empty());
  EXPECT_NE(readFile(file()).find("\"moneyUsa\":2"), std::string::npos);
}

// A file that does not parse is moved aside (byte for byte), then the backup is tried.
struct BadFile {
  const char* what;
  std::string text;
};
// The garbage case gives its length because a string built from the bare literal would stop at the
// first NUL. "not an object" is valid JSON: a save needs an object at the top, so parsing well is
// not enough.
const BadFile kBadFiles[] = {
    {"truncated", R"({"moneyUsa": 120, "posRoad": [1000, 10)"},
    {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0garbage", 16)},
    {"empty", ""},
    {"not an object", "[1, 2, 3]"},
};

TEST_F(StoreTest, UnreadableFileIsKeptAsideAndTheBackupLoads) {
  for (const auto& bad : kBadFiles) {
    // A clean folder for every case, so that the kept file is number 1 each time. The Store of the
    // previous round is already destroyed here, being local to the loop body.
    fs::remove_all(dir);
    fs::create_directories(dir);
    writeFile(dir / "gameData.json.bak", R"({"moneyUsa": 99, "posRoad": [5, 6]})");
    writeFile(file(), bad.text);
    lines.clear();

    // The path under test: the main file is refused, renamed to unreadable-1, and the .bak is read
    // in its place. The values then come from the backup, as the 99 and the [5, 6] show.
    Store store(dir);
    Box& box = store.open("gameData");
    EXPECT_EQ(box.openReport(), "recovered from backup") << bad.what;
    EXPECT_EQ(box.number("moneyUsa"), 99) << bad.what;
    EXPECT_EQ(box.list("posRoad"), (std::vector<double>{5, 6})) << bad.what;
    EXPECT_EQ(readFile(dir / "gameData.json.unreadable-1"), bad.text) << bad.what;
    EXPECT_TRUE(logged("unreadable")) << bad.what;
    EXPECT_TRUE(logged("recovered")) << bad.what;

    // The next save writes a good file and neither the kept file nor the backup is lost.
    ASSERT_TRUE(box.save()) << bad.what;
    EXPECT_EQ(readFile(dir / "gameData.json.unreadable-1"), bad.text) << bad.what;
    // The main file was moved aside, so this first save has no readable predecessor to turn into a
    // backup. The .bak must still hold the 99 afterwards.
    EXPECT_NE(readFile(dir / "gameData.json.bak").find("99"), std::string::npos) << bad.what;
  }
}

TEST_F(StoreTest, WithoutAReadableBackupTheBoxStartsEmptyAndKeepsBothFiles) {
  writeFile(file(), "{\"moneyUsa\": ");
  writeFile(dir / "gameData.json.bak", "also {broken");
  Store store(dir);
  Box& box = store.open("gameData");
  EXPECT_EQ(box.openReport(), "unreadable, started empty");
  EXPECT_TRUE(box.keys().empty());
  // The dot at the end of the prefix leaves out gameData.json itself and lists all that stands
  // beside it. Exactly two names means that the broken .bak was renamed as well and that no
  // temporary file was left.
  EXPECT_EQ(filesStartingWith("gameData.json."),
            (std::vector<std::string>{"gameData.json.bak.unreadable-1", "gameData.json.unreadable-1"}));
  EXPECT_TRUE(logged("started empty"));
  // Saving matters here: a first save over an empty start is the moment when the kept files could
  // be lost.
  box.store("moneyUsa", 0);
  ASSERT_TRUE(box.save());
  // Both broken files are still there, untouched.
  EXPECT_EQ(readFile(dir / "gameData.json.unreadable-1"), "{\"moneyUsa\": ");
  EXPECT_EQ(readFile(dir / "gameData.json.bak.unreadable-1"), "also {broken");
}

TEST_F(StoreTest, AnUnreadableFileWithoutBackupStartsEmpty) {
  writeFile(file(), "garbage");
  Store store(dir);
  EXPECT_EQ(store.open("gameData").openReport(), "unreadable, started empty");
  EXPECT_EQ(readFile(dir / "gameData.json.unreadable-1"), "garbage");
}

TEST_F(StoreTest, RepeatedCorruptionNeverOverwritesAFileKeptEarlier) {
  for (int round = 1; round <= 3; ++round) {
    // The round before moved its broken file away, so this writes a new file under the old name.
    // The number in the text tells later which round each kept file came from.
    writeFile(file(), "broken " + std::to_string(round));
    // Destroyed at the end of each round, which frees the folder for the next Store. Nothing is
    // saved, so no backup appears and every round takes the same path; only the number of the kept
    // file goes up: -1, -2, -3.
    Store store(dir);
    store.open("gameData");
  }
  EXPECT_EQ(readFile(dir / "gameData.json.unreadable-1"), "broken 1");
  EXPECT_EQ(readFile(dir / "gameData.json.unreadable-2"), "broken 2");
  EXPECT_EQ(readFile(dir / "gameData.json.unreadable-3"), "broken 3");
}

TEST_F(StoreTest, AMissingFileWithABackupLoadsTheBackup) {
  writeFile(dir / "gameData.json.bak", R"({"road66": 1})");
  Store store(dir);
  // No main file but a .bak is not a new game: the box must not report "new" and start empty.
  Box& box = store.open("gameData");
  EXPECT_EQ(box.openReport(), "recovered from backup");
  EXPECT_EQ(box.number("road66"), 1);
}

TEST_F(StoreTest, KeepAsideCopiesTheFileUnderAFreshName) {
  Store store(dir);
  Box& box = store.open("gameData");
  // With nothing on disk there is nothing to copy, and the optional comes back empty.
  EXPECT_FALSE(box.keepAside("wrong-kind")) << "no file on disk yet";
  box.store("volume", 1);
  ASSERT_TRUE(box.save());
  const std::string text = readFile(file());
  auto first = box.keepAside("wrong-kind");
  auto second = box.keepAside("wrong-kind");
  // Stops the test before the dereferences below if either copy failed.
  ASSERT_TRUE(first && second);
  // The reason given by the caller becomes part of the name, followed by the first free number, so
  // a second call does not overwrite the first copy.
  EXPECT_EQ(*first, dir / "gameData.json.wrong-kind-1");
  EXPECT_EQ(*second, dir / "gameData.json.wrong-kind-2");
  EXPECT_EQ(readFile(*first), text);
  EXPECT_EQ(readFile(file()), text) << "the file itself stays";
}

TEST_F(StoreTest, KeepAsideAfterARecoveryCopiesTheBackupTheValuesCameFrom) {
  writeFile(file(), "garbage");
  writeFile(dir / "gameData.json.bak", R"({"volume": [1, 2]})");
  Store store(dir);
  Box& box = store.open("gameData");
  // At this point gameData.json is gone, renamed to unreadable-1. The copy has to come from the
  // .bak, the file in which the odd "volume" stands, and not from the garbage.
  auto kept = box.keepAside("wrong-kind");
  ASSERT_TRUE(kept);
  EXPECT_EQ(readFile(*kept), R"({"volume": [1, 2]})");
}

// Files no save of ours can be: refused before they are parsed (no recursion, no unbounded
// read, no wait on a FIFO), named in the log with the reason, moved aside, and the backup
// loads in their place.
struct HostileFile {
  // One case: what to call it in a failure message, how to put the file in place, and which words
  // the log must give as the reason.
  const char* what;
  std::function<void(const fs::path& file)> make;
  const char* reason;  // part of the log line
};

// The object is a level of its own, so the text nests depth + 1 deep: nested(2) is {"a": [[]]},
// three levels. Hence nested(kMaxDepth) is one level too deep and nested(kMaxDepth - 1) is exactly
// at the bound.
std::string nested(int depth) { return "{\"a\": " + std::string(depth, '[') + std::string(depth, ']') + "}"; }

TEST_F(StoreTest, HostileFilesAreRefusedKeptAsideAndTheBackupLoads) {
  // Apart from its one fault each text is well formed, so only the bound under test can refuse it:
  // the large one is a plain object padded with 2 MiB of spaces, twice the 1 << 20 bytes a save
  // may have. The ASSERT in the FIFO case leaves only the lambda, which must return void for it to
  // compile.
  const HostileFile cases[] = {
      {"nested 100,000 deep", [](const fs::path& f) { writeFile(f, nested(100000)); }, "levels deep"},
      {"nested one level too deep", [](const fs::path& f) { writeFile(f, nested(kMaxDepth)); }, "levels deep"},
      {"larger than a save can be",
       [](const fs::path& f) { writeFile(f, "{\"moneyUsa\": 1" + std::string(2 << 20, ' ') + "}"); }, "bytes"},
      {"a FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, "not a regular file"},
      {"a link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, "not a regular file"},
      {"a folder", [](const fs::path& f) { fs::create_directories(f / "x"); }, "folder"},
  };
  for (const auto& c : cases) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    writeFile(dir / "gameData.json.bak", R"({"moneyUsa": 99})");
    c.make(file());
    lines.clear();
    Store store(dir);
    Box& box = store.open("gameData");
    EXPECT_EQ(box.openReport(), "recovered from backup") << c.what;
    EXPECT_EQ(box.number("moneyUsa"), 99) << c.what;
    EXPECT_TRUE(logged(c.reason)) << c.what;
    // symlink_status looks at the name itself. Plain exists would follow the link to /dev/zero and
    // say nothing about whether the link was moved. The same goes for the next line, where the old
    // name must be free.
    EXPECT_TRUE(fs::exists(fs::symlink_status(dir / "gameData.json.unreadable-1"))) << c.what;
    EXPECT_FALSE(fs::exists(fs::symlink_status(file()))) << c.what;
    // With the name free again, an ordinary save can take its place, even where a folder or a FIFO
    // stood.
    ASSERT_TRUE(box.save()) << c.what;
    EXPECT_NE(readFile(file()).find("99"), std::string::npos) << c.what;
  }
}

TEST_F(StoreTest, NestingWithinTheBoundLoadsAndSavesBack) {
  // Values of kinds we do not know are kept up to the bound, however they nest.
  writeFile(file(), nested(kMaxDepth - 1));
  Store store(dir);
  Box& box = store.open("gameData");
  EXPECT_EQ(box.openReport(), "loaded");
  EXPECT_EQ(box.kind("a"), ValueKind::Other);
  // The writer has to manage the same depth as the reader: a value accepted at the bound goes back
  // out at the bound.
  ASSERT_TRUE(box.save());
  // A Box of its own, without a Store: the first Store is still alive and holds the folder, so a
  // second one would be refused. Outside a Store the caller has to call load itself.
  Box again("gameData", file());
  again.load();
  EXPECT_EQ(again.openReport(), "loaded");
}

TEST_F(StoreTest, ABackupThatCannotBeWrittenDoesNotStopTheSave) {
  Store store(dir);
  Box& box = store.open("gameData");
  box.store("moneyUsa", 1);
  ASSERT_TRUE(box.save());
  // After a single save there is no .bak yet, so the folder can take its name. It is not empty,
  // and a file cannot be renamed over it.
  fs::create_directories(dir / "gameData.json.bak" / "in-the-way");
  box.store("moneyUsa", 500);
  // The backup is a help, not a condition: the new values reach the main file and the save counts
  // as good, with the loss only logged.
  EXPECT_TRUE(box.save());
  EXPECT_EQ(box.failedSaveCount(), 0);
  EXPECT_NE(readFile(file()).find("500"), std::string::npos);
  EXPECT_TRUE(logged("no new backup")) << "the lost backup is said";
}

TEST_F(StoreTest, ASymlinkedSaveIsWrittenThroughToItsTarget) {
  fs::create_directories(dir / "elsewhere");
  writeFile(dir / "elsewhere" / "real.json", R"({"moneyUsa": 7})");
  // The target is relative to the folder of the link, so it resolves to a file inside the data
  // folder. That is what allows writing through it; a link leading out of the folder is treated
  // differently in LinksInTheDataFolderAreNeverWrittenThrough.
  fs::create_symlink(fs::path("elsewhere") / "real.json", file());
  Store store(dir);
  Box& box = store.open("gameData");
  EXPECT_EQ(box.number("moneyUsa"), 7);
  box.store("moneyUsa", 8);
  ASSERT_TRUE(box.save());
  ASSERT_TRUE(fs::is_symlink(file())) << "the link stays a link";
  EXPECT_NE(readFile(dir / "elsewhere" / "real.json").find("8"), std::string::npos);
  // The backup stands beside the link, not beside the target, and holds what the target held
  // before the save.
  EXPECT_NE(readFile(dir / "gameData.json.bak").find("7"), std::string::npos);
  EXPECT_TRUE(filesStartingWith("gameData.json.tmp").empty());
  // One entry, real.json: no temporary file and no backup was left next to the target.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "elsewhere"), fs::directory_iterator()), 1);
}

TEST_F(StoreTest, TemporaryFilesOfACutShortSaveAreSweptAtOpen) {
  // Both forms are swept, with a suffix and without. Their contents are cut short and hold another
  // amount, 12, so reading one by mistake would show in the value below.
  writeFile(dir / "gameData.json.tmp-a1b2c3", "{\"moneyUsa\": 12");
  writeFile(dir / "gameData.json.tmp", "{");
  writeFile(file(), R"({"moneyUsa": 11})");
  Store store(dir);
  EXPECT_EQ(store.open("gameData").number("moneyUsa"), 11);
  EXPECT_TRUE(filesStartingWith("gameData.json.tmp").empty());
}

TEST_F(StoreTest, ASecondStoreOnTheSameFolderIsRefusedUntilTheFirstGoes) {
  // Held by pointer so that the test can end this Store in the middle, at reset, and then try the
  // folder again.
  auto first = std::make_unique<Store>(dir);
  first->open("gameData").store("moneyUsa", 3);
  ASSERT_TRUE(first->open("gameData").save());
  try {
    Store second(dir);
    ADD_FAILURE() << "two stores on one folder";
  } catch (const StoreError& e) {
    // The message is meant for the player: it has to say what is wrong and name the folder
    // concerned.
    EXPECT_NE(std::string(e.what()).find("another copy of the game"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find(dir.string()), std::string::npos) << e.what();
  }
  EXPECT_NE(readFile(file()).find("3"), std::string::npos);
  // The destructor gives up the folder; until then no other Store gets it, whether or not the
  // first still does anything.
  first.reset();
  Store third(dir);
  EXPECT_EQ(third.open("gameData").number("moneyUsa"), 3);
}

TEST_F(StoreTest, ASaveThePermissionsKeepUsFromIsNotTakenForABrokenOne) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file: the permissions cannot keep it out";
  writeFile(file(), R"({"moneyUsa": 40})");
  fs::permissions(file(), fs::perms::none);
  try {
    // Permission denied says nothing about the contents, so opening throws. Moving the file aside
    // and starting empty would cost the player a good save.
    Store store(dir);
    store.open("gameData");
    ADD_FAILURE() << "opened a save it may not read";
  } catch (const StoreError& e) {
    EXPECT_NE(std::string(e.what()).find("gameData.json cannot be read"), std::string::npos) << e.what();
  }
  // The test needs to read the file itself for the comparison. The Store is gone by now, destroyed
  // on the way out of the try block.
  fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(readFile(file()), R"({"moneyUsa": 40})") << "left as it was";
  // Neither an unreadable-1 nor a .bak or .tmp: the refusal left no trace in the folder.
  EXPECT_TRUE(filesStartingWith("gameData.json.").empty());
}

// A compact save close to the read limit: what the game accepted it writes back in a form
// it reads again, values and all.
TEST_F(StoreTest, ACompactSaveNearTheLimitIsWrittenBackReadable) {
  // The text stops just past 951 * 1024 = 973,824 bytes, which leaves about 74,700 up to 1 << 20.
  // With some 32,000 entries that is little more than two bytes each, so a writer that put a space
  // after every colon and comma, four per entry, would go over the limit.
  std::string text = "{";
  for (int i = 0; text.size() < 951 * 1024; ++i)
    text += (i ? "," : "") + std::string("\"posTrack") + std::to_string(i) + "\":[" + std::to_string(i) + ",-2.5,3]";
  text += "}";
  ASSERT_LT(text.size(), size_t{1} << 20);
  writeFile(file(), text);
  {
    Store store(dir);
    Box& box = store.open("gameData");
    ASSERT_EQ(box.openReport(), "loaded");
    box.store("moneyUsa", 12);
    ASSERT_TRUE(box.save()) << box.lastSaveError();
  }
  // The same bound that the reader applies: a larger file would be refused at the next opening,
  // right after a save that claimed success.
  EXPECT_LE(fs::file_size(file()), size_t{1} << 20);
  Store store(dir);
  Box& box = store.open("gameData");
  EXPECT_EQ(box.openReport(), "loaded");
  EXPECT_EQ(box.number("moneyUsa"), 12);
  // A sample from the middle: entry i holds [i, -2.5, 3], so a mixed-up key would show in the
  // first number.
  EXPECT_EQ(box.list("posTrack1000"), (std::vector<double>{1000, -2.5, 3}));
  EXPECT_TRUE(filesStartingWith("gameData.json.unreadable").empty());
}

// A box grown past what a save may be is not written: the file on disk stays readable.
TEST_F(StoreTest, ABoxTooLargeToReadBackIsNotWritten) {
  Store store(dir);
  Box& box = store.open("gameData");
  // A good small save first, so that there is a file to lose.
  box.store("moneyUsa", 5);
  ASSERT_TRUE(box.save());
  const std::string before = readFile(file());
  for (int i = 0; i < 60000; ++i)
    box.store("posTrack" + std::to_string(i), std::vector<double>{1.0 / 3, 2.0 / 3, static_cast<double>(i)});
  // A third takes about 18 characters when written with all its digits, so 60,000 lists come to
  // more than two million bytes against a limit of 1,048,576. The size has to be known before the
  // rename, or the good file would already be replaced.
  EXPECT_FALSE(box.save());
  EXPECT_NE(box.lastSaveError().find("more than a save can be"), std::string::npos) << box.lastSaveError();
  // Compared inside EXPECT_TRUE so that a failure does not print both texts, one of which could be
  // megabytes long.
  EXPECT_TRUE(readFile(file()) == before) << "the file on disk was replaced";
}

// A number too large for a double is a value out of range, not a broken file.
TEST_F(StoreTest, ANumberBeyondTheDoublesRangeIsReadAsTheLargest) {
  // What counts is the value, not the exponent alone: 0.0001e313 is 1e309 and too large, while
  // 0.0001e312 is 1e308 and fits. "edge" is the largest double itself and must pass unchanged. The
  // capital E, the plus sign and the minus in -2E+308 have to be understood too.
  writeFile(file(), R"({"moneyUsa": 1e400, "moneyEur": -2E+308, "tiny": 1e-400, "pos": [1e999, 2],
                        "name": "1e400", "meters": 17.5, "edge": 1.7976931348623157e308, "long": 0.0001e313, "near": 0.0001e312})");
  Store store(dir);
  Box& box = store.open("gameData");
  ASSERT_EQ(box.openReport(), "loaded");
  const double largest = std::numeric_limits<double>::max();
  EXPECT_EQ(box.number("moneyUsa"), largest);
  EXPECT_EQ(box.number("moneyEur"), -largest);
  EXPECT_EQ(box.number("edge"), largest);
  EXPECT_EQ(box.number("long"), largest);
  EXPECT_EQ(box.number("near"), 1e308);
  // Too small rounds to 0. The fallback of -1 tells this stored 0 from a key that was dropped.
  EXPECT_EQ(box.number("tiny", -1), 0);
  // Numbers inside a list are limited in the same way, and their neighbours stay as they are.
  EXPECT_EQ(box.list("pos"), (std::vector<double>{largest, 2}));
  EXPECT_EQ(box.kind("name"), ValueKind::Other) << "a string that looks like a number is left alone";
  EXPECT_EQ(box.number("meters"), 17.5);
  EXPECT_TRUE(filesStartingWith("gameData.json.unreadable").empty());
}

// Links and hard links put in the data folder: saving replaces names, never writes through
// them, and the sweep of temporary files deletes nothing outside the folder.
TEST_F(StoreTest, LinksInTheDataFolderAreNeverWrittenThrough) {
  // Beside the data folder, not in it, so the fixture does not remove it; the Cleanup object does,
  // also when an ASSERT leaves the test early.
  const fs::path outside = dir.parent_path() / (dir.filename().string() + "-outside");
  fs::create_directories(outside);
  struct Cleanup {
    fs::path p;
    ~Cleanup() {
      std::error_code ec;
      fs::remove_all(p, ec);
    }
  } cleanup{outside};
  const std::string foreign = R"({"theirs": 1})";
  writeFile(outside / "foreign.json", foreign);
  // Bait for the sweep: its name fits the temporary files of foreign.json, so a sweep that
  // followed the link to its target's folder would delete it.
  writeFile(outside / "foreign.json.tmp-abc123", "someone else's");
  writeFile(outside / "bak-target", "keep me");
  writeFile(outside / "snapshot.bak", R"({"moneyUsa": 1})");
  writeFile(file(), R"({"moneyUsa": 1})");
  // Each call opens and closes a Store of its own, so every save starts from the file on disk and
  // the folder is free again afterwards.
  auto saveWith = [&](double money) {
    Store store(dir);
    Box& box = store.open("gameData");
    box.store("moneyUsa", money);
    return box.save();
  };

  fs::create_symlink(outside / "bak-target", dir / "gameData.json.bak");
  ASSERT_TRUE(saveWith(2));
  EXPECT_EQ(readFile(outside / "bak-target"), "keep me") << "a .bak that links elsewhere is replaced, not written";
  EXPECT_FALSE(fs::is_symlink(dir / "gameData.json.bak"));
  // The text still has the space after the colon, as written by hand above: the backup is a copy
  // of the bytes, not a new rendering of the values.
  EXPECT_EQ(readFile(dir / "gameData.json.bak"), R"({"moneyUsa": 1})");

  fs::remove(dir / "gameData.json.bak");
  // Two names for one file: writing into the .bak in place would change snapshot.bak as well. Only
  // a new file put under the name leaves the other alone. The main file holds 2 by now, so a
  // write-through would be seen.
  fs::create_hard_link(outside / "snapshot.bak", dir / "gameData.json.bak");
  ASSERT_TRUE(saveWith(3));
  EXPECT_EQ(readFile(outside / "snapshot.bak"), R"({"moneyUsa": 1})") << "a hard-linked .bak is not changed in place";

  fs::remove(file());
  fs::create_symlink(outside / "foreign.json", file());
  {
    Store store(dir);
    Box& box = store.open("gameData");
    // Reading may follow a link out of the folder; only writing may not. The save then puts a
    // regular file where the link was, with the values read through it.
    EXPECT_EQ(box.number("theirs"), 1) << "read through the link";
    box.store("moneyUsa", 4);
    ASSERT_TRUE(box.save());
  }
  EXPECT_EQ(readFile(outside / "foreign.json"), foreign);
  EXPECT_TRUE(fs::exists(outside / "foreign.json.tmp-abc123")) << "the sweep stays in the data folder";
  EXPECT_FALSE(fs::is_symlink(file())) << "saved in the data folder itself";
  EXPECT_TRUE(logged("outside the data folder")) << "and the log says why";
  Store store(dir);
  EXPECT_EQ(store.open("gameData").number("moneyUsa"), 4);
  // The four files made at the start, no more: neither a temporary file nor a backup was put out
  // there.
  EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()), 4);
}

// The sweep takes only what the game made: its own pattern, regular files.
TEST_F(StoreTest, TheSweepLeavesWhatTheGameDidNotMake) {
  const fs::path other = dir / "kept";
  fs::create_directories(other);
  writeFile(other / "mine", "x");
  // The name has six characters after "tmp-", like the swept q1w2e3, and so has "folder" on the
  // next line. They stay because one is a link and the other a folder. notes.txt is the opposite
  // case: a regular file whose name does not fit.
  fs::create_symlink(other / "mine", dir / "gameData.json.tmp-zzzzzz");
  fs::create_directories(dir / "gameData.json.tmp-folder");
  writeFile(dir / "gameData.json.tmp-notes.txt", "the player's");
  writeFile(dir / "gameData.json.tmp-q1w2e3", "{");
  Store store(dir);
  store.open("gameData");
  EXPECT_EQ(filesStartingWith("gameData.json.tmp"),
            (std::vector<std::string>{"gameData.json.tmp-folder", "gameData.json.tmp-notes.txt",
                                      "gameData.json.tmp-zzzzzz"}));
  // Checked apart from the link: a sweep that went through it would have harmed the target and
  // left the name.
  EXPECT_EQ(readFile(other / "mine"), "x");
}

// Whatever keeps the lock from being taken refuses the start, naming the lock.
TEST_F(StoreTest, ALockThatCannotBeTakenRefusesTheStart) {
  const fs::path lock = dir / "store.lock";
  // Outside the data folder, where the link case points. A lock taken through the link would guard
  // some other file instead of this folder.
  const fs::path elsewhere = dir.parent_path() / (dir.filename().string() + "-lock-target");
  writeFile(elsewhere, "");
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"a folder", [&] { fs::create_directories(lock / "inside"); }},
      {"a link", [&] { fs::create_symlink(elsewhere, lock); }},
  };
  for (const auto& [what, make] : cases) {
    make();
    try {
      Store store(dir);
      ADD_FAILURE() << what << ": the store started without its lock";
    } catch (const StoreError& e) {
      EXPECT_NE(std::string(e.what()).find(lock.string()), std::string::npos) << what << ": " << e.what();
    }
    // Clears the way for the next case. On a link, remove_all takes the link and not its target,
    // which is why the target is removed by itself after the loop.
    fs::remove_all(lock);
  }
  fs::remove(elsewhere);
  // With nothing in the way the same folder opens, and the lock is a plain file made by the Store.
  Store store(dir);
  EXPECT_TRUE(fs::is_regular_file(lock));
}

// On a nearly full disk (a tmpfs of 64 KB of our own, in a mount namespace of a child
// process) with room for the new save and no more, the previous backup stays whole.
TEST_F(StoreTest, ABackupThatDoesNotFitLeavesThePreviousOne) {
  // A mount namespace belongs to a process, so the small disk is set up in a child. The child must
  // end in _exit on every path: returning would run the fixture's destructor and the remaining
  // tests a second time. It cannot report through EXPECT either, so its exit code carries the
  // result.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // 77: no namespace or tmpfs here; 0: the backup was kept; others: see below.
    if (::unshare(CLONE_NEWNS | (::geteuid() == 0 ? 0 : CLONE_NEWUSER)) != 0) ::_exit(77);
    if (::geteuid() != 0) {
      std::ofstream("/proc/self/setgroups") << "deny";
      std::ofstream("/proc/self/uid_map") << "0 " << ::getuid() << " 1";
    }
    // Made private first, or the mount could spread to the parent's namespace. The tmpfs then
    // covers dir for the child alone, and the files written next are on it.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=64k") != 0)
      ::_exit(77);
    log::setSink(nullptr, nullptr);
    // Sized in pages of 4096 bytes: the old backup takes two and the save below five. Copying that
    // save into a new backup would need five more.
    const std::string oldBackup = R"({"moneyUsa": 1, "pad": ")" + std::string(6000, 'a') + "\"}";
    writeFile(file(), R"({"moneyUsa": 2, "pad": ")" + std::string(20000, 'b') + "\"}");
    writeFile(dir / "gameData.json.bak", oldBackup);
    try {
      {
        Store store(dir);
        Box& box = store.open("gameData");
        box.store("moneyUsa", 3);
        // Fill the disk but for the new save's pages and one spare.
        struct statvfs fsInfo {};
        if (::statvfs(dir.c_str(), &fsInfo) != 0) ::_exit(2);
        const long long room = static_cast<long long>(fsInfo.f_bavail) * static_cast<long long>(fsInfo.f_frsize);
        // Leaves 6 * 4096 = 24,576 bytes free: five pages for the new save and one over, too
        // little for a second copy of 20 KB. max keeps the size from going negative, which as a
        // size_t would be enormous.
        writeFile(dir / "filler", std::string(static_cast<size_t>(std::max(0LL, room - 6 * 4096)), 'f'));
        if (!box.save()) ::_exit(3);
      }
      // Compared whole: a backup that was opened and cut off when the disk filled up would differ
      // here.
      if (readFile(dir / "gameData.json.bak") != oldBackup) ::_exit(1);
      // The inner block has ended, so the first Store has let go of the folder and this one reads
      // the new save from disk.
      if (Store(dir).open("gameData").number("moneyUsa") != 3) ::_exit(4);
    } catch (...) {
      ::_exit(5);
    }
    ::_exit(0);
  }
  int status = 0;
  // The child is waited for before anything is judged. One killed by a signal has no exit code,
  // hence the WIFEXITED check before WEXITSTATUS is used.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no mount namespace for a small tmpfs here";
  EXPECT_EQ(WEXITSTATUS(status), 0)
      << "1: the old backup was harmed, 3: the save failed, 4: it did not read back, 5: threw";
}

// A umask that leaves nothing (the browser runtime starts with 0777) must not write a save
// the next start cannot open: the owner keeps read and write on the save and its backup.
TEST_F(StoreTest, ASaveUnderAUmaskThatLeavesNothingStaysTheOwners) {
  // The umask holds for the whole process. Up to the line that restores it there are only EXPECTs,
  // as an ASSERT would return early and leave 0777 in force for the tests after this one.
  const mode_t before = ::umask(0777);
  {
    Store store(dir);
    Box& box = store.open("gameData");
    box.store("moneyUsa", 5);
    EXPECT_TRUE(box.save());
    // The second save is what creates the .bak, whose mode is checked along with the main file's.
    box.store("moneyUsa", 6);
    EXPECT_TRUE(box.save());
  }
  ::umask(before);
  for (const fs::path& f : {file(), fs::path(file().string() + ".bak")}) {
    struct stat st {};
    ASSERT_EQ(::stat(f.c_str(), &st), 0) << f;
    // Only the owner's two bits are required; what group and others get is left open. The mode is
    // looked at directly because root could open the file with any mode, and the reopening below
    // would then prove nothing.
    EXPECT_EQ(st.st_mode & 0600, 0600u) << f << " has mode " << std::oct << (st.st_mode & 07777);
  }
  // store.lock was also created under the umask of 0777, and this Store has to take it again
  // before it can read the 6.
  Store again(dir);
  EXPECT_EQ(again.open("gameData").number("moneyUsa"), 6);
}

}  // namespace
