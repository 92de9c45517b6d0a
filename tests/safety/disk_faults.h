#pragma once

#include <sys/resource.h>

#include <filesystem>
#include <string>

// Disks that fail, for the tests of what the game does then.
namespace fern {

// No file of this process can be written past `bytes` while it lives; such a write fails as on a full disk.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes);
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk();

 private:
  rlimit before{};
};

// The folder cannot be written, not even by the superuser, while it lives. Makes nothing when neither permissions nor
// a mount of the process's own can do it here. Make it before the process has started any thread, since a thread
// that is already running keeps the writable folder.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const std::filesystem::path& folder);
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
  ~ReadOnlyFolder();

  bool made = false;

 private:
  std::filesystem::path folder;
  bool mounted = false;
};

// The file cannot be read by this thread while it lives, not even by the superuser, whose right to pass over
// permissions the thread gives up for as long.
class UnreadableFile {
 public:
  explicit UnreadableFile(const std::filesystem::path& file);
  UnreadableFile(const UnreadableFile&) = delete;
  UnreadableFile& operator=(const UnreadableFile&) = delete;
  ~UnreadableFile();

  bool made = false;

 private:
  std::filesystem::path file;
  bool loweredRights = false;
};

// The whole file, or "<unreadable>".
std::string BytesOf(const std::filesystem::path& file);

// The archive's database in a data folder.
std::filesystem::path ArchiveIn(const std::filesystem::path& folder);

// The bytes with every seventh one flipped, as a failing flash card leaves a file.
std::string Garbled(std::string bytes);

}  // namespace fern
