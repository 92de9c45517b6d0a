#pragma once

#include <set>
#include <string>

#include "ai/functions/ai_function.h"
#include "ai/tree/leaves.h"

// The abilities of the decoration scene's furnishings (a bounce on a tap, a change of look on a long press) and the
// leaves of the scene's trees: timed animations and waits, and the conditions on taps, the schedule and the tasks.
namespace fern {

class AbstractRenovationSprite;
class BehaviorConfigNode;
class ConfigAIFunction;
class RenovationArticleSprite;
enum class ECharacterAnimations;

// Bounces a furnishing that is tapped.
class RenovationClickYoyoFunction : public IAIFunction {
 public:
  RenovationClickYoyoFunction();
  void Init(ISprite& sprite) override;
  void ClickYoyo() const;

 private:
  RenovationArticleSprite* article = nullptr;
  std::vector<ECharacterAnimations> animations;
};

// Opens the avatar chooser for a furnishing that is long-pressed, where the stage lets its look change.
class RenovationLongPressSkinFunction : public IAIFunction {
 public:
  void Init(ISprite& sprite) override;
  bool CanChangeSkin() const;
  void PlayEffectAndAudio() const;
  void CallSkin() const;

 private:
  RenovationArticleSprite* article = nullptr;
};

class RenovationActionClickYoyo final : public ActionBase {
  void OnEnter() override;
};

class RenovationActionLongPressSkin final : public ActionBase {
  void OnEnter() override;
  float delayTime = 0;
};

// Plays an animation by name, and runs for its time.
class AbRenovationActionAnimation final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  std::string animation;
  float remaining = -1;
  float duration = -1;
};

// Waits a time drawn between its two settings.
class AbRenovationActionRandomWaitTime final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  float minimum = -1;
  float maximum = -1;
  float remaining = 0;
};

class AbRenovationConditionClick final : public ConditionBase {
  ResultType Condition() override;
  bool Quiet() const override { return true; }
};

class AbRenovationConditionDoubleClick final : public ConditionBase {
  ResultType Condition() override;
  bool Quiet() const override { return true; }
};

class AbRenovationConditionLongPress final : public ConditionBase {
  ResultType Condition() override;
  bool Quiet() const override { return true; }
};

// A furnishing has been double-tapped, and a character heard of it.
class AbRenovationConditionArticleDoubleClick final : public ConditionBase {
  ResultType Condition() override;
};

// The design schedule's stage lies between the two settings.
class AbRenovationConditionSchedule final : public ConditionBase {
  void OnEnter() override;
  ResultType Condition() override;

  int minimum = -1;
  int maximum = -1;
};

// Every design-task group of the setting is complete.
class AbRenovationConditionTask final : public ConditionBase {
  void OnEnter() override;
  ResultType Condition() override;

  std::set<int> groups;
};

void RegisterRenovationArticleLeaves(BehaviorConfigNode& registry);
void RegisterRenovationArticleFunctions(ConfigAIFunction& registry);

}  // namespace fern
