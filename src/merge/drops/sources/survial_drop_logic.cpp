/*
 * Counts down the saved life of one sprite and rolls for what it leaves. In play, OnFrame takes
 * time off the record, SurvialTimeOut reports the end and Drop rolls; for time away,
 * AccelerateElapseTime runs the same countdown but pays the leaving itself through ElapseDrop.
 * Init must come first, since the other methods read the saved record unchecked.
 */
#include "merge/drops/sources/survial_drop_logic.h"

#include "base/numbers.h"
#include "core/game_constants.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"
#include "merge/normal_article.h"
#include "platform/app/random.h"
#include "sprites/base_sprite.h"

namespace fern {

using namespace GameConstants;

void SurvialDropLogic::Init(int spriteId, const SurvialTableData& table, const Ptr<SurvialData>& saved) {
  sprite = DropTimerOwner(spriteId);
  tableData = table;
  serializeSurvialData = saved;
  sprite.Get();
  // A record already set keeps the time it had left, so loading grants no new life.
  if (serializeSurvialData->IsSetData) return;
  serializeSurvialData->IsSetData = true;
  serializeSurvialData->SurvivalTime =
      static_cast<float>(ToInt(platform::Random::Range(tableData.SurvivalTimeMin, tableData.SurvivalTimeMax)));
}

void SurvialDropLogic::OnFrame(float deltaTime) {
  if (!EnableFrame() || TryBlock(deltaTime)) return;
  serializeSurvialData->SurvivalTime -= deltaTime;
  const auto* article = dynamic_cast<const NormalArticle*>(sprite.Get());
  if (article && article->TableData().survialTableData.SurvivalShowHud) {
    Notify(MSG_SURVIAL_DROP_LOGIC_UPDATE, sprite.SpriteId(), serializeSurvialData->SurvivalTime);
  }
}

bool SurvialDropLogic::TryBlock(float deltaTime) {
  if (serializeSurvialData->SurvivalTime - deltaTime > 0) return false;
  const BaseSprite* owner = sprite.Get();
  if (!owner || !owner->IsType(GAMEOBJECT_SPRITE_ARTICLE) || owner->IsValidHandle(ARTICLE_END_TIME_DEATH)) {
    return false;
  }
  // OnFrame returns before its subtraction, so the time stays positive and SurvialTimeOut stays
  // false until the state allows the death.
  serializeSurvialData->SurvivalTime = 0.1f;
  return true;
}

bool SurvialDropLogic::SurvialTimeOut() const { return HasLimit() && serializeSurvialData->SurvivalTime <= 0; }

bool SurvialDropLogic::Drop(int& dropId) {
  dropId = tableData.SurvivalDropId;
  if (rolledWhileAway) return false;
  return platform::Random::Value() <= tableData.SurvivalDropRate;
}

void SurvialDropLogic::ElapseDrop() {
  const BaseSprite* owner = sprite.Get();
  // Leaving before the flag is set keeps the roll open when the sprite cannot be found.
  if (!owner) return;
  // The tree sees the time out next and would roll again: the leaving is paid here once.
  rolledWhileAway = true;
  if (platform::Random::Value() > tableData.SurvivalDropRate) return;
  Notify(MSG_DROP, DropInputDropData(sprite.SpriteId(), SPRITE_SOURCE_SURVIAL_DROP, owner->Coordinate(), -1, -1,
                                     tableData.SurvivalDropId));
  Notify(MSG_NORMAL_ARTICLE_KILLED_BY_TIME, sprite.SpriteId());
}

bool SurvialDropLogic::AccelerateElapseTime(bool, int, int step) {
  if (!EnableFrame()) return false;
  OnFrame(static_cast<float>(step));
  // The flag also stops a later step of the same absence from dropping again.
  if (HasLimit() && serializeSurvialData->SurvivalTime <= 0 && !rolledWhileAway) ElapseDrop();
  return !HasLimit() || serializeSurvialData->SurvivalTime > 0;
}

}  // namespace fern
