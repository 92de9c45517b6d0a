#pragma once

#include "ai/functions/ai_function.h"
#include "base/object.h"

namespace fern {

class CharacterSprite;
class HeroItemData;

// What a hero has beyond any other creature: it counts its unlimited stamina down.
class HeroFunction : public Object, public IAccelerateElapseTime {
 public:
  explicit HeroFunction(CharacterSprite& hero);

  // Whether its work costs no stamina for now.
  bool IsUnLimitUp() const;
  // Each frame that the hero is alive.
  void Update(float dt);
  // The time that the map catches up on uses the period up at once.
  bool AccelerateElapseTime(bool isBegin, int elapseTime, int step) override;

 private:
  void Spend(float seconds);

  CharacterSprite& _characterSprite;
  Ptr<HeroItemData> _heroItemData;  // of the map on which the hero was made
};

}  // namespace fern
