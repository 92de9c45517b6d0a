#pragma once

#include <memory>
#include <string>

#include "tutorial/trigger.h"

namespace fern {

class TableRow;

// The base of every test that a trigger row makes.
class TutorialCondition {
 public:
  virtual ~TutorialCondition() = default;
};

// Tests the kind and the two numbers of a trigger message against a row's Param1 and Param2. One subclass per kind.
class TriggerCondition : public TutorialCondition {
 public:
  TriggerCondition(std::string id, TutorialTriggerKind trigger) : ID(std::move(id)), Trigger(trigger) {}

  virtual bool CheckCondition(TutorialTriggerKind trigger, int param1, int param2) const;

  std::string ID;
  TutorialTriggerKind Trigger;

 protected:
  // What a kind adds to the test of the kind itself.
  virtual bool Passes(int /*param1*/, int /*param2*/) const { return false; }
};

// Which screens and which level a row may fire on.
class SceneCondition : public TutorialCondition {
 public:
  SceneCondition(int levelId, int scene) : LevelId(levelId), TriggerScene(scene) {}
  bool CheckCondition(fern::TriggerScene scene, int levelId) const;

  int LevelId;
  int TriggerScene;  // the sum of the scene flags
};

// How many completions a row allows; a negative count allows any number.
class CountCondition : public TutorialCondition {
 public:
  explicit CountCondition(int count) : Count(count) {}
  bool CheckCondition(int count) const { return Count < 0 || count < Count; }

  int Count;
};

// The kind condition of a row's Trigger value, or null for a value that names no kind.
std::unique_ptr<TriggerCondition> MakeTriggerCondition(const std::string& id, int trigger, int param1, int param2);

}  // namespace fern
