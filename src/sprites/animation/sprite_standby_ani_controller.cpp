/*
 * Gives a sprite its idle animations as a list of triggers and plays each one when its countdown
 * runs out. Init finds the sprite by id and builds the list from its kind, its class and its table
 * rows. Update advances the triggers, resets those that are due and passes them to Play, which
 * picks the method for the type. The tween methods are requests that SpriteTween may refuse.
 * StopAll takes back effects and leaves the list as it is.
 */
#include "sprites/animation/sprite_standby_ani_controller.h"

#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/util/game_utils.h"
#include "merge/articles/article_style.h"
#include "merge/normal_article.h"
#include "platform/app/random.h"
#include "sprites/animation/sprite_tween.h"
#include "sprites/base_sprite.h"
#include "sprites/sprite_proxy.h"

namespace fern {

using namespace GameConstants;
using AniType = SpriteStandbyTriggerData::AniTypeEnum;

namespace {

// The chain of the balls that cure the ground.
constexpr int kCureBallChainGroup = 101;

}  // namespace

bool SpriteStandbyAniController::Init(int id) {
  spriteID = id;
  BaseSprite* sprite = FindSprite();
  if (!sprite) {
    Logger::LogError("动画播放时Sprite是空");
    return false;
  }
  // The list is rebuilt from scratch, so a second Init does not double the triggers.
  triggers.clear();
  AddTriggers(*sprite);
  return !triggers.empty();
}

BaseSprite* SpriteStandbyAniController::FindSprite() const {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  return sprites ? sprites->GetSprite(spriteID).Get() : nullptr;
}

void SpriteStandbyAniController::AddTriggers(BaseSprite& sprite) {
  const int64_t kind = sprite.SpriteType();
  const int tableId = sprite.TableID();
  const TableRow article("table_article", tableId);
  if (GameUtils::EqualState(kind, GAMEOBJECT_SPRITE_ARTICLE)) {
    if (const std::string effect = article.Text("StandbyEffect"); !effect.empty()) {
      AddTrigger(SpriteStandbyTriggerData(AniType::Effect, effect, article.Text("StandbyEffectLocation")));
    }
  }
  if (GameUtils::EqualState(kind, GAMEOBJECT_SPRITE_BUBBLE)) {
    AddTrigger(SpriteStandbyTriggerData(AniType::ObjectBubbleTween));
  }
  // The constructor takes the longest interval first: the egg is asked to shake at intervals
  // between 30 and 60 seconds.
  if (GameUtils::EqualState(kind, SPRITE_ARTICLE_EGG)) AddTrigger(SpriteStandbyTriggerData(AniType::EggTween, 60, 30));
  if (TableDatas::HasId("table_merge", tableId) &&
      TableRow("table_merge", tableId).Int("ChainGroupID", 0) == kCureBallChainGroup) {
    AddTrigger(SpriteStandbyTriggerData(AniType::CureBallTween));
  }
  if (GameUtils::EqualState(kind, GAMEOBJECT_SPRITE_ARTICLE)) {
    if (const auto* normal = dynamic_cast<const NormalArticle*>(&sprite); normal && normal->TableData().ArticleShow) {
      AddTrigger(SpriteStandbyTriggerData(AniType::CropTween));
      AddTrigger(SpriteStandbyTriggerData(AniType::Blink));
    }
  }
  if (article) {
    const int least = article.Int("SpineActMin", 0);
    const int most = article.Int("SpineActMax", 0);
    // Zero in SpineActMin means no action. A minimum of 5 with a maximum of 10 gives intervals
    // between 5 and 10 seconds, while 10 with 5 adds no trigger.
    if (most >= least && least > 0) AddTrigger(SpriteStandbyTriggerData(AniType::SpineAction, most, least));
  }
}

void SpriteStandbyAniController::AddTrigger(SpriteStandbyTriggerData data) {
  std::unique_ptr<ISpriteStandbyAniTrigger> trigger = SpriteStandbyAniTriggerFactory::Create(data.Type);
  trigger->Init(std::move(data));
  triggers.push_back(std::move(trigger));
}

void SpriteStandbyAniController::Update(float dt) {
  for (size_t i = 0; i < triggers.size(); ++i) {
    ISpriteStandbyAniTrigger& trigger = *triggers[i];
    trigger.Update(dt);
    if (!trigger.IsTrigger()) continue;
    // The countdown restarts before Play and does not depend on whether the animation really
    // starts: a shake that is refused waits for a whole new interval.
    trigger.Reset();
    Play(trigger);
  }
}

void SpriteStandbyAniController::Play(const ISpriteStandbyAniTrigger& trigger) const {
  BaseSprite* sprite = FindSprite();
  if (!sprite) {
    Logger::LogError("动画播放时Sprite是空");
    return;
  }
  switch (trigger.Type()) {
    case AniType::Effect: PlayEffect(*sprite, trigger.Para1(), trigger.Para2()); break;
    case AniType::EggTween: PlayEggTween(*sprite); break;
    case AniType::ObjectBubbleTween: PlayObjectBubbleTween(*sprite); break;
    case AniType::CureBallTween: PlayCureBallTween(*sprite); break;
    case AniType::SpineAction: PlaySpineAction(*sprite); break;
    case AniType::CropTween: PlayScaleTween(*sprite); break;
    case AniType::Blink: PlayBlink(*sprite); break;
    default: Logger::LogError("试图播放: 未定义的动画"); break;
  }
}

void SpriteStandbyAniController::StopAll() {
  BaseSprite* sprite = FindSprite();
  if (!sprite) {
    Logger::LogError("动画停止时Sprite是空");
    return;
  }
  for (const auto& trigger : triggers) {
    // An effect that has played stays spent: its countdown is at the largest float, so a later
    // Update does not add it again until Init builds new triggers.
    if (trigger->Type() == AniType::Effect) StopEffect(*sprite, trigger->Para1());
  }
}

void SpriteStandbyAniController::PlayEffect(BaseSprite& sprite, std::string_view name, std::string_view mount) {
  sprite.AddEffect(name, mount);
}

void SpriteStandbyAniController::StopEffect(BaseSprite& sprite, std::string_view name) { sprite.RemoveEffect(name); }

void SpriteStandbyAniController::PlayEggTween(BaseSprite& sprite) {
  // Without this handle the egg misses its turn. The trigger has been reset already, so the next
  // try comes after another interval.
  if (sprite.IsValidHandle(ARTICLE_STANDBY_SHOW)) sprite.Tween()->TryPlayEggIdleShake();
}

void SpriteStandbyAniController::PlayObjectBubbleTween(BaseSprite& sprite) {
  sprite.Tween()->TryPlayObjectBubbleTween();
}

void SpriteStandbyAniController::PlayCureBallTween(BaseSprite& sprite) {
  if (sprite.IsValidHandle(ARTICLE_STANDBY_SHOW)) sprite.Tween()->TryPlayCureBallIdle();
}

// Asked for every ten seconds, yet a loop that still runs is not restarted, since its kind has
// sameNameIgnore set.
void SpriteStandbyAniController::PlayScaleTween(BaseSprite& sprite) { sprite.Tween()->TryPlayLivingZoomLoop(); }

// One of the two actions that the article's row names, with its effect at the foot.
void SpriteStandbyAniController::PlaySpineAction(BaseSprite& sprite) {
  auto* article = dynamic_cast<NormalArticle*>(&sprite);
  if (!article) return;
  // Drawn once and used for both columns, so the effect belongs to the action that plays.
  const bool second = platform::Random::Range(0, 2) == 1;
  const TableRow row("table_article", sprite.TableID());
  article->DoAnimation(row.Text(second ? "SpineAction2" : "SpineAction1"));
  if (const std::string effect = row.Text(second ? "SpineAction2Effect" : "SpineAction1Effect"); !effect.empty()) {
    sprite.AddEffect(effect, "low");
  }
}

void SpriteStandbyAniController::PlayBlink(BaseSprite& sprite) {
  // The trigger for this fires once, so the highlight is switched on a single time per Init, and
  // only on a NormalArticle that has a style.
  if (auto* article = dynamic_cast<NormalArticle*>(&sprite); article && article->style)
    article->style->SetHighlight(true);
}

}  // namespace fern
