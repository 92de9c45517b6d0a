#pragma once

#include <string>

#include "core/singleton.h"
#include "tutorial/trigger.h"

namespace fern {

// The guide engine: it starts a tutorial when its trigger comes, and walks its steps.
class Tutorial : public SingletonObject<Tutorial> {
 public:
  using Trigger = TutorialTriggerKind;

  bool InTutorial() const;
  // The id of the trigger whose guide runs; empty when none does.
  std::string CurrentTriggerId() const;
  // Whether its veil lies over the map, with only what the player is to touch above it.
  bool InOperScene() const;
  void OnHeroicInstanceLevelChanged(int lastLevel, int curLevel);
  void Init();
  void ToTutorialScene(TriggerScene scene, int levelId);
  void ChangeUser() override;
};

}  // namespace fern
