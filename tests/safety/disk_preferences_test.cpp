// The preferences file on a disk that fails, and a file that was damaged. The player hears of it, and the values that
// were kept before are still there.
#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "account/user.h"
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

constexpr char kId[] = "0f8fad5b-d9cb-469f-a165-70867728950e";

class DiskPreferences : public testing::Test {
 protected:
  DiskPreferences() {
    Preferences::Open(file, &User::IsValidPreference);
    Preferences::SetInt("music", 3);
    Preferences::SetString("name", "Wren\tof the hollow");
    Preferences::SetString("player_id", kId);
    Preferences::Save();
    good = BytesOf(file);
  }

  // Sets something new and saves it.
  void Change() {
    Preferences::SetInt("music", 4);
    Preferences::Save();
  }

  // What a later run reads from the file.
  Preferences::Opened Reopen() const { return Preferences::Open(file, &User::IsValidPreference); }
  static void ExpectTheGoodValues() {
    EXPECT_EQ(Preferences::GetInt("music"), 3);
    EXPECT_EQ(Preferences::GetString("name"), "Wren\tof the hollow");
    EXPECT_EQ(Preferences::GetString("player_id"), kId);
  }

  // A folder for each test, so that what one leaves there (a damaged file kept beside, a folder in the file's place) is
  // never what another finds, whichever order they run in and however many share a process.
  const fs::path folder = Files::MakeTemporaryFolder();
  const fs::path file = folder / "preferences";
  const fs::path copy = folder / "preferences.last";
  const fs::path damaged = folder / "preferences.damaged";
  std::string good;
};

// How a file comes to harm.
struct Damage {
  const char* name;
  std::function<void(const fs::path&, const std::string& good)> apply;
};

void Replace(const fs::path& file, const std::string& bytes) {
  std::error_code ignored;
  fs::remove_all(file, ignored);
  ASSERT_TRUE(Files::Write(file, bytes));
}

const Damage kDamage[] = {
    {"truncated",
     [](const fs::path& file, const std::string& good) { Replace(file, good.substr(0, good.size() / 2)); }},
    {"cut at a line",
     [](const fs::path& file, const std::string& good) { Replace(file, good.substr(0, good.find('\n') + 1)); }},
    {"emptied", [](const fs::path& file, const std::string&) { Replace(file, ""); }},
    {"garbled", [](const fs::path& file, const std::string& good) { Replace(file, Garbled(good)); }},
    // Written before files were sealed, every line whole, but with an id that no device was given.
    {"a wrong id",
     [](const fs::path& file, const std::string&) { Replace(file, "i\tmusic\t3\ns\tplayer_id\tnot-a-device-id\n"); }},
    {"a folder in its place",
     [](const fs::path& file, const std::string&) {
       std::error_code ignored;
       fs::remove_all(file, ignored);
       ASSERT_TRUE(Files::MakeFolder(file / "inside"));
     }},
};

// Whatever befalls the file, its last good copy gives the player back their id and settings, and the file is mended
// by the next save, unless a folder stands in its place, which is never written over.
TEST_F(DiskPreferences, ADamagedFileIsReadFromItsLastGoodCopy) {
  for (const Damage& damage : kDamage) {
    SCOPED_TRACE(damage.name);
    damage.apply(file, good);
    const bool folderInPlace = fs::is_directory(file);
    EXPECT_EQ(Reopen(), Preferences::Opened::Restored);
    ExpectTheGoodValues();
    EXPECT_EQ(BytesOf(copy), good);

    Change();
    EXPECT_EQ(fs::is_directory(file), folderInPlace);
    if (folderInPlace) continue;
    EXPECT_EQ(Reopen(), Preferences::Opened::Read);
    EXPECT_EQ(Preferences::GetInt("music"), 4);
    EXPECT_EQ(Preferences::GetString("player_id"), kId);
    Preferences::SetInt("music", 3);
    Preferences::Save();
    ASSERT_EQ(BytesOf(file), good);
  }
}

