/*
 * Keeps a progress record for each level of table_level and works out which levels are open.
 * FirstCreateData builds the records from the table, while ParseData adds those that saved data
 * lacks; both then run AddLevelIds, which marks again what the passed levels lead to. A level is
 * open by default, or when both a completed level and an outpost plan have marked it. RecordPass
 * is the path of a win: it updates the count and the bests, awards new stars and marks the levels
 * that follow. Lookups go through Find, and a missing record gives a neutral value.
 */
#include "progression/level_control.h"

#include <algorithm>

#include "ads_analytics/ad_system.h"
#include "base/parse.h"
#include "config/base_config.h"
#include "config/table_row.h"
#include "core/game_server.h"
#include "persistence/player.h"
#include "ranking/level_activity_control.h"

namespace fern {
namespace {

// The base config row whose Parameter1 is the level that must be passed before ordinary exit
// adverts play.
constexpr int kExitAdvertLevelRow = 1001;

bool Holds(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

// Skips ids already held, so marking the same levels again on each pass or load does not make the
// stored lists grow.
void AppendNew(std::vector<int>& ids, const std::vector<int>& more) {
  for (int id : more) {
    if (!Holds(ids, id)) ids.push_back(id);
  }
}

int LevelType(int levelId) { return TableRow("table_level", levelId).Int("Type", 0); }

}  // namespace

void LevelDataInfo::ListFields(FieldList& fields) {
  fields.Add("isNewLevel", isNewLevel);
  fields.Add("isFirstEnterLevel", isFirstEnterLevel);
  fields.Add("LevelId", LevelId);
  fields.Add("OnGoingStarNum", OnGoingStarNum);
  fields.Add("CurrentStarNum", CurrentStarNum);
  fields.Add("PassLevelCount", PassLevelCount);
  fields.Add("LevelMaxScore", LevelMaxScore);
  fields.Add("LevelOnGoingScore", LevelOnGoingScore);
  fields.Add("LevelStatu", LevelStatu);
  fields.Add("LevelCirculCount", LevelCirculCount);
  fields.Add("rewardIndex", rewardIndex);
  fields.Add("PassCountMinTime", PassCountMinTime);
  fields.Add("LevelCurrTime", LevelCurrTime);
  fields.Add("TimeLevelRemainingTime", TimeLevelRemainingTime);
  fields.Add("TimeLevelUseTime", TimeLevelUseTime);
  fields.Add("PassLevelConditionNum", PassLevelConditionNum);
  fields.Add("TimeLevelBuyTimes", TimeLevelBuyTimes);
}

void LevelControlData::ListFields(FieldList& fields) {
  fields.Add("levelsMarkedByLevel", levelsMarkedByLevel);
  fields.Add("levelsMarkedByPlan", levelsMarkedByPlan);
  fields.Add("levelsByDefault", levelsByDefault);
  fields.Add("levelDatas", levelDatas);
}

// Sums all records whatever their type, unlike LevelControl::GetAllLevelStar, which counts only
// some types.
int LevelControlData::GetTotalStar() const {
  int total = 0;
  for (const auto& [id, level] : levelDatas) total += level->CurrentStarNum;
  return total;
}

bool LevelUnlockLogic::IsLevelUnlocked(int levelId) const {
  // One mark is not enough: a level reached by a completed level stays closed until a plan marks
  // it too, and the other way round.
  return unlockAll || Holds(data.levelsByDefault, levelId) ||
         (Holds(data.levelsMarkedByLevel, levelId) && Holds(data.levelsMarkedByPlan, levelId));
}

std::vector<int> LevelUnlockLogic::GetUnlockLevels() const {
  std::vector<int> levels;
  // Goes through AppendNew because the default list can hold an id twice: ForceUnlockLevel appends
  // without a test.
  AppendNew(levels, data.levelsByDefault);
  for (int id : data.levelsMarkedByPlan) {
    if (Holds(data.levelsMarkedByLevel, id) && !Holds(levels, id)) levels.push_back(id);
  }
  return levels;
}

void LevelUnlockLogic::OnCompleteLevel(const std::vector<int>& levelIds) {
  AppendNew(data.levelsMarkedByLevel, levelIds);
}

void LevelUnlockLogic::OnUnlockPlan(const std::vector<int>& levelIds) { AppendNew(data.levelsMarkedByPlan, levelIds); }

void LevelUnlockLogic::ForceUnlockLevel(int levelId) { data.levelsByDefault.push_back(levelId); }

LevelControl::LevelControl()
    : LevelExitPlayAdNeedCompleteLevelId(ParseInt(BaseConfig(kExitAdvertLevelRow).Get("Parameter1"))) {}

Ptr<LevelDataInfo> LevelControl::NewRecord(int levelId) {
  Ptr<LevelDataInfo> level = Make<LevelDataInfo>();
  level->LevelId = levelId;
  level->LevelStatu = static_cast<int>(ENUM_LEVELSTATU::IsInit);
  // These counters start from 1, and the getters for the round and the reward index give the same
  // 1 when a level has no record.
  level->LevelCirculCount = 1;
  level->rewardIndex = 1;
  level->TimeLevelBuyTimes = 1;
  return level;
}

void LevelControl::FirstCreateData() {
  data->levelsMarkedByLevel.clear();
  data->levelsMarkedByPlan.clear();
  data->levelsByDefault.clear();
  data->levelDatas.Clear();
  for (const TableRow& row : TableRow::All("table_level")) {
    // An id text that is not a number is filed under 0 and does not stop the build.
    const int id = TryParseInt(row.IdText()).value_or(0);
    data->levelDatas.Set(id, NewRecord(id));
  }
  AddLevelIds();
  // The lists were cleared above, so this is what gives fresh data a level to start from.
  unlockLogic.ForceUnlockLevel(startLevelID);
}

void LevelControl::ParseData() {
  // Records for new table rows come first, because AddLevelIds builds the id list from the records
  // and would otherwise miss them.
  LevelIdsCompareToTable();
  AddLevelIds();
}

void LevelControl::LevelIdsCompareToTable() {
  for (const TableRow& row : TableRow::All("table_level")) {
    const int id = row.Id();
    // Only adds: progress already saved is left alone, and a record whose row has gone from the
    // table stays.
    if (!data->HasLevel(id)) data->levelDatas.Add(id, NewRecord(id));
  }
}

void LevelControl::AddLevelIds() {
  for (const int id : data->levelDatas.Keys()) {
    if (!Holds(dataLevelIDs, id)) dataLevelIDs.push_back(id);
    // Marking again at load opens levels that joined the group after the pass was made; ids marked
    // before add nothing.
    if (data->GetLevelData(id).PassLevelCount > 0) LevelUnlock(id);
  }
}

// Gives a pointer to the stored record itself, so a write through it changes the player's data. It
// is null for an unknown level, and callers must test it.
LevelDataInfo* LevelControl::Find(int levelId) const {
  const Ptr<LevelDataInfo>* level = data->levelDatas.Find(levelId);
  return level ? level->Get() : nullptr;
}

float LevelControl::GetLevelMinTime(int levelId) const {
  const LevelDataInfo* level = Find(levelId);
  return level ? level->PassCountMinTime : 0;
}

// The race keeps bests only for its own levels; any other level's best time lives in its progress alone.
float LevelControl::BestTimeShown(int levelId) const {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  const float race = player && player->levelActivityControl ? player->levelActivityControl->GetMinUseTime(levelId) : 0;
  // A race time of 0 counts as no time and falls back to the level's own record.
  return race > 0 ? race : GetLevelMinTime(levelId);
}

int LevelControl::GetLevelStarNum(int levelId) const {
  const LevelDataInfo* level = Find(levelId);
  return level ? level->CurrentStarNum : 0;
}

int LevelControl::GetLevelPassCount(int levelId) const {
  const LevelDataInfo* level = Find(levelId);
  return level ? level->PassLevelCount : 0;
}

int LevelControl::GetLevelStatu(int levelId) const {
  const LevelDataInfo* level = Find(levelId);
  return level ? level->LevelStatu : 0;
}

int LevelControl::GetLevelRewardIndex(int levelId) const {
  const LevelDataInfo* level = Find(levelId);
  return level ? level->rewardIndex : 1;
}

int LevelControl::GetLevelCirculCount(int levelId) const {
  const LevelDataInfo* level = Find(levelId);
  return level ? level->LevelCirculCount : 1;
}

bool LevelControl::GetLevelIsNewLevel(int levelId) const {
  const LevelDataInfo* level = Find(levelId);
  return level && level->isNewLevel;
}

bool LevelControl::GetLevelIsFirstEnterLevel(int levelId) const {
  const LevelDataInfo* level = Find(levelId);
  return level && level->isFirstEnterLevel;
}

int LevelControl::GetLevelOnGoingScoreNum(int levelId) const {
  const LevelDataInfo* level = Find(levelId);
  return level ? level->LevelOnGoingScore : 0;
}

bool LevelControl::IsFiretEnterLevel(int levelId) const {
  const LevelDataInfo* level = Find(levelId);
  return level && level->PassLevelCount == 0;
}

bool LevelControl::IsActiveSelf(int levelId) const {
  // IsFiretEnterLevel looks at passes, not visits, so a guide level becomes active once it has
  // been passed. A guide level without a record is active too, since that test is false for it.
  return Holds(guideLevelIDs, levelId) ? !IsFiretEnterLevel(levelId) : true;
}

int LevelControl::GetAllLevelStar() const {
  int total = 0;
  for (const auto& [id, level] : data->levelDatas) {
    const TableRow row("table_level", id);
    // A record can outlast its table row, and without a row there is no type to judge it by.
    if (!row) continue;
    const int type = row.Int("Type", 0);
    if (type == 2 || type == 3 || type == 4) total += level->CurrentStarNum;
  }
  return total;
}

void LevelControl::SetOnGoingScoreNum(int levelId, int score) {
  if (LevelDataInfo* level = Find(levelId)) level->LevelOnGoingScore = score;
}

void LevelControl::SetIsNewLevel(int levelId, bool value) {
  if (LevelDataInfo* level = Find(levelId)) level->isNewLevel = value;
}

void LevelControl::SetIsFirstEnterLevel(int levelId, bool value) {
  if (LevelDataInfo* level = Find(levelId)) level->isFirstEnterLevel = value;
}

void LevelControl::LevelStatu(int levelId, int statu) {
  if (LevelDataInfo* level = Find(levelId)) level->LevelStatu = statu;
}

// Clears the current run only: the pass count, best score, best time and stars won are kept.
void LevelControl::LevelReset(int levelId) {
  LevelDataInfo* level = Find(levelId);
  if (!level) return;
  level->LevelStatu = static_cast<int>(ENUM_LEVELSTATU::IsInit);
  level->LevelOnGoingScore = 0;
  level->OnGoingStarNum = 0;
  level->LevelCurrTime = 0;
  level->PassLevelConditionNum = 0;
  level->TimeLevelRemainingTime = 0;
  level->TimeLevelUseTime = 0;
  level->TimeLevelBuyTimes = 1;
}

int LevelControl::RecordPass(int levelId, int stars, int score, float seconds) {
  LevelDataInfo* level = Find(levelId);
  if (!level) return 0;
  ++level->PassLevelCount;
  level->LevelMaxScore = std::max(level->LevelMaxScore, score);
  // A best of 0 means none yet, so the first timed pass sets it, and later only a shorter one
  // does: after 80, a run of 95 changes nothing and one of 70 replaces it. A time of 0 is not
  // taken, as it would read as no best.
  if (seconds > 0 && (level->PassCountMinTime == 0 || seconds < level->PassCountMinTime)) {
    level->PassCountMinTime = seconds;
  }
  const int gained = LevelStarNum(levelId, stars);
  LevelUnlock(levelId);
  return gained;
}

int LevelControl::LevelStarNum(int levelId, int stars) {
  LevelDataInfo* level = Find(levelId);
  // An equal or lower result returns 0 and skips the plan check, so stars once won are not lowered
  // by a worse run.
  if (!level || level->CurrentStarNum >= stars) return 0;
  const int before = level->CurrentStarNum;
  level->CurrentStarNum = stars;
  // Runs after the new star count is stored, so that the check can see it.
  RecheckOutpostPlan(levelId);
  return stars - before;
}

bool LevelControl::JudgeLevelExitPlayAdNeedCompleteLevelId(int levelId) const {
  const int gate = LevelExitPlayAdNeedCompleteLevelId;
  const LevelDataInfo* level = Find(gate);
  if (!level) return false;
  // Leaving the gate level itself takes two passes, so no advert follows its first win, which is
  // already counted by the time of the exit. Leaving another level takes one pass of the gate.
  return level->PassLevelCount >= (levelId == gate ? 2 : 1);
}

void LevelControl::LevelExitPlayAd(int levelId) const {
  int advert = 0;
  switch (LevelType(levelId)) {
    case 2:
    case 3:
      if (!JudgeLevelExitPlayAdNeedCompleteLevelId(levelId)) return;
      advert = LevelComlpleteAdId;
      break;
    // This type is not held back by the gate level, unlike the two above.
    case 5: advert = ActivityLevelExitAdId; break;
    default: return;
  }
  AdSystem& adverts = AdSystem::GetInstance();
  if (adverts.AdIsReady(advert, true)) adverts.PlayAd(advert, {});
}

void LevelControl::LevelUnlock(int levelId) {
  const int form = TableRow("table_level", levelId).Int("LevelGroup");
  // Marks all levels of the passed level's group. That is only half of what they need: unless open
  // by default, each also waits for its plan's mark.
  unlockLogic.OnCompleteLevel(m_fromData.GetAllLevelIDs(form));
}

void LevelControl::OnPlanChanged(int planId, int /*outpostId: the plan names its outpost*/) {
  // Marks the levels of each plan that PreviousPlans gives, not just the latest, so a plan passed
  // over between two calls is covered; ids already marked are not added again.
  for (const int plan : PreviousPlans(planId)) {
    const int form = TableRow("table_outpost_level", plan).Int("FormID");
    unlockLogic.OnUnlockPlan(m_fromData.GetAllLevelIDs(form));
  }
}

}  // namespace fern
