#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace fern::bench {

struct ChildRun {
  bool succeeded = false;
  double secondsToReady = -1;  // from the start of the process until it printed the ready line; -1 if it never did
};

// The line with which a child says that it has got where it is timed to.
inline constexpr std::string_view kReadyLine = "ready";
// What a child that takes turns is told when its turn comes, and what it says when it has done its share.
inline constexpr std::string_view kGoLine = "go";
inline constexpr std::string_view kDoneLine = "done";

// Runs this program once more with these arguments, passing on what it prints, so that each measurement has a
// process of its own.
ChildRun RunAgain(const std::vector<std::string>& arguments);

// This program run once more with these arguments, which takes turns with others: it waits for a line on its input,
// does its share, and says so in a line of its own. What else it prints is passed on.
class ChildSession {
 public:
  explicit ChildSession(const std::vector<std::string>& arguments);
  ~ChildSession();
  ChildSession(const ChildSession&) = delete;
  ChildSession& operator=(const ChildSession&) = delete;

  void Say(std::string_view line);
  // False once the child has ended without printing it.
  bool AwaitLine(std::string_view line);
  // Closes its input and waits for it to end; whether it ended well.
  bool Finish();

 private:
  int child = -1;
  int input = -1;
  FILE* output = nullptr;
};

}  // namespace fern::bench
