/*
 * Adds up a level's unclaimed awards from three places: the home map's mailbox, the level's task
 * list and the mail bubbles in the home map's data. Each task row names a drop, and the drop names
 * the article that serves as the key. The mailbox pass has to come before the bubbles, since it
 * also settles which articles are looked for there.
 */
#include "tests/support/task_awards.h"

#include <algorithm>

#include "base/format.h"
#include "checkin_mail/mail_post_controller.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "level/level_persistent_controller.h"
#include "level/level_persistent_data.h"
#include "persistence/levels/level.h"
#include "persistence/levels/level_cache_manager.h"
#include "persistence/player.h"
#include "specials/bubbles/bubble_item_data.h"
#include "sprites/data/bubble_sprite_data.h"
#include "sprites/data/sprite_archive_data.h"
#include "tasks/task_control.h"

namespace fern {
namespace {

constexpr int kMailBubble = 3;

// The article that a level task's award drops: each is one row of one article.
int ArticleOf(int dropId) { return TableRow("table_drop", dropId).Int("ArticleId", 0); }

}  // namespace

std::map<int, int> UnclaimedTaskAwards(int levelId) {
  std::map<int, int> awards;
  GameServer& server = GameServer::GetInstance();
  const int home = GameConstants::HeroicInstanceLevelID;
  for (const int slot : {1, 2, 3}) {
    const TableRow task("table_task", TableRow("table_level", levelId).Text(Format("Task{0}Id", slot)));
    const int drop = task ? task.Int("TaskAward", -1) : -1;
    // Adding a count of 0 still creates the article's key, and the bubble pass counts only
    // articles that have one. The level's awards are thus known even when none waits in the
    // mailbox.
    if (drop != -1) awards[ArticleOf(drop)] += server.mailPost->CountDropsWaiting(home, drop);
  }
  if (const TaskList* tasks = server.player->taskControl->Data().taskDatas.Find(levelId)) {
    for (const Ptr<TaskModel>& task : *tasks) {
      // A task still listed as completed is one whose award has not been claimed; tasks in other
      // states owe nothing yet.
      if (!task || !task->HasTask() || task->taskStuta != TaskStuta::Completed) continue;
      const int drop = TableRow("table_task", task->taskId).Int("TaskAward", -1);
      if (drop != -1) ++awards[ArticleOf(drop)];
    }
  }
  const Ptr<Persistence::Level> map = server.levelPersist ? server.levelPersist->GetLevel(home) : nullptr;
  if (map && map->isLoaded && map->dataController && map->dataController->data) {
    for (const Ptr<BubbleSpriteData>& bubble : map->dataController->data->spriteArchiveData->BubbleDataList) {
      // A bubble that has already dropped its items is skipped, as they are no longer inside it.
      if (bubble->ID != kMailBubble || bubble->IsDroped) continue;
      for (const Ptr<BubbleItemData>& item : bubble->ItemDataList) {
        // Other mail may share the bubble, so articles without a key are passed over. A product
        // count of 0 still stands for one article: counts of 0 and 3 add 4.
        if (awards.contains(item->ArticleId)) awards[item->ArticleId] += std::max(item->ProductCount, 1);
      }
    }
  }
  return awards;
}

}  // namespace fern
