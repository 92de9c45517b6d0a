#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "debug/console_config.h"

namespace fern::console {

// A command that cannot go on: it stops where it stands, and the console prints nothing.
class CommandFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Runs one command of the console with the line that the tester typed.
class ConsoleCommandDispatcher {
 public:
  // The line that the console prints; none when the command failed, which is logged as an error.
  std::optional<std::string> Dispatch(const ConsoleCommand& command, std::optional<std::string_view> line);

  // The pieces of a line between blanks; runs of blanks count as one.
  static std::vector<std::string> SplitArguments(std::string_view line);
  // A decimal 32-bit number with an optional sign, or none.
  static std::optional<int> TryNumber(std::string_view text);

 private:
  using Arguments = std::vector<std::string>;

  // Changes the result line where the command says so.
  void Run(CommandType type, const Arguments& arguments, std::string& result);
  // Travel to a level, by the map that its type is played on.
  static int StateOfLevelType(int levelType);
  void EnterLevel(int levelId);

  // The handlers that do more than one call.
  static void EnterHeroicInstance();
  static void PassHomelandTask(const Arguments& arguments);
  static void PassActivityTask(const Arguments& arguments);
  static void UpgradeAltar(int articleId);
  static void TestScheduler(const Arguments& arguments);
  static void RemoveLevelCache(int levelId);
  static void TestClusterSearch(int articleId);
  static void AddIllustrations(bool unlockToo);
  static void ClearCheckInData();
  static void EnableBuff(int buffType);
  static void EnableAllBuff();
};

}  // namespace fern::console
