/*
 * Runs the life of an article enclosed in a big bubble: it counts the remaining seconds down,
 * offers the unlock, and opens the bubble into its article. UnLock only sends the offer; the
 * answer comes back through UnLockCallBack, which marks the bubble as unlocked and tells the tree.
 * Open and UnLockDrop are separate steps for the tree to run afterwards. The time left, the
 * adverts watched and the unlocked flag live in the article's data, so Init can pick up a bubble
 * that is partly used.
 */
#include "articles/bubble_big/na_bubble_big_function.h"

#include <algorithm>
#include <cmath>

#include "ads_analytics/messages.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "articles/messages.h"
#include "base/format.h"
#include "core/effects/effect_manager.h"
#include "core/game_constants.h"
#include "core/sound/sound_manager.h"
#include "core/util/game_utils.h"
#include "level/messages.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"
#include "merge/messages.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "sprites/graphics/sprite_child.h"

namespace fern {
namespace {

using namespace GameConstants;
using CostType = NormalArticleTableData::CostType;

constexpr float kNotifySeconds = 1;

}  // namespace

TableRow NABubbleBigFunction::Row() const { return TableRow(tableName, normalArticle->ArticleData().bubbleBigId); }

void NABubbleBigFunction::PlaySound(std::string_view column) const {
  SoundManager::GetInstance().PlayOneshotSound(Row().Get(column));
}

void NABubbleBigFunction::Init(ISprite& sprite) {
  normalArticle = &Require(dynamic_cast<NormalArticle*>(&sprite));
  NormalArticleData& record = normalArticle->ArticleData();
  const TableRow row = Row();
  unLockTypeCfg = row.Enum("UnLcokType", CostType::None);
  unLockPriceCfg = row.Int("UnLockPrice", 0);
  unlockTimeCfg = row.Int("UnLockTime", 0);
  lastNotifyTime = 0;
  if (unLockTypeCfg == CostType::PlayAds) {
    // For an advert bubble the price is the number of adverts still to watch. A price of 3 with 1
    // already watched leaves 2.
    unLockPriceCfg -= record.bubbleBigPlayAdsTimes;
    if (record.IsNewData) CreateAdsBigBubble();
  }
  // A record with no time left, such as a fresh one, gets the full UnLockTime; otherwise the
  // countdown goes on from where it stood.
  if (record.bubbleBigSurvial <= 0) record.bubbleBigSurvial = static_cast<float>(unlockTimeCfg);
  normalArticle->AddAccelerateItem(*this);
  ResetBigBubble();
  normalArticle->AddState(ARTICLE_BUBBLE_BIG);
  SetBubbleBigImage(true);
  // Passes the stored flag on, so a bubble that was paid for but not yet opened is still known to
  // the tree as unlocked.
  Require(normalArticle->GetBTBase()).UpdateParameter(BTConstant::BubbleBigUnLock, record.bubbleBigUnLock);
}

void NABubbleBigFunction::OnUpdate(float dt) { OnFrame(dt); }

void NABubbleBigFunction::OnFrame(float dt) {
  NormalArticleData& record = normalArticle->ArticleData();
  // The clock stands still while paused, after payment and once the article is out, so a paid
  // bubble cannot time out before it opens.
  if (pauseCountdown || record.bubbleBigUnLock || record.articleStateType != ARTICLE_STATE_BUBBLE_BIG) return;
  record.bubbleBigSurvial -= dt;
  if (BTConcrete* tree = normalArticle->GetBTBase())
    tree->UpdateParameter(BTConstant::BubbleBigTimeOut, RemainingTime() < 1);
  if (GameUtils::GetTimer(true) - lastNotifyTime <= kNotifySeconds) return;
  lastNotifyTime = GameUtils::GetTimer(true);
  Notify(MSG_BUBBLE_BIG_INFO, normalArticle->SpriteID(), normalArticle->TableID(), unLockTypeCfg, unLockPriceCfg,
         RemainingTime(), unlockTimeCfg);
}

// Time spent away runs the bubble's life down too.
bool NABubbleBigFunction::AccelerateElapseTime(bool, int elapseTime, int) {
  if (!pauseCountdown) OnFrame(static_cast<float>(elapseTime));
  return false;
}

int NABubbleBigFunction::RemainingTime() const {
  // The stored time may fall below zero after a long absence; callers see 0 at the least.
  return std::max(0, static_cast<int>(std::trunc(normalArticle->ArticleData().bubbleBigSurvial)));
}

void NABubbleBigFunction::UnLock() {
  if (unLockTypeCfg == CostType::PlayAds) ClickUnLock();
  PlaySound("JarpanelSound");
  // Nothing is unlocked here. The receiver gets one callback for the outcome and another to pause
  // the countdown.
  Notify(MSG_BUBBLE_BIG_UNLOCK, normalArticle->SpriteID(), normalArticle->TableID(), unLockTypeCfg, unLockPriceCfg,
         RemainingTime(), unlockTimeCfg, Action<bool>{this, &NABubbleBigFunction::UnLockCallBack},
         Action<bool>{this, &NABubbleBigFunction::PauseCountdown});
}

bool NABubbleBigFunction::PlayAds() {
  if (unLockTypeCfg != CostType::PlayAds) return true;
  ++normalArticle->ArticleData().bubbleBigPlayAdsTimes;
  // Counts one advert in the record and one off the price. With 2 to go, the first call returns
  // false and the second true. Other cost types pass straight through.
  return --unLockPriceCfg < 1;
}

void NABubbleBigFunction::UnLockCallBack(bool done) {
  if (!done || !normalArticle) return;
  NormalArticleData& record = normalArticle->ArticleData();
  // A second confirmation of a bubble that is already open pays nothing.
  if (record.bubbleBigUnLock) return;
  // Comes after the check for an open bubble because PlayAds changes the counts. An advert that is
  // not the last one ends here, with the bubble still closed.
  if (!PlayAds()) return;
  BTConcrete* tree = normalArticle->GetBTBase();
  if (!tree) return;
  UnLockCallBackBI();
  // The record keeps the payment and stops the countdown, while the parameter below lets the tree
  // move on to the opening.
  record.bubbleBigUnLock = true;
  tree->UpdateParameter(BTConstant::BubbleBigUnLock, true);
  UnLockEffect();
}

void NABubbleBigFunction::UnLockEffect() const {
  const TableRow row = Row();
  if (const std::string effect = row.Text("UnLockEffect"); !effect.empty()) {
    normalArticle->AddEffect(effect, row.Text("UnLockEffectLocation"));
  }
  PlaySound("JaropenSound1");
}

void NABubbleBigFunction::Open() {
  NormalArticleData& record = normalArticle->ArticleData();
  // The state has to change first, since ResetBigBubble reads it to tell the tree whether the
  // article is still in its bubble.
  record.articleStateType = ARTICLE_STATE_STANDARD;
  ResetBigBubble();
  normalArticle->RemoveState(ARTICLE_BUBBLE_BIG);
  SetBubbleBigImage(false);
  const TableRow row = Row();
  if (const std::string effect = SpecialName(row.Text("OpenEffect")); !effect.empty()) {
    normalArticle->AddEffect(effect, row.Text("OpenEffectLocation"));
  }
  if (const std::string standby = SpecialName(row.Text("StandbyEffect")); !standby.empty()) {
    // The name is built the same way as when the effect was added, so the two match as long as the
    // row and the size do.
    normalArticle->RemoveEffect(standby);
  }
  PlaySound("JaropenSound2");
  Notify(MSG_NA_OPEN_BUBBLE, normalArticle->SpriteID());
}

void NABubbleBigFunction::UnLockDrop() {
  const int drop = Row().Int("UnLockDrop", 0);
  // A row without a drop, or with 0, lets nothing fall.
  if (drop <= 0) return;
  Notify(MSG_DROP, DropInputDropData(-1, SPRITE_SOURCE_BIG_BUBBLE_OPEN, normalArticle->Coordinate(), -1, -1, drop));
}

void NABubbleBigFunction::ResetBigBubble() const {
  if (BTConcrete* tree = normalArticle->GetBTBase()) {
    tree->UpdateParameter(BTConstant::BubbleBigState,
                          normalArticle->ArticleData().articleStateType == ARTICLE_STATE_BUBBLE_BIG);
  }
}

void NABubbleBigFunction::SetBubbleBigImage(bool add) const {
  const std::string image = ImageName();
  if (add) {
    if (!image.empty()) {
      SpriteChildLook look;
      look.sortingOrder = 1;
      // The image doubles as the child's name, by which it is removed again when the bubble opens.
      normalArticle->AddChild(image, image, look);
    }
    const TableRow row = Row();
    if (const std::string standby = SpecialName(row.Text("StandbyEffect")); !standby.empty()) {
      normalArticle->AddEffect(standby, row.Text("StandbyEffectLocation"));
    }
    PlaySound("JarbornSound");
    return;
  }
  if (!image.empty()) normalArticle->RemoveChild(image);
  PlaySound("JaropenSound2");
}

std::string NABubbleBigFunction::SpecialName(const std::string& effect) const {
  if (effect.empty()) return {};
  const NormalArticleTableData& table = normalArticle->TableData();
  // Picks the effect made for the article's size: "Glow" on an article 2 wide and 3 high becomes
  // "Glow2x3_01". An empty name stays empty, so callers can skip it.
  return Format("{0}{1}x{2}_01", effect, table.SizeWidth, table.SizeHeight);
}

std::string NABubbleBigFunction::ImageName() const {
  const std::string image = Row().Text("Image");
  if (image.empty()) return {};
  const NormalArticleTableData& table = normalArticle->TableData();
  return Format("{0}{1}x{2}", image, table.SizeWidth, table.SizeHeight);
}

// Analytics.

std::string NABubbleBigFunction::Position() const {
  // Type 1 gives "1"; any other type, or a level without one, gives "2".
  return TableRow("table_level", levelId).Int("Type", 0) == 1 ? "1" : "2";
}

BIParameters NABubbleBigFunction::AdParameters() {
  // Position and the activity id both read levelId, so the current level is asked for before
  // either is set.
  Notify(MSG_LEVEL_CUR_LEVEL, Action<int>{this, &NABubbleBigFunction::LevelID});
  BIParameters parameters;
  parameters.Set("position", Position());
  parameters.Set("activityid", Format("{0}", levelId));
  parameters.Set("elementID", Format("{0}", normalArticle->TableID()));
  return parameters;
}

void NABubbleBigFunction::CreateAdsBigBubble() {
  BIParameters parameters = AdParameters();
  parameters.Set("elementname", TableRow("table_article", normalArticle->TableID()).Text("Name"));
  Notify(MSG_BI_EVENT, "adclone_produce", parameters);
}

void NABubbleBigFunction::ClickUnLock() {
  BIParameters parameters = AdParameters();
  // Seconds the bubble has lived: with a life of 300 and 120 left, 180 is sent.
  parameters.Set("existtime", Format("{0}", unlockTimeCfg - RemainingTime()));
  Notify(MSG_BI_EVENT, "adclone_click", parameters);
}

void NABubbleBigFunction::UnLockAdsBigBubble() {
  BIParameters parameters = AdParameters();
  parameters.Set("existtime", Format("{0}", unlockTimeCfg - RemainingTime()));
  Notify(MSG_BI_EVENT, "adclone_getreward", parameters);
}

void NABubbleBigFunction::UnLockCallBackBI() {
  // Called only for a completed unlock. Diamond and advert bubbles each send their own event;
  // other cost types send none.
  if (unLockTypeCfg == CostType::Diamond) {
    Notify(MSG_LEVEL_CUR_LEVEL, Action<int>{this, &NABubbleBigFunction::LevelID});
    BIParameters parameters;
    parameters.Set("Articleid", Format("{0}", normalArticle->TableID()));
    parameters.Set("BigBubble_Diamond", Format("{0}", unLockPriceCfg));
    parameters.Set("newhome_levelid", Format("{0}", levelId));
    Notify(MSG_BI_EVENT, "BigBubble", parameters);
  } else if (unLockTypeCfg == CostType::PlayAds) {
    UnLockAdsBigBubble();
  }
}

std::vector<std::string> NABubbleBigFunction::GetDebugInfo() const {
  // Shows the stored time without the clamp of RemainingTime, so it can be negative.
  return {Format("大泡泡生存时间:{0}", static_cast<int>(normalArticle->ArticleData().bubbleBigSurvial))};
}

}  // namespace fern
