/*
 * Listens for single messages about articles and answers with another message or with a flag in an
 * article's behavior tree. The listeners subscribe in their constructors and stop listening in
 * Destroy. Only the crop sequence spreads its work over time: a harvest message arms it, and
 * Update then sets off one crop per interval until none is ready.
 */
#include "ai/decider/small_deciders.h"

#include "ai/messages.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "articles/work/messages.h"
#include "config/base_config.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/score/score_system_control.h"
#include "hud/messages.h"
#include "merge/drops/messages.h"
#include "merge/normal_article.h"
#include "persistence/player.h"
#include "persistence/player/statistic_proxy.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kArrowCountRow = 536;
constexpr int kCropSequenceLevelRow = 533;

// Gives a reference into the player's own record, so an increment through it changes that record.
// The player and its statistics must exist before any caller runs.
StatisticsData& Statistics() { return *GameServer::GetInstance().player->statistics->data; }

}  // namespace

AILopDecider::AILopDecider() { subscriptions.Add(MSG_LOP_OVER, {this, &AILopDecider::OnCheck}); }

void AILopDecider::OnCheck(int spriteID) {
  for (const Ptr<NormalArticle>& article : GameServer::GetInstance().spriteProxy->GetAllNormalArticle()) {
    // The sender may still be listed with its function, and would then count as a tree left
    // standing.
    if (article->SpriteID() == spriteID) continue;
    if (article->IsValidHandle(ARTICLE_LOP_STATISTICS) && article->HasFunction(ARTICLE_FUNCTION_LOP)) return;
  }
  Notify(MSG_LOP_ALL_OVER);
}

// The quota is worked out once, at construction. With a setting of 3 and 1 building done, two
// arrows are left; with 5 done it is -2 and no arrow is shown.
AIBuildShowArrowDecider::AIBuildShowArrowDecider()
    : maxCount(BaseSetting(kArrowCountRow, 0) - Statistics().buildingDoneCount) {
  subscriptions.Add(MSG_BUILD_APPEARED, {this, [this](int spriteID, bool, float, float, int64_t, int, const Action<>&,
                                                      const Action<>&) { OnBuildAppeared(spriteID); }});
}

void AIBuildShowArrowDecider::OnBuildAppeared(int spriteID) {
  if (curCount >= maxCount) return;
  ++curCount;
  Notify(MSG_HUD_NOTIFYHUD_SHOW_ARROW, spriteID, true, -1.0f, -1.0f, -1.0f, std::string());
}

AICropsSequenceClick::AICropsSequenceClick() {
  subscriptions.Add(MSG_NORMAL_ARTICLE_TRIGGER_CLICK_DROP, {this, &AICropsSequenceClick::OnClickDrop});
}

// Every harvest counts, those of the sequence too.
void AICropsSequenceClick::OnClickDrop(int spriteID) {
  const bool firstEver = ++Statistics().clickCropsTimes == 1;
  const bool seasoned =
      GameServer::GetInstance().player->scoreSystem->HomeLevel() > BaseSetting(kCropSequenceLevelRow, 0);
  // The very first harvest starts a run at any level; later ones need a home level above the
  // setting, not equal to it. A run under way is not restarted by the harvests it causes itself.
  if ((!firstEver && !seasoned) || isTrigger) return;
  const Ptr<NormalArticle> article = GameServer::GetInstance().spriteProxy->GetSprite<NormalArticle>(spriteID);
  if (!article || article->TableData().TagType != CROPS_TAG) return;
  time = INTERVAL_TIME;
  isTrigger = true;
}

void AICropsSequenceClick::Update(float dt) {
  if (!isTrigger) return;
  time -= dt;
  if (time > 0) return;
  // Time overshot is dropped, so a long frame of 0.25 seconds still sets off one crop, not two.
  time = INTERVAL_TIME;
  for (const Ptr<NormalArticle>& article : GameServer::GetInstance().spriteProxy->GetAllNormalArticle()) {
    if (article->TableData().TagType == CROPS_TAG && article->CanProssess() && article->GetBTBase()) {
      // The crop's own tree does the harvesting once it sees the flag. The scan starts from the
      // front each time, so it moves on when this crop no longer passes CanProssess.
      article->GetBTBase()->UpdateParameter(BTConstant::IsClick, true);
      return;
    }
  }
  isTrigger = false;
}

void AICropsSequenceClick::Destroy() {
  subscriptions.Clear();
  time = INTERVAL_TIME;
  isTrigger = false;
}

}  // namespace fern
