/*
 * Counts down a hero's unlimited stamina in the map's HeroItemData. Frame time and caught-up time
 * both pass through Spend, and the record is looked up once, at construction.
 */
#include "heroes/hero_function.h"

#include <algorithm>

#include "heroes/hero_info_data.h"
#include "heroes/messages.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/creatures/creature_table_data.h"

namespace fern {

HeroFunction::HeroFunction(CharacterSprite& hero) : _characterSprite(hero) {
  _characterSprite.AddAccelerateItem(*this);
  const int heroType = hero.TableData ? hero.TableData->HeroType : 0;
  // The lambda captures locals by reference, so it must run before Notify returns. Without a
  // record, IsUnLimitUp is false and Spend does nothing.
  Notify(MSG_HERO_INFO_DATA, Action<Ptr<HeroInfoData>>(this, [&](const Ptr<HeroInfoData>& heroes) {
           if (heroes) _heroItemData = heroes->GetItemData(heroType);
         }));
}

bool HeroFunction::IsUnLimitUp() const {
  return _heroItemData && (_heroItemData->spUnlimitedTime > 0 || _heroItemData->buySpUnlimited);
}

void HeroFunction::Spend(float seconds) {
  // With 5 seconds left, spending 8 gives 0, not -3.
  if (_heroItemData) _heroItemData->spUnlimitedTime = std::max(0.0f, _heroItemData->spUnlimitedTime - seconds);
}

void HeroFunction::Update(float dt) { Spend(dt); }

bool HeroFunction::AccelerateElapseTime(bool, int elapseTime, int) {
  Spend(static_cast<float>(elapseTime));
  return false;
}

}  // namespace fern
