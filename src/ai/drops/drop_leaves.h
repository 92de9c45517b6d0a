#pragma once

#include <string>

#include "ai/tree/leaves.h"
#include "merge/drops/drop_entity_data.h"

namespace fern {

class BehaviorConfigNode;
class IAIDropCellCheck;
class SpriteClickDropFunction;
class SpriteSurvialDropFunction;
class SpriteTimeDropFunction;

// Tapping.
class SpriteActionClickClear final : public ActionBase {
  void OnEnter() override;
};

// Plays the article's tap effect.
class SpriteActionClickEnable final : public ActionBase {
  ResultType DoAction() override;
};

// Shows what a tap would give and waits for the player to confirm, or confirms at once.
class SpriteActionClickPrepare final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  Ptr<SpriteClickDropFunction> function;
  DropEntityData entityData{0, 0, Cell(0), 0, 0};
};

// Uses a tap. Fails when nothing was hit.
class SpriteActionClickDrop final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  Ptr<SpriteClickDropFunction> function;
};

// Owes the drops that a used-up article leaves when it dies.
class SpriteActionClickDropDead final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  Ptr<SpriteClickDropFunction> function;
};

// Fails, with a tip for the player, while a tap would give a currency that is full.
class SpriteConditionEnableClickDrop final : public ConditionBase {
  void OnEnter() override;
  ResultType Condition() override;

  IAIDropCellCheck* function = nullptr;
  int64_t dropType = -1;
};

// Says the tree's tip over the sprite.
class SpriteActionUnableClickDropNotify final : public ActionBase {
  ResultType DoAction() override;
};

// Keeps the tip that the node gives; the tree's own tip stays as it is.
class SpriteActionTipsNotify final : public ActionBase {
  void OnEnter() override;

  std::string msg;
};

// Timed drops.
class SpriteActionTimeDrop final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  Ptr<SpriteTimeDropFunction> function;
};

// Fills the article's body and inside once.
class SpriteActionTimeDropFull final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  Ptr<SpriteTimeDropFunction> function;
};

// Rolls what an article leaves when its time is up, and owes it to its death.
class SpriteActionSurvialDrop final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  Ptr<SpriteSurvialDropFunction> function;
};

// Fails, with a tip, when a due drop of the function in "DropFunctionType" would find no room; the function hears it.
class SpriteConditionDropCellCheck final : public ConditionBase {
  void OnEnter() override;
  ResultType Condition() override;

  IAIDropCellCheck* function = nullptr;
  int64_t dropType = -1;
};

// A bubble that would open onto a full map stays shut, and says so.
class BubbleActionNoCellNotify final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;
};

// The end of a life.
class SpriteActionDead final : public ActionBase {
  ResultType DoAction() override;
};

// Asks the tree to end the sprite's life.
class SpriteRegisterDead final : public ActionBase {
  void OnEnter() override;
};

void RegisterDropLeaves(BehaviorConfigNode& registry);

}  // namespace fern
