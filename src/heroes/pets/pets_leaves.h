#pragma once

#include "ai/tree/leaves.h"

namespace fern {

class BehaviorConfigNode;
class ConfigAIFunction;
class NormalArticle;

// A tap on an article that may go into the backpack: while the backpack is open, a small store button shows over it;
// pressing it stores the article and takes it off the map, or offers more seats when the backpack is full.
class NAActionPetsBackPackClick final : public ActionBase {
 public:
  void SaveToBackpack();

 protected:
  void OnEnter() override;
  ResultType DoAction() override;

 private:
  NormalArticle* _normalArticle = nullptr;
  int _spriteId = -1;
};

// Passes while the article is a pet whose food icon shows: a tap on it now feeds it.
class NAConditionFeedShowing final : public ConditionBase {
 protected:
  ResultType Condition() override;
};

void RegisterPetsLeaves(BehaviorConfigNode& registry);
void RegisterPetsAIFunctions(ConfigAIFunction& registry);

}  // namespace fern
