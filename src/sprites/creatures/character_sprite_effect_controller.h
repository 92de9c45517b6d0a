#pragma once

#include <utility>
#include <vector>

#include "base/object.h"

namespace fern {

class CharacterSprite;
class EffectEntity;
enum class ECharacterAnimations;

// The effects that show only during one of a creature's animations: the trail of a hero's skin.
class CharacterSpriteEffectController {
 public:
  void Init(const CharacterSprite& owner);
  void Clear();
  void PlayEffectWithAnimation(ECharacterAnimations animation) const;

 private:
  std::vector<std::pair<ECharacterAnimations, Ptr<EffectEntity>>> effectEntities;
};

}  // namespace fern
