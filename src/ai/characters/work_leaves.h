#pragma once

#include "ai/functions/ai_function_roles.h"
#include "ai/tree/leaves.h"
#include "base/geometry.h"

// The leaves that hold a creature at its work once it has arrived: building, gathering, and carrying the yield away.
namespace fern {

class CharacterSprite;
class CSTransportFunction;

// Works at the site until it reports the end; fails only when the work was broken off.
class CSActionBuild final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  CharacterSprite* _characterSprite = nullptr;
};

// Gathers until the article reports the end, then turns to carrying what it gave.
class CSActionCollect final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  CharacterSprite* _characterSprite = nullptr;
  Ptr<IAIFunctionCSCollect> function;
};

// Looks for a place for the load, at most every two seconds.
class CSActionTransportFindCell final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  void FindCell();
  void FindCallBack(bool found, Cell cell);

  CharacterSprite* _characterSprite = nullptr;
  Ptr<IAIFunction> iAIFunction;
  Ptr<CSTransportFunction> function;
  float _nextFindTime = 0;
};

// Stands with its load, complaining, while there is no room for it.
class CSActionTransportWaitting final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override { return ResultType::Running; }

  CharacterSprite* _characterSprite = nullptr;
  Ptr<CSTransportFunction> function;
};

// Puts the load down where the creature has walked to.
class CSActionTransport final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  CharacterSprite* _characterSprite = nullptr;
  Ptr<CSTransportFunction> function;
};

}  // namespace fern
