#include "tests/support/run_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fern {

void GiveTheRunATemporaryFolder() {
  namespace fs = std::filesystem;
  std::error_code error;
  std::string folder = fs::temp_directory_path(error) / "fernhollow-tests-XXXXXX";
  if (error || !mkdtemp(folder.data())) return;
  // The keeper waits for the end of a pipe whose other end every process of the run holds, but for the programs that
  // they start, which close it as they begin.
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) {
    fs::remove(folder, error);
    return;
  }
  const pid_t keeper = fork();
  if (keeper < 0) {
    close(ends[0]);
    close(ends[1]);
    fs::remove(folder, error);
    return;
  }
  if (keeper == 0) {
    close(ends[1]);
    // Out of the run's process group, which a time-out may kill whole, and off its output, which whoever started the
    // run reads to its end.
    setsid();
    if (const int nowhere = open("/dev/null", O_RDWR); nowhere >= 0) {
      for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(nowhere, stream);
      if (nowhere > STDERR_FILENO) close(nowhere);
    }
    char byte = 0;
    while (read(ends[0], &byte, 1) < 0 && errno == EINTR) {
    }
    fs::remove_all(folder, error);
    std::_Exit(EXIT_SUCCESS);
  }
  close(ends[0]);
  setenv("TMPDIR", folder.c_str(), 1);
}

}  // namespace fern
