#pragma once

#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "persistence/patch/command.h"

namespace fern {
class LevelConfig;
class LevelPersistentController;
}  // namespace fern

namespace fern::Patch {

// Repairs an archive that an earlier release saved, with the rows of table_hotfix of each release since.
class CommandManager : public SingletonObject<CommandManager> {
 public:
  // Runs a release's level, mail and bubble commands and saves their tables; before any feature has loaded its data.
  // The cell commands wait for the homeland's save.
  void AddVersion(std::string_view release);

  void ExecudeCell(const LevelConfig& config, LevelPersistentController& controller) const;
  void RemoveAllCellCommand() { cellCommands.clear(); }
  // What one archive needs would damage another.
  void ChangeUser() override { RemoveAllCellCommand(); }

 private:
  void QueueCellCommand(const Command& command);

  std::vector<std::vector<Command>> cellCommands;  // by release, oldest first
};

}  // namespace fern::Patch
