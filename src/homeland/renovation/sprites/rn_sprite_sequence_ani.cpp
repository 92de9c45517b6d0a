/*
 * Plays the queued acts of a sprite's birth or death, and times the idle effects of a living one.
 * The sequence controller starts the head step, waits until the animation's callback marks it
 * done, then drops it and goes on until the queue is empty. The standby controller counts its
 * triggers down and plays those that are due. Both keep a sprite id and look the sprite up when
 * they need it, so neither holds the sprite alive.
 */
#include "homeland/renovation/sprites/rn_sprite_sequence_ani.h"

#include <limits>

#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "homeland/renovation/sprites/renovation_article_sprite.h"
#include "sprites/renovation/sprite_helper_proxy.h"

namespace fern {
namespace {

using AniType = RnSpriteSequenceAniItem::AniTypeEnum;

// Null means either that there is no sprite proxy or that the proxy has no such sprite.
Ptr<AbstractRenovationSprite> Find(int spriteId) {
  const Ptr<SpriteHelperProxy>& sprites = GameServer::GetInstance().spriteHelperProxy;
  return sprites ? sprites->GetSprite<AbstractRenovationSprite>(spriteId) : nullptr;
}

}  // namespace

bool RnSpriteSequenceAniItem::IsBlock(AniTypeEnum type) { return type == AniType::SpineAct_Block; }

Ptr<RnSpriteSequenceAniData> RnSpriteSequenceAniData::OfAct(const std::string& aniName) {
  // A null queue makes the controller's Init fail, which the birth and death states take as
  // already finished.
  if (aniName.empty()) return nullptr;
  const auto data = Make<RnSpriteSequenceAniData>();
  RnSpriteSequenceAniItem item;
  item.StrParam1 = aniName;
  data->Enqueue(item);
  return data;
}

// The queue must not be empty, since front has no element to give then; Update calls this only
// after a successful Peek.
RnSpriteSequenceAniItem RnSpriteSequenceAniData::Dequeue() {
  RnSpriteSequenceAniItem item = items.front();
  items.pop_front();
  return item;
}

bool RnSpriteSequenceAniController::Init(int id, const Ptr<RnSpriteSequenceAniData>& data, const Action<>& done) {
  // On failure nothing is stored, so Update finds no queue and does nothing.
  if (!data || data->IsEmpty()) return false;
  spriteId = id;
  // The queue is shared, not copied, so playing uses up the caller's data.
  queue = data;
  onComplete = done;
  return true;
}

void RnSpriteSequenceAniController::Update(float) {
  if (!queue) return;
  if (!queue->IsEmpty()) {
    // With the sprite gone, the steps stay queued and completion is not reported.
    if (!Find(spriteId)) return Logger::LogError("播放动画时，角色不存在");
    // A single act takes several ticks: the first starts it and returns at the block check, later
    // ones return there until IsDone is set, and the next drops it, finds the queue empty and
    // falls through to onComplete. A step done inside Start goes through all of this in one tick.
    while (RnSpriteSequenceAniItem* head = queue->Peek()) {
      if (!head->HasTriggerPlay) Start(*head);
      // The act may have finished inside its own start.
      head = queue->Peek();
      if (!head) break;
      if (RnSpriteSequenceAniItem::IsBlock(head->Type) && !head->IsDone) return;
      queue->Dequeue();
    }
  }
  // Reached on any update with an empty queue, so the caller has to stop updating once it has been
  // told.
  if (onComplete) onComplete();
}

void RnSpriteSequenceAniController::Start(RnSpriteSequenceAniItem& item) {
  if (item.Type != AniType::SpineAct_Block) return Logger::LogError("试图播放: 未定义的动画");
  // Marks the step as started, so the following ticks wait for it instead of restarting the act.
  item.HasTriggerPlay = true;
  const Ptr<AbstractRenovationSprite> sprite = Find(spriteId);
  const auto article = sprite.As<RenovationArticleSprite>();
  // The article test comes first and covers a missing sprite, so sprite is not dereferenced when
  // null. A sprite that cannot play the act counts the step as done, or the queue would wait
  // forever.
  if (!article || sprite->SpriteType() != GameConstants::GAMEOBJECT_SPRITE_RENOVATION_ARTICLE) {
    item.IsDone = true;
    return;
  }
  // The callback keeps its own hold on the queue and peeks again when it runs. A reference to item
  // would dangle once the step is dequeued; an empty queue is simply ignored.
  const Ptr<RnSpriteSequenceAniData> steps = queue;
  article->DoAnimation(item.StrParam1, {this, [steps](int) {
                                          if (RnSpriteSequenceAniItem* head = steps->Peek()) head->IsDone = true;
                                        }});
}

// The idle triggers.

float RnSpriteUninterruptableStandbyTrigger::Draw() {
  // The interval comes from the data's two limits; note that the data's constructor takes the
  // maximum before the minimum.
  return static_cast<float>(random.Next(data->MinInterval, data->MaxInterval));
}

void RnSpriteUninterruptableStandbyTrigger::Init(const RnSpriteStandbyTriggerData& value) {
  data = value;
  // A looping trigger starts at 0 and is therefore due on its first update; the others wait for a
  // drawn interval first.
  data->NextCheckTime = data->IsAlwaysLoop ? 0 : Draw();
}

void RnSpriteUninterruptableStandbyTrigger::Update(float deltaTime) {
  if (!data->IsAlwaysLoop && data->NextCheckTime > 0) data->NextCheckTime -= deltaTime;
}

void RnSpriteUninterruptableStandbyTrigger::Reset() {
  // The largest float is never counted down here, so IsTrigger stays false after the first firing.
  data->NextCheckTime = data->IsAlwaysLoop ? std::numeric_limits<float>::max() : Draw();
}

void RnSpriteInterruptableStandbyTrigger::Update(float deltaTime) {
  if (data->NextCheckTime > 0) data->NextCheckTime -= deltaTime;
}

void RnSpriteInterruptableStandbyTrigger::Reset() {
  // The wait is set afresh, so time overshot below zero is not carried over. From 10, steps of 0.5
  // make it due again after 20 updates.
  data->NextCheckTime = data->IsAlwaysLoop ? AlwaysLoopCheckTime : Draw();
}

Ptr<IRnSpriteStandbyAniTrigger> RnSpriteStandbyAniTriggerFactory::Create(RnSpriteStandbyTriggerData::AniTypeEnum type) {
  if (type == RnSpriteStandbyTriggerData::AniTypeEnum::Effect) return Make<RnSpriteUninterruptableStandbyTrigger>();
  return Make<RnSpriteInterruptableStandbyTrigger>();
}

bool RnSpriteStandbyAniController::Init(int id) {
  spriteId = id;
  if (!Find(id)) {
    Logger::LogError("动画播放时RenovationSprite是空");
    return false;
  }
  // Triggers added before Init are discarded here.
  triggers.clear();
  return !triggers.empty();
}

void RnSpriteStandbyAniController::AddTrigger(const RnSpriteStandbyTriggerData& data) {
  const Ptr<IRnSpriteStandbyAniTrigger> trigger = RnSpriteStandbyAniTriggerFactory::Create(data.Type);
  trigger->Init(data);
  triggers.push_back(trigger);
}

void RnSpriteStandbyAniController::Update(float deltaTime) {
  // The loop walks a copy, so a change to the list while an effect plays cannot invalidate it.
  for (const Ptr<IRnSpriteStandbyAniTrigger>& trigger : std::vector(triggers)) {
    trigger->Update(deltaTime);
    if (!trigger->IsTrigger()) continue;
    // Reset comes before Play, so the trigger is no longer due while its effect is being started.
    trigger->Reset();
    Play(*trigger);
  }
}

void RnSpriteStandbyAniController::Play(IRnSpriteStandbyAniTrigger& trigger) {
  const Ptr<AbstractRenovationSprite> sprite = Find(spriteId);
  if (!sprite) return Logger::LogError("动画播放时RenovationSprite是空");
  if (trigger.Type() != RnSpriteStandbyTriggerData::AniTypeEnum::Effect) {
    return Logger::LogError("试图播放: 未定义的动画");
  }
  PlayEffect(*sprite, trigger.Para1(), trigger.Para2());
}

void RnSpriteStandbyAniController::StopAll() {
  const Ptr<AbstractRenovationSprite> sprite = Find(spriteId);
  if (!sprite) return Logger::LogError("动画停止时RenovationSprite是空");
  for (const Ptr<IRnSpriteStandbyAniTrigger>& trigger : triggers) {
    if (trigger->Type() == RnSpriteStandbyTriggerData::AniTypeEnum::Effect) StopEffect(*sprite, trigger->Para1());
  }
}

}  // namespace fern
