/*
 * Makes the disk fail for real through the kernel, with a file size limit, permissions or a mount,
 * and capabilities, so that the code under test meets true system errors. Each guard changes the
 * process or the file in its constructor and undoes it in its destructor; two of them report in
 * `made` whether the change took hold.
 */
#include "tests/safety/disk_faults.h"

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

#include "core/game_constants.h"
#include "platform/app/files.h"

namespace fern {

using platform::Files;

FullDisk::FullDisk(rlim_t bytes) {
  getrlimit(RLIMIT_FSIZE, &before);
  // A write past the limit raises SIGXFSZ, which ends the process by default; ignored, it lets the
  // write fail with EFBIG.
  std::signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit drops; the hard one stays, so the destructor may raise it again without
  // privileges.
  const rlimit limit{bytes, before.rlim_max};
  EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

FullDisk::~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

// Permissions do not hold the superuser back, but a read-only mount does; it is made private first, so that it stays
// within this process and those that it starts.
ReadOnlyFolder::ReadOnlyFolder(const std::filesystem::path& folder) : folder(folder) {
  if (geteuid() != 0) {
    // A folder's mode stops files being created or removed in it, not writes to those already
    // there.
    for (const auto& file : Files::List(folder)) chmod(file.c_str(), 0444);
    made = chmod(folder.c_str(), 0555) == 0;
    return;
  }
  // Binding the folder onto itself gives it a mount of its own, which the next call can turn
  // read-only alone.
  mounted = unshare(CLONE_NEWNS) == 0 && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0;
  made = mounted && mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

ReadOnlyFolder::~ReadOnlyFolder() {
  if (mounted) umount2(folder.c_str(), MNT_DETACH);
  if (geteuid() == 0) return;
  chmod(folder.c_str(), 0755);
  for (const auto& file : Files::List(folder)) chmod(file.c_str(), 0644);
}

namespace {

// The rights that let the superuser read and write whatever the permissions say; capabilities belong to a thread.
constexpr uint32_t kPassOverPermissions = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

bool LowerRights(bool lower) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3] = {};
  if (syscall(SYS_capget, &header, rights) != 0) return false;
  // Only the effective set changes; the rights stay permitted, so the thread can take them back.
  rights[0].effective =
      lower ? rights[0].effective & ~kPassOverPermissions : rights[0].effective | kPassOverPermissions;
  return syscall(SYS_capset, &header, rights) == 0;
}

}  // namespace

UnreadableFile::UnreadableFile(const std::filesystem::path& file) : file(file) {
  if (chmod(file.c_str(), 0) != 0) return;
  loweredRights = geteuid() == 0 && LowerRights(true);
  // Judged by an actual read.
  made = !Files::Read(file).has_value();
}

UnreadableFile::~UnreadableFile() {
  if (loweredRights) LowerRights(false);
  chmod(file.c_str(), 0644);
}

std::string BytesOf(const std::filesystem::path& file) { return Files::Read(file).value_or("<unreadable>"); }

std::filesystem::path ArchiveIn(const std::filesystem::path& folder) {
  return folder / (std::string(GameConstants::ARCHIVE_VERSION) + ".db");
}

std::string Garbled(std::string bytes) {
  // Bytes 0, 7, 14 and so on change; the size does not.
  for (size_t at = 0; at < bytes.size(); at += 7) bytes[at] = static_cast<char>(bytes[at] ^ 0x5a);
  return bytes;
}

}  // namespace fern
