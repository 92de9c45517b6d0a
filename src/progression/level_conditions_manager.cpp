/*
 * Decides when the level being played is won and how many stars it earns. Init loads the goal and
 * the star rule from the level's row, restores a resumed run and subscribes to the map's reports.
 * Article reports go through JudgeComplete and score reports through OnScoreAdded; both lead to
 * JudgeLevelComplete, which settles the stars, opens the complete screen, records the pass and
 * resets the run's score. Once isComplete is set, article and score reports are ignored. The stars
 * live in starNum, and SaveStars copies them into the ongoing run.
 */
#include "progression/level_conditions_manager.h"

#include <cmath>

#include "ads_analytics/bi_event_helper.h"
#include "base/format.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/util/game_utils.h"
#include "heroes/messages.h"
#include "level/messages.h"
#include "outpost/outpost_proxy.h"
#include "outpost/views/ui_outpost_view.h"
#include "outpost/world_map_control.h"
#include "persistence/player.h"
#include "persistence/player/star_proxy.h"
#include "progression/level_control.h"
#include "progression/messages.h"
#include "progression/views/ui_level_complete_model.h"
#include "ranking/level_activity_control.h"
#include "sprites/sprite_proxy.h"
#include "tasks/messages.h"
#include "tasks/task_control.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

// On these ids Init returns at once, so nothing is subscribed and the goal stays None.
bool IsHomeMap(int levelId) { return levelId == 9997 || levelId == 9998 || levelId == 9999; }

// Dereferences without a test, so a player must exist before a manager is built for any map but a
// home one.
Player& ThePlayer() { return *GameServer::GetInstance().player; }

}  // namespace

LevelConditionsManager::LevelConditionsManager(int levelId) : levelId(levelId) { Init(); }

void LevelConditionsManager::Init() {
  if (IsHomeMap(levelId)) return;
  starNum = ThePlayer().levelActivityControl->GetLevelOnGoingStarNum(levelId);
  // A visit that resumes a run goes on from its score, which the level screen already shows.
  currentScore = ThePlayer().levelControl->GetLevelOnGoingScoreNum(levelId);
  const TableRow row("table_level", levelId);
  m_currentLevelConditionType = row.Enum<LevelCompletedConditionType>("CompletedConditionType");
  m_currentLevelConditionId = row.Int("CompletedConditionId");
  m_currentLevelConditionNum = row.Int("CompletedConditionNum");
  m_starJudgeType = row.Enum<StarJudgeType>("StarType");
  m_starJudgePara1 = row.Int("StarParameter1");
  m_starJudgePara2 = row.Int("StarParameter2");
  m_starJudgePara3 = row.Int("StarParameter3");
  // What a resumed run had made of its goal is in its record, as the level screen shows it: the articles made then
  // stand on the board and are not made again, so the count goes on from there.
  if (m_currentLevelConditionType == LevelCompletedConditionType::OwnedArticle ||
      m_currentLevelConditionType == LevelCompletedConditionType::OwnedDragon) {
    const int made = ThePlayer().levelActivityControl->GetLevelPassLevelConditionNum(levelId);
    // A resumed run that had made 3 of 5 wanted articles starts at 3, so two more win it. A count
    // of zero is not stored, and the id then has no entry until its first report.
    if (made > 0) m_ownedArticle.Set(m_currentLevelConditionId, made);
  }
  subscriptions.Add(MSG_TASK_NOTIFYLEVEL_LEVELCOMPLETEADDED, {this, &LevelConditionsManager::OnSpriteAdded});
  subscriptions.Add(MSG_TASK_NOTIFYTASK_ARTICLE_COUNT_CHANGED, {this, &LevelConditionsManager::OnTaskOwnerSpriteNum});
  subscriptions.Add(MSG_TASK_NOTIFYTASK_SCOREADDED, {this, &LevelConditionsManager::OnScoreAdded});
  subscriptions.Add(MSG_LEVEL_STARADDEDBYTASK, {this, &LevelConditionsManager::JudgeLevelStarByTask});
}

void LevelConditionsManager::OnSpriteAdded(int spriteId) {
  if (isComplete) return;
  // The report carries the id of one sprite, while the goal and both tallies go by table id.
  const int tableId = GameUtils::GetTableId(spriteId);
  ++m_ownedArticle.GetOrAdd(tableId);
  const GameServer& server = GameServer::GetInstance();
  const Ptr<BaseSprite> sprite = server.spriteProxy ? server.spriteProxy->GetSprite<BaseSprite>(spriteId) : nullptr;
  // Only a biology sprite raises the on-map tally here; OnTaskOwnerSpriteNum overwrites that tally
  // for any article with the number reported to it.
  if (sprite && GameUtils::EqualState(sprite->SpriteType(), GameConstants::GAMEOBJECT_SPRITE_BIOLOGY)) {
    ++m_currentOwnArticle.GetOrAdd(tableId);
  }
  JudgeComplete(tableId);
}

