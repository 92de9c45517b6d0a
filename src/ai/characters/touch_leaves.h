#pragma once

#include "ai/tree/leaves.h"

// The leaves that answer the player's hand: a tap, a drag, a drop, and standing still for a guide.
namespace fern {

class CharacterSprite;

// Stops what it was doing, idles for the click cool-down and says something.
class CSActionClick final : public ActionBase {
  ResultType DoAction() override;
};

// While it is carried: stops its work, and tells the map what it would do on the article beneath it.
class CSActionDrag final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  CharacterSprite* _characterSprite = nullptr;
};

// Set down: takes up the work on the article beneath it.
class CSActionDrop final : public ActionBase {
  ResultType DoAction() override;
};

// Stands still while a guide needs it.
class CSActionGuide final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override { return ResultType::Running; }
};

}  // namespace fern
