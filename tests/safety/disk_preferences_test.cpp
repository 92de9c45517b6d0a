// The preferences file on a disk that fails, and a file that was damaged. The player hears of it, and the values that
// were kept before are still there.
#include <gmock/gmock.h>

#include <string>

#include "platform/app/files.h"
#include "platform/app/log.h"
#include "platform/app/preferences.h"
#include "tests/safety/disk_faults.h"

namespace fern {
namespace {

namespace fs = std::filesystem;
using platform::Files;
using platform::Preferences;
using testing::HasSubstr;
using testing::IsEmpty;

// Warnings and errors while it lives, one a line.
class Complaints : public Object {
 public:
  Complaints() { platform::Log::OnEntry().Add({this, &Complaints::Hear}); }

  std::string errors;
  std::string warnings;

 private:
  void Hear(const platform::LogEntry& entry) {
    if (entry.IsError()) errors += entry.message + '\n';
    if (entry.type == platform::LogType::Warning) warnings += entry.message + '\n';
  }
};

class DiskPreferences : public testing::Test {
 protected:
  DiskPreferences() {
    Preferences::Open(file);
    Preferences::SetInt("music", 3);
    Preferences::SetString("name", "Wren\tof the hollow");
    Preferences::Save();
    good = BytesOf(file);
  }

  // Sets something new and saves it.
  void Change() {
    Preferences::SetInt("music", 4);
    Preferences::Save();
  }

  // What a later run reads from the file.
  static void ExpectTheGoodValues() {
    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetInt("music"), 3);
    EXPECT_EQ(Preferences::GetString("name"), "Wren\tof the hollow");
  }

  static inline const fs::path folder = Files::MakeTemporaryFolder();
  static inline const fs::path file = folder / "preferences";
  std::string good;
};

TEST_F(DiskPreferences, AFullDiskFailsTheSaveAloudAndKeepsTheFile) {
  Complaints complaints;
  {
    const FullDisk full(0);
    Change();
  }
  EXPECT_THAT(complaints.errors, HasSubstr("cannot write " + file.string()));
  EXPECT_EQ(BytesOf(file), good);
  EXPECT_EQ(Files::List(folder), std::vector{file}) << "a draft was left behind";

  // The change is still held, and reaches the disk once there is room.
  EXPECT_EQ(Preferences::GetInt("music"), 4);
  Preferences::Save();
  Preferences::Open(file);
  EXPECT_EQ(Preferences::GetInt("music"), 4);
}

TEST_F(DiskPreferences, AReadOnlyFolderFailsTheSaveAloudAndKeepsTheFile) {
  Complaints complaints;
  {
    const ReadOnlyFolder readOnly(folder);
    if (!readOnly.made) GTEST_SKIP() << "no way to make a folder read-only here";
    Change();
  }
  EXPECT_THAT(complaints.errors, HasSubstr("cannot write " + file.string()));
  EXPECT_EQ(BytesOf(file), good);
  ExpectTheGoodValues();
}

// Lines that are garbled, or cut off where the file ends, are passed over; the others keep their values.
TEST_F(DiskPreferences, ADamagedFileKeepsItsWholeLines) {
  const std::string damage[] = {
      "\x7f\x45\x4c\x46\x02\x01\x01",  // garbage
      "i\tsound",                      // cut off before the value
      "s",                             // cut off after the kind
      "iv\tsound\t1",                  // no kind
  };
  for (const std::string& line : damage) {
    SCOPED_TRACE(testing::PrintToString(line));
    ASSERT_TRUE(Files::Write(file, line + "\n" + good + line));
    Complaints complaints;
    ExpectTheGoodValues();
    EXPECT_FALSE(Preferences::HasKey("sound"));
    EXPECT_THAT(complaints.warnings, HasSubstr("skipped a damaged line of " + file.string()));
    EXPECT_THAT(complaints.errors, IsEmpty());

    // Nothing changed, so nothing is written; a change writes the whole lines again.
    Preferences::Save();
    EXPECT_EQ(BytesOf(file), line + "\n" + good + line);
    Change();
    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetInt("music"), 4);
    EXPECT_EQ(Preferences::GetString("name"), "Wren\tof the hollow");
    Preferences::SetInt("music", 3);
    Preferences::Save();
  }
}

// A file that is there but cannot be read is not an empty one: what is set meanwhile stays in memory, and the file
// keeps its values for a later run that can read it.
TEST_F(DiskPreferences, AnUnreadableFileIsNamedAndNeverWrittenOver) {
  {
    const UnreadableFile unreadable(file);
    if (!unreadable.made) GTEST_SKIP() << "no way to make a file unreadable here";
    Complaints complaints;
    EXPECT_FALSE(Preferences::Open(file));
    EXPECT_THAT(complaints.warnings, HasSubstr("cannot read " + file.string()));
    EXPECT_EQ(Preferences::GetInt("music", 9), 9);
    Change();
    EXPECT_EQ(Preferences::GetInt("music"), 4);
  }
  Preferences::Save();
  EXPECT_EQ(BytesOf(file), good);
  ExpectTheGoodValues();
}

TEST_F(DiskPreferences, AnEmptyOrMissingFileGivesTheFallbacks) {
  for (const bool missing : {false, true}) {
    SCOPED_TRACE(missing);
    if (missing) {
      ASSERT_TRUE(Files::Delete(file));
    } else {
      ASSERT_TRUE(Files::Write(file, ""));
    }
    Complaints complaints;
    EXPECT_TRUE(Preferences::Open(file));
    EXPECT_EQ(Preferences::GetInt("music", 9), 9);
    EXPECT_THAT(complaints.errors, IsEmpty());
  }
}

}  // namespace
}  // namespace fern
