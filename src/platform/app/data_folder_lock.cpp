/*
 * Takes an exclusive lock on a file named "lock" in the folder and holds it for as long as the
 * descriptor stays open.
 */
#include "platform/app/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "base/errors.h"
#include "platform/app/files.h"

namespace fern::platform {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  Files::MakeFolder(folder);
  descriptor = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor < 0) throw Error("cannot write to the data folder " + folder.string());
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
  // A constructor that throws gets no destructor call, so the descriptor is closed here.
  close(descriptor);
  throw Error("another copy of the game is using " + folder.string() + "; close it, or choose another --data-dir");
}

DataFolderLock::~DataFolderLock() { close(descriptor); }

}  // namespace fern::platform
