/*
 * Plays a queue of steps on one sprite, which it looks up by id at each use instead of keeping a
 * pointer. Update starts the step at the head, drops it once it is done or if it does not block,
 * and goes on to the next in the same call. A blocking step hands an end method to a tween or
 * timer, and that method marks the head as done for Update to remove. Init has to succeed first,
 * since Update does nothing without data.
 */
#include "sprites/animation/sprite_sequence_ani_controller.h"

#include "base/parse.h"
#include "core/effects/effect_manager.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/pause/ani_timer_controller.h"
#include "core/sound/sound_manager.h"
#include "sprites/animation/sprite_sequence_ani_data.h"
#include "sprites/animation/sprite_tween.h"
#include "sprites/base_sprite.h"
#include "sprites/sprite_proxy.h"

namespace fern {

using AniType = SpriteSequenceAniItem::AniTypeEnum;

namespace {

// Closer than this, a birth move is no move at all.
constexpr float kStillDistanceSqr = 0.05f;

}  // namespace

bool SpriteSequenceAniController::Init(int id, const Ptr<SpriteSequenceAniData>& steps, const Action<>& done) {
  if (!steps || steps->IsEmpty()) return false;
  spriteID = id;
  data = steps;
  onComplete = done;
  return true;
}

BaseSprite* SpriteSequenceAniController::FindSprite() const {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  return sprites ? sprites->GetSprite(spriteID).Get() : nullptr;
}

// Steps that do not block run into each other within one call: with an effect, a sound and a
// distant birth move queued, all three start together and the call returns at the move. While
// steps remain and the sprite is not found, nothing is played or dropped and onComplete is not
// called.
void SpriteSequenceAniController::Update(float) {
  if (!data) return;
  if (!data->IsEmpty()) {
    BaseSprite* sprite = FindSprite();
    if (!sprite) {
      Logger::LogError("播放动画时，角色不存在");
      return;
    }
    while (SpriteSequenceAniItem* head = data->Peek()) {
      if (!head->HasTriggerPlay) Play(*sprite, *head);
      // A completion may have run inside the step.
      head = data->Peek();
      if (!head) break;
      if (head->IsBlock() && !head->IsDone) return;
      data->Dequeue();
    }
  }
  if (onComplete) onComplete();
}

void SpriteSequenceAniController::Play(BaseSprite& sprite, SpriteSequenceAniItem& item) {
  item.HasTriggerPlay = true;
  switch (item.Type) {
    case AniType::Borning_MoveTo: BornMoveTo(sprite, item.PosParam1, item.PosParam2); break;
    case AniType::Borning_Shake: BornShake(sprite); break;
    case AniType::Borning_ZoomIn: BornZoomIn(sprite); break;
    case AniType::Borning_ZoomInOut: BornZoomInOut(sprite); break;
    case AniType::Hide: Hide(sprite, TryParseInt(item.StrParam1).value_or(0)); break;
    case AniType::One_Shot_World_Effect: PlayOneShotWorldEffect(item.StrParam1, item.PosParam1); break;
    case AniType::One_Shot_Sprite_Effect: PlayOneShotSpriteEffect(sprite, item.StrParam1, item.StrParam2); break;
    case AniType::One_Shot_Sound: PlayOneShotSound(item.StrParam1); break;
    case AniType::Dying_ZoomOut: ZoomOut(sprite); break;
    case AniType::Dying_Move: DyingMoveTo(sprite, item.PosParam1); break;
    default:
      // IsBlock is false for a type outside its table, so Update drops this step right after the
      // error and the sequence goes on.
      item.HasTriggerPlay = false;
      Logger::LogError("试图播放: 未定义的动画");
      break;
  }
}

void SpriteSequenceAniController::BornMoveTo(BaseSprite& sprite, Vec3 src, Vec3 dest) {
  bornDest = dest;
  // Squares are compared, so the limit is a distance of about 0.22: a move of 0.2 gives 0.04 and
  // ends at once, one of 0.3 gives 0.09 and plays.
  if (SqrLength(dest - src) < kStillDistanceSqr) {
    MoveToEnd();
    return;
  }
  sprite.SetTfLogicPos(src);
  // A refused tween does not call back, so the end is run by hand; otherwise the step would block
  // the queue for good.
  if (!sprite.Tween()->TryPlayBornMove(dest, 0.5f, {this, &SpriteSequenceAniController::MoveToEnd})) MoveToEnd();
}

void SpriteSequenceAniController::BornShake(BaseSprite& sprite) { sprite.Tween()->TryPlayArticleBornYoyo(); }

void SpriteSequenceAniController::BornZoomIn(BaseSprite& sprite) { sprite.Tween()->TryPlaySpriteBornZoomIn(); }

void SpriteSequenceAniController::BornZoomInOut(BaseSprite& sprite) { sprite.Tween()->TryPlaySpriteBornZoomInOut(); }

void SpriteSequenceAniController::Hide(BaseSprite& sprite, int seconds) {
  sprite.Stealth();
  const Ptr<IAniTimeController>& timers = GameServer::GetInstance().aniTimeControllerProxy;
  if (timers) {
    timers->AddTimer(static_cast<float>(seconds), {this, &SpriteSequenceAniController::HideDone});
  } else {
    HideDone();
  }
}

void SpriteSequenceAniController::PlayOneShotWorldEffect(std::string_view name, Vec3 position) {
  EffectManager::GetInstance().AddToWorld(name, position);
}

void SpriteSequenceAniController::PlayOneShotSpriteEffect(BaseSprite& sprite, std::string_view name,
                                                          std::string_view mount) {
  sprite.AddEffect(name, mount);
}

void SpriteSequenceAniController::PlayOneShotSound(std::string_view name) {
  SoundManager::GetInstance().PlayOneshotSound(name);
}

void SpriteSequenceAniController::ZoomOut(BaseSprite& sprite) {
  if (!sprite.Tween()->TryPlaySpriteSellZoomOut({this, &SpriteSequenceAniController::ZoomOutDone})) ZoomOutDone();
}

void SpriteSequenceAniController::DyingMoveTo(BaseSprite& sprite, Vec3 position) {
  if (!sprite.Tween()->TryPlayUninterruptibleMove(position, 0.3f,
                                                  {this, &SpriteSequenceAniController::DyingMoveToEnd})) {
    DyingMoveToEnd();
  }
}

void SpriteSequenceAniController::MoveToEnd() {
  BaseSprite* sprite = FindSprite();
  if (!sprite) return;
  // The logic position becomes the destination even when the tween was refused or cut short, since
  // both lead here.
  sprite->SetTfLogicPos(bornDest);
  FinishStep();
}

void SpriteSequenceAniController::HideDone() {
  BaseSprite* sprite = FindSprite();
  if (!sprite) return;
  sprite->Show();
  FinishStep();
}

// The head is the step that has ended, because Update keeps a blocking step there until IsDone is
// set.
void SpriteSequenceAniController::FinishStep() {
  if (SpriteSequenceAniItem* head = data ? data->Peek() : nullptr) head->IsDone = true;
}

}  // namespace fern
