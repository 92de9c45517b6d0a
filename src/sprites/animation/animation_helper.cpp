/*
 * Holds the table of clips and answers lookups both ways: by value through an index into the
 * table, by name through a map built from it. The table's order must match ECharacterAnimations,
 * since an entry's position is its value: "gather" stands at 3 and so means Gather.
 * CreateAnimation is separate and picks the controller for a mode.
 */
#include "sprites/animation/animation_helper.h"

#include <array>
#include <unordered_map>

#include "sprites/animation/circle_animation_controller.h"

namespace fern {
namespace {

struct Clip {
  std::string_view name;
  bool loop;
};

// By value.
constexpr std::array<Clip, 12> kClips{{{"idle", true},
                                       {"run", true},
                                       {"attack", false},
                                       {"gather", true},
                                       {"show", false},
                                       {"caught", false},
                                       {"birth", false},
                                       {"pollute", true},
                                       {"steal", true},
                                       {"cheer", false},
                                       {"peacock1", false},
                                       {"peacock2", false}}};

// Built once, on first use. The keys are views of string literals, so they stay valid for the
// whole run.
const std::unordered_map<std::string_view, ECharacterAnimations>& ConverseAnimations() {
  static const auto converseAnimations = [] {
    std::unordered_map<std::string_view, ECharacterAnimations> byName;
    for (size_t i = 0; i < kClips.size(); ++i) byName.emplace(kClips[i].name, static_cast<ECharacterAnimations>(i));
    return byName;
  }();
  return converseAnimations;
}

const Clip* Find(ECharacterAnimations animation) {
  // A negative value turns into a huge index, so the one upper bound rejects it as well as 12 and
  // above.
  const auto index = static_cast<size_t>(animation);
  return index < kClips.size() ? &kClips[index] : nullptr;
}

}  // namespace

std::string_view AnimationHelper::NameOf(ECharacterAnimations animation) {
  const Clip* clip = Find(animation);
  return clip ? clip->name : std::string_view();
}

bool AnimationHelper::IsLoop(ECharacterAnimations animation) {
  const Clip* clip = Find(animation);
  return clip && clip->loop;
}

bool AnimationHelper::ValidAnimation(std::string_view name) { return ConverseAnimations().contains(name); }

// Idle is also a real answer, so a caller that must tell it from an unknown name asks
// ValidAnimation first.
ECharacterAnimations AnimationHelper::GetAnimationWithString(std::string_view name) {
  const auto found = ConverseAnimations().find(name);
  return found == ConverseAnimations().end() ? ECharacterAnimations::Idle : found->second;
}

bool AnimationHelper::CompareAnimation(std::string_view name1, std::string_view name2) {
  // Both names must be known, or two different unknown ones would both translate to Idle and count
  // as equal.
  return ValidAnimation(name1) && ValidAnimation(name2) &&
         GetAnimationWithString(name1) == GetAnimationWithString(name2);
}

bool AnimationHelper::CompareAnimation(ECharacterAnimations type1, std::string_view name2) {
  return ValidAnimation(name2) && GetAnimationWithString(name2) == type1;
}

Ptr<AnimationController> AnimationHelper::CreateAnimation(const Ptr<SpineStrategy>& spine, AnimationMode mode) {
  switch (mode) {
    case AnimationMode::Circle: return Make<CircleAnimationController>(spine);
    case AnimationMode::Base: return Make<BaseAnimationController>(spine);
    // A value outside the two modes yields an empty pointer.
    default: return nullptr;
  }
}

}  // namespace fern
