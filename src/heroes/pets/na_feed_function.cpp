#include "heroes/pets/na_feed_function.h"

#include <cmath>

#include "core/game_constants.h"
#include "core/game_server.h"
#include "heroes/messages.h"
#include "heroes/pets/feed_system.h"
#include "hud/hud_manager.h"
#include "hud/messages.h"
#include "merge/normal_article.h"
#include "persistence/player.h"
#include "persistence/save_soon.h"
#include "sprites/handles/handle_proxy.h"
#include "sprites/sprite_proxy.h"
#include "tasks/messages.h"
#include "tutorial/messages.h"
#include "tutorial/trigger.h"
#include "ui/messages.h"
#include "ui/overlays/ui_animation_input.h"

namespace fern {

namespace {

using namespace GameConstants;

constexpr char kIcon[] = "sc_obj_pingguo_lv99";
constexpr char kEffect[] = "ef_xiaodongwu_01";
constexpr char kGiftButton[] = "UIFeedGiftBtnView/Panel/Anchor/GetBtn";
constexpr char kHandle[] = "LevelUp";

FeedSystem* Feeding() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player && player->feedSystem ? player->feedSystem.Get() : nullptr;
}

}  // namespace

void NAFeedFunction::Init(ISprite& sprite) {
  owner = dynamic_cast<NormalArticle*>(&sprite);
  status = FeedStatus::Waitting;
}

bool NAFeedFunction::CanFeed() const {
  const Ptr<HandleProxy>& handles = GameServer::GetInstance().handleProxy;
  return owner && handles && handles->IsSpriteValidHandle(owner->SpriteID(), owner->SpriteType(), kHandle);
}

void NAFeedFunction::ShowHud() {
  if (!owner) return;
  SetStatus(FeedStatus::ShowingHud);
  Notify(MSG_HUD_NOTIFYHUD_FEED_HUD, owner->SpriteID(), std::string(kIcon),
         Action<>{this, &NAFeedFunction::OnClickHud});
  Notify(MSG_TUTORIAL_TRIGGER, TutorialTriggerKind::NEED_FEED, 0, owner->SpriteID());
}

// A pet at rest is ticked again once its mark shows.
void NAFeedFunction::SetStatus(FeedStatus value) {
  status = value;
  if (owner && !Settled()) owner->WakeTick();
}

void NAFeedFunction::HideHud() {
  if (owner) HUDManager::GetInstance().HideHUDView(owner->SpriteID(), HUDType::IconWithName);
}

void NAFeedFunction::ExitShowing() {
  HideHud();
  status = FeedStatus::Waitting;
}

void NAFeedFunction::OnUpdate(float) {
  if (status == FeedStatus::ShowingHud && !CanFeed()) {
    HideHud();
    status = FeedStatus::Waitting;
  }
}

void NAFeedFunction::Interrupt() {
  if (status == FeedStatus::ShowingHud) HideHud();
}

// The score's flights that are still to come go with the pet.
void NAFeedFunction::OnDead() {
  if (status == FeedStatus::ShowingHud) HideHud();
  StopRoutines(this);
  owner = nullptr;
}

void NAFeedFunction::OnReleaseLevel() { OnDead(); }

// Food and score change at once; the flights only show what happened.
void NAFeedFunction::OnClick() {
  if (status != FeedStatus::ShowingHud || !owner) return;
  HideHud();
  status = FeedStatus::Waitting;
  if (FeedSystem* feeding = Feeding()) {
    feeding->UseFood();
    feeding->AddGiftExp();
    SaveSoon();  // the food eaten and the gift score it earned, at the end of this frame
  }
  const int articleId = owner->TableData().ArticleID;
  Notify(MSG_FEED_COUNT_USE_ANI, articleId, owner->TransformPos(),
         Action<UIAnimationOutput>{this, &NAFeedFunction::FlyAniData});
  Notify(MSG_TASK_NOTIFYTASK_FEED, articleId);
}

void NAFeedFunction::FlyAniData(const UIAnimationOutput& output) {
  if (!owner) return;
  // Each feeding has its score's flight, even while the one before it is still to come.
  const int delayMs = int(output.LifeTime * 1000 * 1.5f);
  StartRoutine(this, FlyFeedDoneLater(owner->SpriteID(), delayMs));
}

Routine NAFeedFunction::FlyFeedDoneLater(int spriteId, int delayMs) {
  co_await Seconds(float(delayMs) / 1000);
  FlyFeedDone(spriteId);
}

// The pet may have merged, gone into the backpack, or the map been left meanwhile: then there is nothing to fly from.
void NAFeedFunction::FlyFeedDone(int spriteId) {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  const Ptr<NormalArticle> pet = sprites ? sprites->GetSprite<NormalArticle>(spriteId) : nullptr;
  if (!owner || !pet || pet.Get() != owner) return;
  const FeedSystem* feeding = Feeding();
  Notify(MSG_UI_FLY_ITEM, pet->TableData().ArticleID, GAMEOBJECT_FIGURE_FEED_EXP_PETSEDEN,
         feeding ? feeding->ScorePerTime : 0, Action<UIAnimationOutput>{}, pet->Coordinate(), std::string(kGiftButton),
         0.5f);
  pet->AddEffect(kEffect, {0, 0, 0});
}

}  // namespace fern
