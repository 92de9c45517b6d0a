#pragma once

#include <string_view>

#include "base/enums.h"
#include "base/object.h"

namespace fern {

class AnimationController;
class SpineStrategy;

// The clips that every figure may have.
enum class ECharacterAnimations {
  Idle,
  Run,
  Attack,
  Gather,
  Show,
  Caught,
  Birth,
  Pollute,
  Steal,
  Cheer,
  Peacock1,
  Peacock2
};
FERN_ENUM_NAMES(ECharacterAnimations, Idle, Run, Attack, Gather, Show, Caught, Birth, Pollute, Steal, Cheer, Peacock1,
                Peacock2)

// A clip completes after each pass and ends when it is replaced. Finish stands in for whichever of the two is its last.
enum class AnimationStage { Start, End, Complete, Finish };
FERN_ENUM_NAMES(AnimationStage, Start, End, Complete, Finish)

enum class AnimationMode { Base, Circle };

// Translates between the figures' clips and their names.
class AnimationHelper {
 public:
  // Empty for a value that is no clip.
  static std::string_view NameOf(ECharacterAnimations animation);
  static bool IsLoop(ECharacterAnimations animation);

  static bool ValidAnimation(std::string_view name);
  // Idle for an unknown name.
  static ECharacterAnimations GetAnimationWithString(std::string_view name);
  static bool CompareAnimation(std::string_view name1, std::string_view name2);
  static bool CompareAnimation(ECharacterAnimations type1, std::string_view name2);
  static bool CompareAnimation(ECharacterAnimations type1, ECharacterAnimations type2) { return type1 == type2; }

  static Ptr<AnimationController> CreateAnimation(const Ptr<SpineStrategy>& spine, AnimationMode mode);
};

}  // namespace fern
