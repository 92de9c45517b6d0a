#include "ranking/level_activity_control.h"

#include <algorithm>
#include <utility>

#include "ads_analytics/messages.h"
#include "ai/energy/physical_proxy.h"
#include "base/format.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/game_server.h"
#include "persistence/player.h"

namespace fern {
namespace {

bool Holds(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

// The parameters that every level event begins with.
BIParameters LevelFacts(int activityId, int levelId) {
  BIParameters pairs;
  pairs.Add("activityid", ToText(activityId));
  pairs.Add("level_id", ToText(levelId));
  pairs.Add("level_type", TableDatas::GetDataLevel(levelId, "Type").value_or("") == "2" ? "2" : "1");
  return pairs;
}

}  // namespace

void LevelActivityControlLevelModel::ListFields(FieldList& fields) {
  fields.Add("levelId", levelId);
  fields.Add("TotalStarNums", TotalStarNums);
  fields.Add("MinUseTime", MinUseTime);
}

void LevelActivityControlOnGoingLevelModel::ListFields(FieldList& fields) {
  fields.Add("levelId", levelId);
  fields.Add("OnGoingStarNums", OnGoingStarNums);
  fields.Add("RemainingTime", RemainingTime);
  fields.Add("CurrUseTime", CurrUseTime);
  fields.Add("PassLevelConditionNum", PassLevelConditionNum);
}

void LevelActivityControlData::ListFields(FieldList& fields) {
  fields.Add("activityId", activityId);
  fields.Add("levelIds", levelIds);
  fields.Add("unlockedLevelIds", unlockedLevelIds);
  fields.Add("completedLevelIds", completedLevelIds);
  fields.Add("ongoingLevelIds", ongoingLevelIds);
  fields.Add("levelModels", levelModels);
  fields.Add("LevelActivityShopData", LevelActivityShopData);
  fields.Add("levelRankData", levelRankData);
}

LevelActivityControlOnGoingLevelModel* LevelActivityControl::OnGoing(int levelId) const {
  const auto* run = data->ongoingLevelIds.Find(levelId);
  return run ? run->Get() : nullptr;
}

LevelActivityControlLevelModel* LevelActivityControl::Best(int levelId) const {
  const auto* best = data->levelModels.Find(levelId);
  return best ? best->Get() : nullptr;
}

void LevelActivityControl::OnLevelComplete(int levelId, int starNum) {
  // Only the race's levels have a best here, made when they open: a level outside the race keeps its stars and time in
  // the level progress alone. A best that an older save kept for one is still that level's best.
  LevelActivityControlLevelModel* best = Best(levelId);
  if (best && starNum > best->TotalStarNums) {
    NewAddStarNum = starNum - best->TotalStarNums;
    best->TotalStarNums = starNum;
  }
  // A win without a run record has no time of its own, and must not pass for the fastest.
  if (const LevelActivityControlOnGoingLevelModel* run = OnGoing(levelId); run && best) {
    if (run->CurrUseTime < best->MinUseTime || best->MinUseTime == 0) best->MinUseTime = run->CurrUseTime;
  }
  SendStarAndTimeNum();
  if (!Holds(data->completedLevelIds, levelId)) data->completedLevelIds.push_back(levelId);
  data->ongoingLevelIds.Remove(levelId);
  for (const int slot : std::vector<int>(data->levelIds)) {
    if (TableRow("table_level", slot).Int("LockedId", -1) != levelId) continue;
    if (!Holds(data->unlockedLevelIds, slot)) {
      NewUnlockLevelId = slot;
      SendUnlockBI(slot);
    }
    UnlockLevelID(slot, 0);
  }
  ReplaceLevel(levelId);
}

void LevelActivityControl::UnlockLevelID(int levelId, float usedMinTime) {
  if (!Holds(data->unlockedLevelIds, levelId)) data->unlockedLevelIds.push_back(levelId);
  if (!Best(levelId)) {
    Ptr<LevelActivityControlLevelModel> best = Make<LevelActivityControlLevelModel>();
    best->levelId = levelId;
    best->MinUseTime = usedMinTime;
    data->levelModels.Add(levelId, best);
  }
}

void LevelActivityControl::ReplaceLevel(int levelId) {
  const int replacement = TableRow("table_level", levelId).Int("ReplacedId", -1);
  const auto slot = std::ranges::find(data->levelIds, levelId);
  const LevelActivityControlLevelModel* best = Best(levelId);
  if (replacement == -1 || slot == data->levelIds.end() || !best || best->TotalStarNums <= 2) return;
  *slot = replacement;
  UnlockLevelID(replacement, best->MinUseTime);
}

void LevelActivityControl::SetOnGoingLevel(bool isAdd, int levelId) {
  if (!isAdd) {
    data->ongoingLevelIds.Remove(levelId);
  } else if (!OnGoing(levelId)) {
    Ptr<LevelActivityControlOnGoingLevelModel> run = Make<LevelActivityControlOnGoingLevelModel>();
    run->levelId = levelId;
    data->ongoingLevelIds.Add(levelId, run);
  }
}

bool LevelActivityControl::LevelActivityLevelIsOnGoing(int levelId) const { return OnGoing(levelId) != nullptr; }

int LevelActivityControl::GetLevelOnGoingStarNum(int levelId) const {
  const auto* run = OnGoing(levelId);
  return run ? run->OnGoingStarNums : 0;
}

void LevelActivityControl::SetLevelOnGoingStarNum(int levelId, int stars) {
  if (auto* run = OnGoing(levelId)) run->OnGoingStarNums = stars;
}

int LevelActivityControl::GetLevelPassLevelConditionNum(int levelId) const {
  const auto* run = OnGoing(levelId);
  return run ? run->PassLevelConditionNum : 0;
}

void LevelActivityControl::SetLevelPassLevelConditionNum(int levelId, int count) {
  if (auto* run = OnGoing(levelId)) run->PassLevelConditionNum = count;
}

float LevelActivityControl::GetLevelCurrUseTime(int levelId) const {
  const auto* run = OnGoing(levelId);
  return run ? run->CurrUseTime : 0;
}

void LevelActivityControl::SetLevelCurrUseTime(int levelId, float seconds) {
  if (auto* run = OnGoing(levelId)) run->CurrUseTime = seconds;
}

float LevelActivityControl::GetLevelRemainingTime(int levelId) const {
  const auto* run = OnGoing(levelId);
  return run ? run->RemainingTime : 0;
}

void LevelActivityControl::SetLevelRemainingTime(int levelId, float seconds) {
  if (auto* run = OnGoing(levelId)) run->RemainingTime = seconds;
}

void LevelActivityControl::SetAddLevelRemainingTime(int levelId, float seconds) {
  if (auto* run = OnGoing(levelId)) run->RemainingTime += seconds;
}

int LevelActivityControl::GetLevelTotalStarNum(int levelId) const {
  const auto* best = Best(levelId);
  return best ? best->TotalStarNums : 0;
}

float LevelActivityControl::GetMinUseTime(int levelId) const {
  const auto* best = Best(levelId);
  return best ? best->MinUseTime : 0;
}

bool LevelActivityControl::LevelActivityLevelIsUnlocked(int levelId) const {
  return Holds(data->unlockedLevelIds, levelId);
}

bool LevelActivityControl::LevelActivityLevelIsCompleted(int levelId) const {
  return Holds(data->completedLevelIds, levelId);
}

int LevelActivityControl::TotalStar() const {
  int total = 0;
  for (const auto& [id, best] : data->levelModels) {
    if (IsRaceLevel(id)) total += best->TotalStarNums;
  }
  return total;
}

int LevelActivityControl::TotalMinTime() const {
  float total = 0;
  for (const auto& [id, best] : data->levelModels) {
    if (IsRaceLevel(id)) total += best->MinUseTime;
  }
  return static_cast<int>(total);
}

int LevelActivityControl::GetLastExitrLevelId() { return std::exchange(LastExitrLevelId, -1); }

int LevelActivityControl::GetNewAddStarNum() { return std::exchange(NewAddStarNum, 0); }

int LevelActivityControl::GetNewUnlockLevelId() { return std::exchange(NewUnlockLevelId, -1); }

void LevelActivityControl::SendEntryLevelBI(int levelId, int costNum) const {
  BIParameters pairs = LevelFacts(data->activityId, levelId);
  const Ptr<Player>& player = GameServer::GetInstance().player;
  pairs.Add("cost_strength", ToText(costNum));
  pairs.Add("current_strength", ToText(player && player->physical ? player->physical->Physical() : 0));
  pairs.Add("best_time", ToText(GetMinUseTime(levelId)));
  pairs.Add("level_times", "");
  Notify(MSG_BI_EVENT, std::string("level_in"), pairs);
}

void LevelActivityControl::SendExitLevelBI(int levelId, int outType) const {
  BIParameters pairs = LevelFacts(data->activityId, levelId);
  pairs.Add("out_type", ToText(outType));
  Notify(MSG_BI_EVENT, std::string("level_out"), pairs);
}

void LevelActivityControl::SendEndLevelBI(int levelId, bool success, float currUseTime, int starNum) const {
  BIParameters pairs = LevelFacts(data->activityId, levelId);
  pairs.Add("cost_time", ToText(currUseTime));
  pairs.Add("best_time", ToText(GetMinUseTime(levelId)));
  pairs.Add("star", ToText(starNum));
  pairs.Add("is_success", success ? "1" : "0");
  Notify(MSG_BI_EVENT, std::string("level_end"), pairs);
}

}  // namespace fern
