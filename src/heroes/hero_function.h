#pragma once

#include "base/object.h"

namespace fern {

class CharacterSprite;

// What a hero has beyond any other creature.
class HeroFunction : public Object {
 public:
  explicit HeroFunction(CharacterSprite& hero);

  // Whether its work costs no stamina for now.
  bool IsUnLimitUp() const;
  // Each frame that the hero is alive.
  void Update(float dt);
};

}  // namespace fern
