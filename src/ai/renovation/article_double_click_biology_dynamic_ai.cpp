/*
 * Reads the double-click table into furnishings, groups and row keys, and on each double click
 * draws which characters answer and with which tree. The drawn answers wait in the furnishing's
 * result list until AIConfig hands them out one by one. ReceiveSpriteDoubleClick draws first and
 * then tells the scene's characters. Release empties everything, and the next Recompute or
 * AIConfig loads the table again.
 */
#include "ai/renovation/article_double_click_biology_dynamic_ai.h"

#include <functional>

#include "ai/functions/ai_instance.h"
#include "ai/renovation/biology_respond_article_double_click_function.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "homeland/renovation/schedule_data_controller.h"
#include "persistence/player.h"
#include "platform/app/random.h"
#include "sprites/renovation/sprite_helper_proxy.h"

namespace fern {
namespace {

constexpr std::string_view kTable = "table_ai_dynamic_double_click_";

int CurrentSchedule() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  // Without a player or schedule controller the step is 0.
  return player && player->scheduleDataController ? player->scheduleDataController->CurrentSchedule() : 0;
}

}  // namespace

ArticleDoubleClickBiologyDynamicAI::ArticleDoubleClickBiologyDynamicAI() { Load(); }

void ArticleDoubleClickBiologyDynamicAI::Load() {
  // Loading appends to the groups, so it has to start from an empty map, as after construction or
  // Release; a second run on top would list each key twice.
  loaded = true;
  for (const auto& id : TableDatas::GetIds(kTable)) {
    const TableRow row(kTable, id);
    const int article = row.Int("ArticleID", 0);
    ArticleDoubleClickCategory& category = _articleItemDic.GetOrAdd(article);
    category._articleTableId = article;
    const int groupId = row.Int("Group", 0);
    // Has to be asked before GetOrAdd creates the group, or no row would count as the first and
    // the execute type would stay 0.
    const bool first = !category._groupDic.Contains(groupId);
    ArticleDoubleClickItemGroup& group = category._groupDic.GetOrAdd(groupId);
    if (first) {
      group._groupId = groupId;
      group._executeType = row.Int("ExecuteType", 0);
    }
    group._keyList.emplace_back(row.IdText());
  }
}

void ArticleDoubleClickBiologyDynamicAI::Release() {
  _articleItemDic.Clear();
  loaded = false;
}

void ArticleDoubleClickBiologyDynamicAI::ReceiveSpriteDoubleClick(int64_t spriteType, int spriteId, int tableId) {
  using namespace GameConstants;
  if ((spriteType & GAMEOBJECT_SPRITE_RENOVATION_ARTICLE) == 0) return;
  // Drawn before any character is told, so that one asking AIConfig during its response gets the
  // new answers.
  Recompute(tableId, CurrentSchedule(), [] { return platform::Random::Range(0, 10000); });
  const Ptr<SpriteHelperProxy>& scene = GameServer::GetInstance().spriteHelperProxy;
  if (!scene) return;
  for (const Ptr<ISprite>& sprite : scene->GetAllSprites()) {
    if (!sprite->IsType(GAMEOBJECT_SPRITE_RENOVATION_BIOLOGY)) continue;
    const IAIInstance* character = dynamic_cast<const IAIInstance*>(sprite.Get());
    const auto respond = character ? character->GetFunction<BiologyRespondArticleDoubleClickFunction>(
                                         BIOLOGY_FUNCTION_RESPOND_ARTICLE_DOUBLE_CLICK)
                                   : nullptr;
    if (respond) respond->ReceiveSpriteDoubleClick(spriteType, spriteId);
  }
}

void ArticleDoubleClickBiologyDynamicAI::Recompute(int articleTableId, int schedule, const std::function<int()>& draw) {
  if (!loaded) Load();
  ArticleDoubleClickCategory* category = _articleItemDic.Find(articleTableId);
  if (!category) return;
  // Answers to the previous double click that nobody collected are dropped here.
  category->_resultList.clear();
  std::vector<int> taken;
  for (const auto& [groupId, group] : category->_groupDic) {
    std::vector<std::string> valid;
    for (const std::string& key : group._keyList) {
      const TableRow row(kTable, key);
      // Both ends count: a row from 2 to 4 is valid at steps 2, 3 and 4.
      if (row.Int("ScheduleMin", 0) <= schedule && schedule <= row.Int("ScheduleMax", 0)) valid.push_back(key);
    }
    std::vector<std::string> chosen;
    if (group._executeType == static_cast<int>(DynamicAIExecuteType::ALL)) {
      chosen = valid;
    } else if (group._executeType == static_cast<int>(DynamicAIExecuteType::One) && !valid.empty()) {
      // With three valid rows a draw of 7 gives 7 % 3 = 1, the second row. The draw must not be
      // negative, and it is made only for a One group that has a valid row.
      chosen.push_back(valid[static_cast<size_t>(draw()) % valid.size()]);
    }
    for (const std::string& key : chosen) {
      const TableRow row(kTable, key);
      const int creature = row.Int("CreatureID", 0);
      // A character answers a furnishing once per double click, and the earlier group wins: if
      // groups 1 and 2 both choose creature 5, the second choice is logged and skipped.
      if (std::ranges::find(taken, creature) != taken.end()) {
        Logger::LogError(Logger::StrConcat("重复的 creatureID:", creature));
        continue;
      }
      taken.push_back(creature);
      category->_resultList.push_back({key, creature, row.Text("AIConfig")});
    }
  }
}

std::string ArticleDoubleClickBiologyDynamicAI::AIConfig(int articleTableId, int creatureTableID) {
  if (!loaded) Load();
  ArticleDoubleClickCategory* category = _articleItemDic.Find(articleTableId);
  if (!category) return {};
  std::vector<ResponseDoubleClickData>& results = category->_resultList;
  for (auto it = results.rbegin(); it != results.rend(); ++it) {
    if (it->_creatureID != creatureTableID) continue;
    // Copied out before the erase destroys the item. The loop's iterator is no longer good after
    // the erase, hence the immediate return.
    std::string config = it->_aiConfig;
    results.erase(std::next(it).base());
    return config;
  }
  // Also the result when the character's answer has already been taken.
  return {};
}

}  // namespace fern
