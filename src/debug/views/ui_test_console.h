#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "debug/console_command_dispatcher.h"
#include "debug/console_config.h"
#include "ui/core/ui_element.h"

namespace fern::platform {
class Dropdown;
class Text;
class TextField;
}  // namespace fern::platform

namespace fern::console {

// The console's window: a list of commands, most recently chosen first, a line for the arguments, and the results of
// each run. The list's history, and each command's last line, stay on the device between runs.
class UITestConsole : public UIElement {
 public:
  explicit UITestConsole(const Ref<Node>& root);

  static constexpr std::string_view PLAYER_PREFS_PREFIX = "console_command_";
  static constexpr std::string_view PLAYER_PREFS_PARAMS = "console_command_params_";

  void OnCommandChange(int position);
  void OnClickRun();
  void OnClickHelp();
  void OnClickClear();
  void OnClickClose();
  void OnClickSearch();
  void OnClickSearchClear();
  void Print(std::string_view text);

  // The labels in the list, in their order.
  const std::vector<std::string>& Entries() const;

 private:
  // The most recently chosen first; those never chosen in the order of their numbers.
  bool Comparision(const std::string& first, const std::string& second) const;
  void ShowEntries(std::vector<std::string> labels);
  std::optional<ConsoleCommand> Selected() const;
  static int time();

  ConsoleConfig config;
  ConsoleCommandDispatcher dispther;
  Ref<platform::Dropdown> command;
  Ref<platform::TextField> parameters;
  Ref<platform::Text> description;
  Ref<platform::TextField> searchKey;
};

}  // namespace fern::console
