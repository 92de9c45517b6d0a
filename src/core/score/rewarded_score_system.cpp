/*
 * Pays the awards of a home level by opening the level-up view with the table rows that were
 * reached but not yet rewarded. The rows come from LevelChanged as the level rises, or from Check,
 * which looks for those left over. Both end in ShowViewAndSendAward, which tells the subclass of
 * each level and hands the view what is still unpaid. The subclasses supply the score and choose
 * the level id and the message to listen to.
 */
#include "core/score/rewarded_score_system.h"

#include <utility>

#include "ads_analytics/bi_event_helper.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/player_score_proxy.h"
#include "progression/views/ui_level_up_model.h"
#include "progression/views/ui_level_up_presenter.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

// Looked up at each use, since a login replaces the player. The slot must be filled by then.
Player& CurrentPlayer() { return *GameServer::GetInstance().player; }

}  // namespace

RewardedScoreSystem::RewardedScoreSystem(const ScoreSystem_Data& table, int mapLevelID, Message<int, int> levelChanged)
    : ScoreSystem(table, mapLevelID) {
  subscriptions.Add(levelChanged, {this, &RewardedScoreSystem::LevelChanged});
}

void RewardedScoreSystem::Check() {
  CurrentPlayer().playerScoreProxy->CheckSendLevelUpAwardToWhichLevel(levelID);
  const int current = CurrentLevel();
  if (current == MaxLevel() && IsRewarded(current)) return;
  Rows reached = rows;
  std::erase_if(reached, [&](const auto& row) { return row->level > current || IsRewarded(row->level); });
  ShowViewAndSendAward(reached);
}

void RewardedScoreSystem::LevelChanged(int beforeLevel, int currentLevel) {
  if (beforeLevel >= currentLevel) return;
  Rows reached;
  // A jump pays each level it passes: from 3 to 6 this collects the rows of 4, 5 and 6, leaving
  // out a level that has no row.
  for (int level = beforeLevel + 1; level <= currentLevel; ++level) {
    if (const Ptr<ScoreSystem_TableData> row = GetTableDataByLevel(level)) reached.push_back(row);
  }
  ShowViewAndSendAward(reached);
  BIEventHelper::SendLevelUpBIEvent(currentLevel);
}

void RewardedScoreSystem::Release() { subscriptions.Clear(); }

// A level whose awards the popup is about to grant counts as rewarded, though it is recorded so only with them.
bool RewardedScoreSystem::IsRewarded(int level) const {
  return CurrentPlayer().playerScoreProxy->QuerySendRewardOrNot(levelID, level) ||
         UILevelUpPresenter::IsOwed(levelID, level);
}

// The view grants the awards and records the level as rewarded.
void RewardedScoreSystem::ShowViewAndSendAward(Rows reached) {
  // Runs before the rewarded rows are filtered out, so subclasses hear of a level even when its
  // award is already paid.
  for (const Ptr<ScoreSystem_TableData>& row : reached) OnLevelReached(*row);
  UIManager::GetInstance().Close(UIDefine::UILevelUpView);
  // Filtered after the close, so that IsRewarded judges the state once the old view has been told
  // to go.
  std::erase_if(reached, [this](const auto& row) { return IsRewarded(row->level); });
  if (reached.empty()) return;
  const Ptr<UILevelUpModel> model = Make<UILevelUpModel>();
  model->toCache = true;
  model->tableDatas = std::move(reached);
  UIManager::GetInstance().Open(UIDefine::UILevelUpView, model);
}

ScoreSystem_HeroicInstance::ScoreSystem_HeroicInstance(const ScoreSystem_Data& table)
    : RewardedScoreSystem(table, GameConstants::HeroicInstanceLevelID, MSG_HEROIC_INSTANCE_LEVEL_CHANGED) {}

int ScoreSystem_HeroicInstance::CurrentScore() const { return CurrentPlayer().coin->Score_Heroic(); }

// Called for each level in turn, so after a jump the last messages carry the highest level's
// values.
void ScoreSystem_HeroicInstance::OnLevelReached(const ScoreSystem_TableData& row) {
  Notify(MSG_HEROIC_INSTANCE_ORDERFORM_CD, row.orderFormCD);
  Notify(MSG_HEROIC_INSTANCE_PHYSICAL_UPPER_LIMIT, row.physical, row.activityPhysical);
}

// Keeps the empty OnLevelReached: this level pays awards but announces no limits.
ScoreSystem_PetsEden::ScoreSystem_PetsEden(const ScoreSystem_Data& table)
    : RewardedScoreSystem(table, GameConstants::PetsEdenLevelID, MSG_PETSEDEN_LEVEL_CHANGED) {}

int ScoreSystem_PetsEden::CurrentScore() const { return CurrentPlayer().coin->Score_PetsEden(); }

}  // namespace fern
