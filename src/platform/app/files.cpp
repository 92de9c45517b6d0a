/*
 * Keeps the paths of the game's folders behind one mutex and wraps file work in calls that report
 * failure by their result. Writes go to a draft beside the target, which is then renamed over it;
 * `Copy` and `Move` build on the same helpers. Temporary folders are listed with the process that
 * made them, and an exit handler deletes those of the current process.
 */
#include "platform/app/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace fern::platform {
namespace {

namespace fs = std::filesystem;

struct Folders {
  // Recursive because `DataFolder` holds it while `MakeTemporaryFolder` locks it again.
  std::recursive_mutex mutex;
  Path data;
  Path content;
  // With the process that made each: a forked child inherits the list but not the folders.
  std::vector<std::pair<pid_t, Path>> temporary;
};

Folders& Known() {
  // Never deleted, so the exit handler can still use it whatever the order of destruction.
  static auto* folders = new Folders;
  return *folders;
}

void DeleteTemporaryFolders() { Files::DeleteOwnTemporaryFolders(); }

// `write` may take only part of the bytes, so the loop drops what was taken and goes on with the
// rest; a call interrupted by a signal is tried again.
bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace

Path Files::DataFolder() {
  const std::lock_guard lock(Known().mutex);
  // The folder is stored, so later calls give the same one.
  if (Known().data.empty()) Known().data = MakeTemporaryFolder();
  return Known().data;
}

void Files::SetDataFolder(const Path& folder) {
  const std::lock_guard lock(Known().mutex);
  std::error_code error;
  // Made absolute so that a later change of the working directory does not move it.
  Known().data = fs::absolute(folder, error);
  MakeFolder(folder);
}

Path Files::ContentFolder() {
  const std::lock_guard lock(Known().mutex);
  return Known().content.empty() ? ProgramFolder() / "data" : Known().content;
}

void Files::SetContentFolder(const Path& folder) {
  const std::lock_guard lock(Known().mutex);
  Known().content = folder;
}

Path Files::ProgramFolder() {
  std::error_code error;
  return fs::read_symlink("/proc/self/exe", error).parent_path();
}

Path Files::UserDataFolder() {
  // A variable that is set but empty counts as not set.
  if (const char* shared = std::getenv("XDG_DATA_HOME"); shared && *shared) return Path(shared) / "fernhollow";
  const char* home = std::getenv("HOME");
  return Path(home ? home : ".") / ".local/share/fernhollow";
}

Path Files::MakeTemporaryFolder() {
  std::error_code error;
  std::string name = fs::temp_directory_path(error) / "fernhollow-XXXXXX";
  if (!mkdtemp(name.data())) return name;  // does not exist, so every use of it reports its own failure
  const std::lock_guard lock(Known().mutex);
  // Registered when the list goes from empty to filled. If the list was emptied in between, a
  // second registration only means another pass over it at exit.
  if (Known().temporary.empty()) std::atexit(&DeleteTemporaryFolders);
  return Known().temporary.emplace_back(getpid(), name).second;
}

void Files::DeleteOwnTemporaryFolders() {
  const std::lock_guard lock(Known().mutex);
  const pid_t self = getpid();
  // A folder that could not be deleted stays in the list, so a later call tries it again.
  std::erase_if(Known().temporary,
                [self](const std::pair<pid_t, Path>& folder) { return folder.first == self && Delete(folder.second); });
}

bool Files::Exists(const Path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

std::optional<std::string> Files::Read(const Path& file) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  std::string bytes;
  char buffer[1 << 16];
  ssize_t count = 0;
  while ((count = read(descriptor, buffer, sizeof buffer)) != 0) {
    if (count > 0) bytes.append(buffer, count);
    // An interrupted read is repeated. After any other failure `count` stays negative, which tells
    // it from the end of the file below, so a part of a file is never returned.
    if (count < 0 && errno != EINTR) break;
  }
  close(descriptor);
  if (count < 0) return std::nullopt;
  return bytes;
}

bool Files::Write(const Path& file, std::string_view bytes) {
  MakeFolder(file.parent_path());
  // The draft lies in the target's own folder because a rename replaces a file in one step only
  // within one file system.
  std::string draft = file.parent_path() / ("." + file.filename().string() + ".XXXXXX");
  const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
  if (descriptor < 0) return false;
  // The bytes must be on the disk before the rename; otherwise a crash could leave the new name on
  // a file without its contents.
  const bool written = WriteAll(descriptor, bytes) && fsync(descriptor) == 0;
  // `close` comes first in the condition so that it runs even when the write failed.
  if (close(descriptor) == 0 && written && Move(draft, file)) return true;
  Delete(draft);
  return false;
}

bool Files::DeleteDrafts(const Path& file) {
  const std::string prefix = "." + file.filename().string() + ".";
  constexpr size_t kDraftSuffix = 6;  // the six characters that mkostemp fills in
  std::error_code error;
  bool clean = true;
  for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    // For "save" the prefix is ".save.", so only names of 6 + 6 = 12 characters match. The length
    // check spares longer names such as the drafts of "save.last".
    if (name.size() != prefix.size() + kDraftSuffix || !name.starts_with(prefix)) continue;
    if (!entry->is_regular_file(error)) continue;
    // `Delete` stands on the left so that one failure does not stop the remaining drafts from
    // being deleted.
    clean = Delete(entry->path()) && clean;
  }
  return clean;
}

bool Files::Copy(const Path& from, const Path& to) {
  const std::optional<std::string> bytes = Read(from);
  return bytes && Write(to, *bytes);
}

bool Files::Move(const Path& from, const Path& to) {
  MakeFolder(to.parent_path());
  std::error_code error;
  fs::rename(from, to, error);
  return !error;
}

bool Files::Delete(const Path& path) {
  std::error_code error;
  // Removing a path that does not exist is no error, so that gives true as well.
  fs::remove_all(path, error);
  return !error;
}

bool Files::MakeFolder(const Path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  // The answer rests on what is there now, so a folder that already existed counts as success.
  return fs::is_directory(folder, error);
}

std::vector<Path> Files::List(const Path& folder) {
  std::vector<Path> files;
  std::error_code error;
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code unreadable;
    if (entry->is_regular_file(unreadable)) files.push_back(entry->path());
  }
  // Directory order varies between systems; sorting by the path's text makes the result
  // repeatable.
  std::ranges::sort(files, {}, [](const Path& file) -> const std::string& { return file.native(); });
  return files;
}

std::optional<Path> Files::Inside(const Path& folder, std::string_view relativeName) {
  // System calls stop at a null character, so the path opened would differ from the one checked.
  if (relativeName.find('\0') != relativeName.npos) return std::nullopt;
  // Normalising folds inner steps before the check: "a/../b" becomes "b" and is accepted, while
  // "a/../../b" becomes "../b" and is refused.
  const Path name = Path(relativeName).lexically_normal();
  if (name.empty() || name.is_absolute() || *name.begin() == ".." || name == ".") return std::nullopt;
  return folder / name;
}

}  // namespace fern::platform