void LevelConditionsManager::OnTaskOwnerSpriteNum(int spriteId, int count) {
  if (isComplete) return;
  const int tableId = GameUtils::GetTableId(spriteId);
  // The report gives the number now on the map, not a change, so the entry is replaced and can
  // fall as well as rise.
  m_currentOwnArticle.Set(tableId, count);
  JudgeComplete(tableId);
}

// Picks the tally that the goal is judged by: the Current goals look at what stands on the map,
// the Owned goals at what has been made. Score and None goals return at once, so making articles
// cannot win a score level.
void LevelConditionsManager::JudgeComplete(int tableId) {
  const OrderedMap<int, int>* counts = nullptr;
  switch (m_currentLevelConditionType) {
    case LevelCompletedConditionType::CurrentArticle:
    case LevelCompletedConditionType::CurrentDragon: counts = &m_currentOwnArticle; break;
    case LevelCompletedConditionType::OwnedArticle:
    case LevelCompletedConditionType::OwnedDragon: counts = &m_ownedArticle; break;
    default: return;
  }
  const int* count = counts->Find(tableId);
  if (!count) return;
  // Progress is announced only for the goal's own article; other ids still go on to
  // JudgeLevelComplete, which turns them away.
  if (tableId == m_currentLevelConditionId) Notify(MSG_LEVEL_LEVELCONDIOTION, *count);
  JudgeLevelComplete(tableId, *count);
}

void LevelConditionsManager::OnScoreAdded(int score) {
  if (isComplete) return;
  currentScore += score;
  BIEventHelper::level.score += score;
  // The running score is stored at each gain, because Init reads it back when a later visit
  // resumes the run.
  ThePlayer().levelControl->SetOnGoingScoreNum(levelId, currentScore);
  Notify(MSG_LEVEL_SCOREADDEDSHOW, currentScore);
  // Stars come before the win, so that the gain which wins the level also counts for its stars.
  JudgeLevelStarAddByScore();
  // A score report has no article and passes 0, so it wins only a level whose CompletedConditionId
  // is 0. With a goal of 500 and a score of 480, a gain of 30 gives 510 and wins.
  JudgeLevelComplete(0, currentScore);
}

// A won level of an outpost becomes its last completed one, and when this pass earns the level's repeated-clear reward
// the outpost's screen shows and pays it the next time it opens.
static void LevelRepeatedPassReward(int levelId) {
  const Player& player = ThePlayer();
  const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
  const std::optional<int> outpost = outposts ? outposts->OutpostOfLevel(levelId) : std::nullopt;
  if (!outpost) return;
  // Written on each win of an outpost's level, whether or not a reward is due.
  if (const Ptr<OutpostChapterData> chapter = outposts->ChapterData(*outpost)) chapter->FinalCompleteLevelId = levelId;
  const LevelControl& levels = *player.levelControl;
  // The pass count and indexes are read from the progress store, so RecordPass must already have
  // counted this win.
  const int index = levels.GetLevelRewardIndex(levelId);
  if (!UIOutpostPresenter::RepeatedRewardDue(levels.GetLevelPassCount(levelId), levels.GetLevelCirculCount(levelId),
                                             index)) {
    return;
  }
  // An id of -1, which is also the default here, means that there is no reward at this index, and
  // nothing is flagged.
  if (TableRow("table_level", levelId).Int(Format("RepetitiveReward{0}Id", index), -1) == -1) return;
  if (player.worldMap) player.worldMap->IsHaveRewardForRepeated = true;
}

// A map without a condition, as an activity's, is never won: its score is only counted.
void LevelConditionsManager::JudgeLevelComplete(int tableId, int count) {
  if (m_currentLevelConditionType == LevelCompletedConditionType::None) return;
  // Reaching or passing the number wins, so 6 of a wanted 5 does as well as 5, and a run already
  // won is not judged again.
  if (tableId != m_currentLevelConditionId || count < m_currentLevelConditionNum || isComplete) return;
  LevelActivityControl& race = *ThePlayer().levelActivityControl;
  JudgeLevelStarByPassCount(race.GetLevelTotalStarNum(levelId) + 1);
  // Part seconds count against the player: 59.2 is judged as 60, which meets a limit of 60 but
  // misses one of 59.
  JudgeLevelStarByTime(static_cast<int64_t>(std::ceil(race.GetLevelCurrUseTime(levelId))));
  // Must follow the star judgements above, because the screen's model copies starNum as it stands
  // at this moment.
  ShowComplete();
  // The homeland's helpers summoned here go home.
  Notify(MSG_SUMMONER_RELEASE);
  Notify(MSG_TASK_NOTIFYTASK_LEVELCOMPLETE);
  // Taken before the race is told of the win, so that RecordPass gets this run's time whatever
  // OnLevelComplete does to it.
  const float seconds = race.GetLevelCurrUseTime(levelId);
  race.OnLevelComplete(levelId, starNum);
  // The progress store keeps the pass as well: its stars, and the levels that it reaches. The stars newly won count in
  // the player's stars, beside those of the homeland's tasks.
  const int gained = ThePlayer().levelControl->RecordPass(levelId, starNum, currentScore, seconds);
  // Only stars above the old best are paid: a best of 1 beaten by 3 adds 2, while an equal or
  // lower result gives 0 and adds nothing.
  if (gained > 0 && ThePlayer().star) ThePlayer().star->OperationCoin(gained, MonitorOperation::Plus);
  LevelRepeatedPassReward(levelId);
  ThePlayer().taskControl->ResetLevelTask(levelId);
  // The run is over: the next one starts from nothing.
  ThePlayer().levelControl->SetOnGoingScoreNum(levelId, 0);
  Notify(MSG_LEVEL_COMPLETE, LevelCompleteStuta::Succeed);
  isComplete = true;
}

