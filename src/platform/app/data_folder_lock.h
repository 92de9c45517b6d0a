#pragma once

#include <filesystem>

namespace fern::platform {

// Keeps a second copy of the game away from a data folder. The system lets go of it if the process dies.
class DataFolderLock {
 public:
  // Throws Error when the folder is taken or cannot be written.
  explicit DataFolderLock(const std::filesystem::path& folder);
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

 private:
  int descriptor = -1;
};

}  // namespace fern::platform
