/*
 * Carries out the repair rows of one release in table order. Level commands go out as a message,
 * while mail and bubble commands load the archive they concern, change it and save it within the
 * call. Cell commands are only queued, in a list for each AddVersion call, and ExecudeCell later
 * plays the lists back in that order. It does not empty them, so a second run before
 * RemoveAllCellCommand would apply an Add command twice.
 */
#include "persistence/patch/command_manager.h"

#include "base/parse.h"
#include "checkin_mail/mail_post_controller.h"
#include "cloudstore/tree/nvs_object_node.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/logger.h"
#include "level/level_persistent_controller.h"
#include "level/level_persistent_data.h"
#include "persistence/messages.h"
#include "persistence/patch/cell_executor.h"
#include "persistence/storage_manager.h"
#include "specials/bubbles/bubble_del_tool.h"

namespace fern::Patch {
namespace {

void ResetLevel(const Command& command) {
  if (command.type != CommandType::Reset || command.operand != CommandOperand::LevelId) return;
  Notify(MSG_HOTFIX_RESET_LEVEL, ParseInt(command.value));
}

// Each repair saves its table at once, because the next one reads it afresh from the database.
void RemoveRepeatedMail(const Command& command) {
  const int key = ParseInt(command.value);
  StorageManager& storage = StorageManager::GetInstance();
  const Ptr<NVSObjectNode> root = storage.LoadSync(GameConstants::STORAGE_TABLE_MAIL);
  const auto mailbox = Make<MailPostController>();
  mailbox->Init(root, root->Name(), true);
  mailbox->LoadArchive();
  mailbox->TryWipeOffRepeatMails(key);
  storage.SaveOri(GameConstants::STORAGE_TABLE_MAIL, false);
}

void RemoveExcessBubbles(const Command& command) {
  if (command.type != CommandType::RemoveExcess || command.operand != CommandOperand::LevelId) return;
  const int levelId = ParseInt(command.value);
  const auto save = Make<LevelPersistentData>();
  save->InitFromLevelTable(levelId);
  // A level without an archive is left alone, so no save is written for it.
  if (!save->HasArchive()) return;
  save->LoadArchive();
  BubbleDelTool::RemoveExcess(*save->spriteArchiveData);
  save->SyncData();
  StorageManager::GetInstance().SaveLevelOri(levelId, false);
}

}  // namespace

void CommandManager::AddVersion(std::string_view release) {
  // Added even when the release turns out to have no cell commands, because QueueCellCommand
  // appends to the last list and must not reach that of the release before.
  cellCommands.emplace_back();
  for (const TableRow& row : TableRow::All("table_hotfix")) {
    if (row.Get("Versions") != release) continue;
    const Command command(row);
    if (command.target == CommandTarget::Cell) QueueCellCommand(command);
    if (command.target == CommandTarget::Level) ResetLevel(command);
    if (command.target == CommandTarget::Mail) RemoveRepeatedMail(command);
    if (command.target == CommandTarget::Bubble) RemoveExcessBubbles(command);
  }
}

void CommandManager::QueueCellCommand(const Command& command) {
  // Evaluating an empty sentence throws, which would break off the pass over the cells, so such a
  // command never enters the queue.
  if (command.HasCondition()) {
    cellCommands.back().push_back(command);
  } else {
    Logger::LogError(Logger::StrFormat("The cell command {0} has no condition and is skipped", command.id));
  }
}

void CommandManager::ExecudeCell(const LevelConfig& config, LevelPersistentController& controller) const {
  for (const std::vector<Command>& release : cellCommands) {
    // A new executor for each release forgets which sprites have moved: an article moves once
    // within a release, but may move again for the next.
    CellExecutor executor(config, *controller.data);
    for (const Command& command : release) executor.Execute(command);
  }
}

}  // namespace fern::Patch
