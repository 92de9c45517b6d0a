/*
 * Links a sprite's timed drop slots to its behaviour tree. Init makes the TimeDropLogic, and
 * OnUpdate advances it and tells the tree whether a drop is due and whether the sprite dies of its
 * count. Rolling, filling, effects and sounds are separate calls, made when the tree's actions
 * need them. The saved slot records are shared with the sprite, so MarkFull and TryAdjustTime
 * change its own data.
 */
#include "ai/drops/sprite_time_drop_function.h"

#include "ai/functions/ai_instance.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/logger.h"
#include "core/sound/sound_manager.h"
#include "merge/drops/sources/time_drop_logic.h"
#include "specials/rain/adjust_data.h"
#include "sprites/animation/sprite_tween.h"
#include "sprites/base_sprite.h"

namespace fern {

SpriteTimeDropFunction::SpriteTimeDropFunction() = default;
SpriteTimeDropFunction::~SpriteTimeDropFunction() = default;

void SpriteTimeDropFunction::Init(ISprite& owner) {
  sprite = dynamic_cast<BaseSprite*>(&owner);
  iTimeDrop = dynamic_cast<ITimeDrop*>(&owner);
  if (!sprite || !iTimeDrop) return;
  timeDropLogic = Make<TimeDropLogic>(sprite->SpriteID(), *iTimeDrop);
  if (auto* catchUp = dynamic_cast<IAccelerateElapseTime*>(&owner)) catchUp->AddAccelerateItem(*timeDropLogic);
  if (BTConcrete* tree = Tree()) {
    tree->UpdateParameter(BTConstant::EnableTimeDrop, true);
    bool unfilled = false;
    for (const Ptr<TimeDropSerializeData>& record : iTimeDrop->GetTimeDropSerializeData()) {
      // One unfilled slot is enough: flags of true and false give true. The parameter TimeDropFull
      // therefore means that filling is still to be done, not that it is done; with no slots, or
      // all of them filled, it is false.
      unfilled |= !record->IsCallBodyInnerDropFull;
    }
    tree->UpdateParameter(BTConstant::TimeDropFull, unfilled);
  }
  timeDropLogic->Init();
}

BTConcrete* SpriteTimeDropFunction::Tree() const {
  const auto* instance = dynamic_cast<const IAIInstance*>(sprite);
  return instance ? instance->GetBTBase() : nullptr;
}

void SpriteTimeDropFunction::OnUpdate(float dt) {
  if (!timeDropLogic) return;
  bool dieCount = false;
  const bool toDrop = timeDropLogic->OnFrame(dt, dieCount);
  if (BTConcrete* tree = Tree()) {
    tree->UpdateParameter(BTConstant::TimeDieCount, dieCount);
    tree->UpdateParameter(BTConstant::TimeToDrop, toDrop);
  }
}

bool SpriteTimeDropFunction::Drop(const Action<int, int, int>& dropCallBack) {
  return timeDropLogic && timeDropLogic->Drop(dropCallBack);
}

bool SpriteTimeDropFunction::TryDrop(const Action<int, int>& dropCallBack) {
  return timeDropLogic && timeDropLogic->TryDrop(dropCallBack);
}

void SpriteTimeDropFunction::TryDropResult(int index, bool hasRoom) {
  // Only a lack of room matters here. The interval of that one slot starts again, and the other
  // slots keep their times.
  if (!hasRoom && timeDropLogic) timeDropLogic->ResetNextDropTime(index);
}

// This does the filling only; the saved flags and the tree's parameter are set by MarkFull, which
// has to be called as well.
void SpriteTimeDropFunction::DropFull() {
  if (timeDropLogic) timeDropLogic->DropFull();
}

void SpriteTimeDropFunction::MarkFull() {
  if (!iTimeDrop) return;
  for (const Ptr<TimeDropSerializeData>& record : iTimeDrop->GetTimeDropSerializeData()) {
    // The flag goes into the saved record, and Init reads it back, so a sprite set up again from
    // the same records does not ask for another filling.
    record->IsCallBodyInnerDropFull = true;
  }
  if (BTConcrete* tree = Tree()) tree->UpdateParameter(BTConstant::TimeDropFull, false);
}

void SpriteTimeDropFunction::DropEffect(int placeType) const {
  if (!sprite) return;
  const int id = sprite->TableID();
  std::string effect;
  std::string mount;
  // Only Around and Inside have an effect of their own. For other place types the names stay empty
  // and just the animation below can play.
  if (placeType == static_cast<int>(TimeDropPlaceType::Around)) {
    effect = TableRow("table_article", id).Text("TimeDropEffect2");
    mount = TableRow("table_article", id).Text("TimeDropEffect2Location");
  } else if (placeType == static_cast<int>(TimeDropPlaceType::Inside)) {
    effect = TableRow("table_article", id).Text("TimeDropEffect3");
    mount = TableRow("table_article", id).Text("TimeDropEffect3Location");
  }
  if (const Ptr<SpriteTween>& tween = sprite->Tween()) {
    // The animation is chosen by the article's TimeDropShow setting, not by placeType, so one
    // article moves the same way wherever the drop lands. A value outside these three plays none.
    switch (static_cast<TimeDropAniType>(ParseInt(TableDatas::GetDataArticle(id, "TimeDropShow")))) {
      case TimeDropAniType::AroundEggShake: tween->TryPlayEggIdleShake(); break;
      case TimeDropAniType::AroundNormal: tween->TryPlayTimeDropAround(); break;
      case TimeDropAniType::Self: tween->TryPlayTimeDropToSelf(); break;
    }
  }
  if (!effect.empty()) sprite->AddEffect(effect, mount);
}

void SpriteTimeDropFunction::DropSound(int index) const {
  if (!sprite) return;
  // Slots count from 0 and the table's columns from 1: slot 0 plays ProducingSound1, slot 2 plays
  // ProducingSound3.
  SoundManager::GetInstance().PlayOneshotSound(
      TableDatas::GetDataArticle(sprite->TableID(), Format("ProducingSound{0}", index + 1)));
}

bool SpriteTimeDropFunction::TryAdjustTime(const AdjustData& data) {
  if (!iTimeDrop) {
    Logger::LogError("雨云加速时没有掉落数据");
    return false;
  }
  StorageList<Ptr<TimeDropSerializeData>>& records = iTimeDrop->GetTimeDropSerializeData();
  // An index outside the records is refused before anything is changed; with three records, 0 to 2
  // pass.
  if (data.index < 0 || data.index >= static_cast<int>(records.size())) {
    Logger::LogError("雨云加速时掉落数据数量不对");
    return false;
  }
  TimeDropSerializeData& record = *records[data.index];
  record.NextDropTime = data.AdjustValue(record.NextDropTime);
  // The total has to follow the adjusted time, or the two fields would disagree about the same
  // wait.
  record.NextDropTimeTotal = record.NextDropTime;
  return true;
}

}  // namespace fern