// With no good copy either, the player is told, whole lines are kept, and so is the damaged file, beside the new one.
TEST_F(DiskPreferences, WithoutAGoodCopyWholeLinesAreKeptAndTheFileBeside) {
  for (const Damage& damage : kDamage) {
    SCOPED_TRACE(damage.name);
    std::error_code ignored;
    fs::remove_all(damaged, ignored);
    Replace(copy, "");
    damage.apply(file, good);
    const std::string before = BytesOf(file);
    const bool folderInPlace = fs::is_directory(file);

    Complaints complaints;
    const Preferences::Opened opened = Reopen();
    EXPECT_EQ(opened, folderInPlace ? Preferences::Opened::Unreadable : Preferences::Opened::Damaged);
    EXPECT_EQ(Preferences::LastOpened(), opened);
    EXPECT_THAT(complaints.errors, IsEmpty());
    EXPECT_NE(Preferences::GetString("player_id"), "not-a-device-id") << "an id that is no id is refused";
    if (std::string(damage.name) == "a wrong id") EXPECT_EQ(Preferences::GetInt("music"), 3);

    Change();
    if (folderInPlace) {
      EXPECT_TRUE(fs::is_directory(file / "inside")) << "written over";
    } else {
      EXPECT_EQ(BytesOf(damaged), before) << "the damaged file was not kept";
      EXPECT_EQ(Reopen(), Preferences::Opened::Read);
      EXPECT_EQ(Preferences::GetInt("music"), 4);
    }
    Replace(file, good);
    Replace(copy, good);
  }
}

TEST_F(DiskPreferences, AFullDiskFailsTheSaveAloudAndKeepsTheFile) {
  Complaints complaints;
  {
    const FullDisk full(0);
    Change();
  }
  EXPECT_THAT(complaints.errors, HasSubstr("cannot write " + file.string()));
  EXPECT_EQ(BytesOf(file), good);
  EXPECT_EQ(BytesOf(copy), good);
  EXPECT_THAT(Files::List(folder), testing::UnorderedElementsAre(file, copy)) << "a draft was left behind";

  // The change is still held, and reaches the disk once there is room.
  EXPECT_EQ(Preferences::GetInt("music"), 4);
  Preferences::Save();
  EXPECT_EQ(Reopen(), Preferences::Opened::Read);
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
  EXPECT_EQ(Reopen(), Preferences::Opened::Read);
  ExpectTheGoodValues();
}

// A file that is there but cannot be read is not an empty one: what is set meanwhile stays in memory, and the file
// keeps its values for a later run that can read it.
TEST_F(DiskPreferences, AnUnreadableFileIsNamedAndNeverWrittenOver) {
  ASSERT_TRUE(Files::Delete(copy));
  {
    const UnreadableFile unreadable(file);
    if (!unreadable.made) GTEST_SKIP() << "no way to make a file unreadable here";
    Complaints complaints;
    EXPECT_EQ(Reopen(), Preferences::Opened::Unreadable);
    EXPECT_THAT(complaints.warnings, HasSubstr("cannot read " + file.string()));
    EXPECT_EQ(Preferences::GetInt("music", 9), 9);
    Change();
    EXPECT_EQ(Preferences::GetInt("music"), 4);
  }
  Preferences::Save();
  EXPECT_EQ(BytesOf(file), good);
  EXPECT_EQ(Reopen(), Preferences::Opened::Read);
  ExpectTheGoodValues();
}

TEST_F(DiskPreferences, NoFileAtAllIsAFirstStart) {
  ASSERT_TRUE(Files::Delete(file) && Files::Delete(copy));
  Complaints complaints;
  EXPECT_EQ(Reopen(), Preferences::Opened::Read);
  EXPECT_EQ(Preferences::GetInt("music", 9), 9);
  EXPECT_THAT(complaints.errors, IsEmpty());
  EXPECT_THAT(complaints.warnings, IsEmpty());
}

}  // namespace
}  // namespace fern
