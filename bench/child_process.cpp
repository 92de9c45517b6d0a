/*
 * Starts further copies of the running executable and talks to them through pipes. One function
 * sets up the pipes for both kinds of use and hands back the process id with the parent's ends. A
 * one-shot run is read to the end of its output and then reaped; a session keeps its pipes open
 * between lines until it is finished. In both, the output is drained before waitpid, since a child
 * blocked on a full pipe would never exit.
 */
#include "bench/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <utility>

#include "base/errors.h"

extern char** environ;

namespace fern::bench {

namespace {

struct Spawned {
  pid_t child = 0;
  int input = -1;  // the child's standard input, or -1 where it keeps ours
  FILE* output = nullptr;
};

// Starts this program again, its standard output read through a pipe, and its input written through another if asked.
Spawned Spawn(const std::vector<std::string>& arguments, bool withInput) {
  const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
  // The pointers borrow the strings of program and arguments, which outlive the spawn call.
  std::vector<char*> argv = {const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  int fromChild[2];
  int toChild[2] = {-1, -1};
  // Closed on exec, so that a child started later holds no end of another child's pipes.
  if (pipe2(fromChild, O_CLOEXEC) != 0) throw Error("cannot make a pipe");
  if (withInput && pipe2(toChild, O_CLOEXEC) != 0) {
    close(fromChild[0]);
    close(fromChild[1]);
    throw Error("cannot make a pipe");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The duplicate made by dup2 stays open across exec while the original descriptors close, so the
  // child holds the pipes as its standard streams alone.
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
  if (withInput) posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);

  std::fflush(stdout);
  Spawned spawned;
  const int result = posix_spawn(&spawned.child, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent drops its copy of the write end, or fgets would never see the end of the output
  // after the child exits.
  close(fromChild[1]);
  if (withInput) close(toChild[0]);
  if (result != 0) {
    close(fromChild[0]);
    if (withInput) close(toChild[1]);
    throw Error("cannot start " + program);
  }
  spawned.input = toChild[1];
  spawned.output = fdopen(fromChild[0], "r");
  return spawned;
}

// Blocks until the child exits and reaps it. Death by a signal counts as failure, like a nonzero
// exit code.
bool Ended(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string_view WithoutNewline(std::string_view line) { return line.substr(0, line.find('\n')); }

}  // namespace

ChildRun RunAgain(const std::vector<std::string>& arguments) {
  const auto start = std::chrono::steady_clock::now();
  const Spawned spawned = Spawn(arguments, false);

  ChildRun run;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, spawned.output)) {
    // Only the first ready line is timed and swallowed; a later one is passed on like other
    // output.
    if (run.secondsToReady < 0 && WithoutNewline(buffer) == kReadyLine) {
      run.secondsToReady = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      continue;
    }
    std::fputs(buffer, stdout);
  }
  std::fclose(spawned.output);
  run.succeeded = Ended(spawned.child);
  return run;
}

ChildSession::ChildSession(const std::vector<std::string>& arguments) {
  // A child that ends early must not end the bench when it is next spoken to.
  std::signal(SIGPIPE, SIG_IGN);
  const Spawned spawned = Spawn(arguments, true);
  child = spawned.child;
  input = spawned.input;
  output = spawned.output;
}

ChildSession::~ChildSession() { Finish(); }

void ChildSession::Say(std::string_view line) {
  if (input < 0) return;
  const std::string text = std::string(line) + '\n';
  if (write(input, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
    close(input);
    input = -1;
  }
}

bool ChildSession::AwaitLine(std::string_view line) {
  if (!output) return false;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, output)) {
    if (WithoutNewline(buffer) == line) return true;
    std::fputs(buffer, stdout);
  }
  return false;
}

bool ChildSession::Finish() {
  if (child < 0) return false;
  // Closing the input first gives a child that is waiting for a line an end of file. The exchanges
  // leave the empty values behind, so a second call, such as the destructor's, returns at once.
  if (input >= 0) close(std::exchange(input, -1));
  if (output) {
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, output)) std::fputs(buffer, stdout);
    std::fclose(std::exchange(output, nullptr));
  }
  return Ended(std::exchange(child, -1));
}

}  // namespace fern::bench
