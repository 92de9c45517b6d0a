/*
 * Runs a function in a forked child, so that what it changes in memory does not reach the caller,
 * and brings its lines back through a pipe. Failures come back as lines too, never as exceptions
 * from the run.
 */
#include "gallery/fresh_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "base/format.h"
#include "base/text.h"
#include "platform/app/files.h"

namespace fern {
namespace {

void WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    // One write may take only part of the text, so the rest is offered again.
    const ssize_t written = write(fd, text.data(), text.size());
    if (written <= 0) return;
    text.remove_prefix(static_cast<size_t>(written));
  }
}

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(got));
  return text;
}

}  // namespace

std::vector<std::string> InFreshRun(const std::function<std::vector<std::string>()>& run) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {"no pipe for a run of its own"};
  // Text still in the buffers would be copied into the child and printed twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) {
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    return {"no process for a run of its own"};
  }
  if (child == 0) {
    close(pipeEnds[0]);
    int status = EXIT_SUCCESS;
    try {
      for (const std::string& line : run()) WriteAll(pipeEnds[1], line + '\n');
    } catch (const std::exception& error) {
      WriteAll(pipeEnds[1], Format("the run stopped: {0}\n", error.what()));
      status = EXIT_FAILURE;
    }
    close(pipeEnds[1]);
    std::fflush(nullptr);
    // An ordinary exit would run the parent's clean-up too; only the folders made here go.
    platform::Files::DeleteOwnTemporaryFolders();
    std::_Exit(status);
  }
  // The reader sees the end only when every writing end is closed, the parent's own included.
  close(pipeEnds[1]);
  // Reading comes before waiting: a child with more text than the pipe holds would otherwise block
  // for ever.
  const std::string text = ReadAll(pipeEnds[0]);
  close(pipeEnds[0]);
  int status = 0;
  const bool waited = waitpid(child, &status, 0) == child;
  std::vector<std::string> lines;
  for (const std::string_view line : SplitNonEmpty(text, '\n')) lines.emplace_back(line);
  // Must match the words written in the child's handler, or a reported failure would get a second
  // line.
  const bool stopped = !lines.empty() && lines.back().starts_with("the run stopped");
  if (!waited || !WIFEXITED(status) || (WEXITSTATUS(status) != EXIT_SUCCESS && !stopped))
    lines.emplace_back("the run ended before it was done");
  return lines;
}

}  // namespace fern