void LevelConditionsManager::SaveStars() const {
  // Init reads this value back into starNum, which is how a resumed run keeps its stars.
  ThePlayer().levelActivityControl->SetLevelOnGoingStarNum(levelId, starNum);
}

void LevelConditionsManager::JudgeLevelStarAddByScore() {
  const int score = currentScore;
  switch (m_starJudgeType) {
    case StarJudgeType::None: return;
    case StarJudgeType::Score:
      // The tests overwrite one another, so the last threshold met decides: with 100, 200 and 300,
      // a score of 250 ends at 2. Below all three, starNum keeps its value.
      if (score >= m_starJudgePara1) starNum = 1;
      if (score >= m_starJudgePara2) starNum = 2;
      if (score >= m_starJudgePara3) starNum = 3;
      break;
    case StarJudgeType::OneStarScore:
      if (IsStarAdded) return;
      if (starNum == 0 || score >= m_starJudgePara1) {
        starNum = 1;
      } else if (starNum == 1 || score >= m_starJudgePara2) {
        starNum = 2;
      } else if (starNum == 2 || score >= m_starJudgePara3) {
        starNum = 3;
      }
      IsStarAdded = true;
      break;
    default: break;
  }
  SaveStars();
}

void LevelConditionsManager::JudgeLevelStarByPassCount(int n) {
  if (m_starJudgeType == StarJudgeType::None) return;
  if (m_starJudgeType == StarJudgeType::PassCount) {
    // The match is exact: with parameters 1, 3 and 5, an n of 3 sets two stars, while an n of 4
    // leaves starNum as it was.
    if (n == m_starJudgePara1) {
      starNum = 1;
    } else if (n == m_starJudgePara2) {
      starNum = 2;
    } else if (n == m_starJudgePara3) {
      starNum = 3;
    }
  }
  SaveStars();
}

void LevelConditionsManager::JudgeLevelStarByTime(int64_t seconds) {
  const int best = ThePlayer().levelActivityControl->GetLevelTotalStarNum(levelId);
  switch (m_starJudgeType) {
    case StarJudgeType::None: return;
    case StarJudgeType::Time:
      // Starts from the best result, which stands when no limit is met. With limits of 90, 60 and
      // 30 seconds, a run of 45 meets the first two and ends at 2.
      starNum = best;
      if (seconds <= m_starJudgePara1) starNum = 1;
      if (seconds <= m_starJudgePara2) starNum = 2;
      if (seconds <= m_starJudgePara3) starNum = 3;
      break;
    case StarJudgeType::OneStarTime:
      if (IsStarAdded) return;
      starNum = best;
      // The branches exclude one another, so a run climbs by one star at most. From a best of 1,
      // with limits of 90, 60 and 30, even a run of 25 seconds gives 2 and not 3.
      if (starNum == 2 && seconds <= m_starJudgePara3) {
        starNum = 3;
      } else if (starNum == 1 && seconds <= m_starJudgePara2) {
        starNum = 2;
      } else if (starNum == 0 && seconds <= m_starJudgePara1) {
        starNum = 1;
      }
      IsStarAdded = true;
      break;
    default: break;
  }
  SaveStars();
}

void LevelConditionsManager::JudgeLevelStarByTask() {
  if (m_starJudgeType != StarJudgeType::Task) return;
  // Under the Task rule each message is worth one star, saved at once so that a resumed run has
  // it.
  ++starNum;
  SaveStars();
}

// Puts the goal, the tallies and the star rule back to idle values and drops the subscriptions, so
// that later reports no longer reach this manager.
void LevelConditionsManager::Release() {
  m_currentLevelConditionNum = -1;
  levelId = 0;
  currentScore = 0;
  m_currentLevelConditionType = LevelCompletedConditionType::None;
  m_currentLevelConditionId = -1;
  m_ownedArticle.Clear();
  m_currentOwnArticle.Clear();
  starNum = 0;
  m_starJudgeType = StarJudgeType::None;
  m_starJudgePara1 = m_starJudgePara2 = m_starJudgePara3 = -1;
  isComplete = false;
  IsStarAdded = false;
  subscriptions.Clear();
}

void LevelConditionsManager::ShowComplete() const {
  const Ptr<UILevelCompleteModel> model = Make<UILevelCompleteModel>();
  model->state = LevelCompleteStuta::Succeed;
  model->levelId = levelId;
  model->star = starNum;
  UIManager::GetInstance().Open(UIDefine::UILevelCompleteView, model);
}

}  // namespace fern
