#include "bench/child_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "base/errors.h"

extern char** environ;

namespace fern::bench {

ChildRun RunAgain(const std::vector<std::string>& arguments) {
  const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
  std::vector<char*> argv = {const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw Error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);

  std::fflush(stdout);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (spawned != 0) {
    close(pipeEnds[0]);
    throw Error("cannot start " + program);
  }

  ChildRun run;
  FILE* output = fdopen(pipeEnds[0], "r");
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, output)) {
    std::string_view line(buffer);
    if (run.secondsToReady < 0 && line.substr(0, line.find('\n')) == kReadyLine) {
      run.secondsToReady = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      continue;
    }
    std::fputs(buffer, stdout);
  }
  std::fclose(output);
  int status = 0;
  waitpid(child, &status, 0);
  run.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

}  // namespace fern::bench
