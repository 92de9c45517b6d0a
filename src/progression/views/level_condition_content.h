#pragma once

#include "ui/core/ui_element.h"

namespace fern {

// A level's win condition as a card: what to make or own, its name, how far the run in progress has come against
// the number needed, and the condition's title and description.
class LevelConditionContent : public UIElement {
 public:
  void Init(const Ref<Node>& card) { root = card; }
  void SetData(int levelId) const;
};

}  // namespace fern
