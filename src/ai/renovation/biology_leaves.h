#pragma once

#include <string>

#include "ai/tree/leaves.h"

// The leaves of the decoration characters' trees: idling, strolling along the path points, turning, speaking and
// answering a double click on a furnishing.
namespace fern {

class BiologyMoveFunction;

class BiologyActionDoIdle final : public ActionBase {
  void OnEnter() override;
};

class BiologyActionDoStroll final : public ActionBase {
  void OnEnter() override;
};

class BiologyConditionIdle final : public ConditionBase {
  ResultType Condition() override;
};

class BiologyConditionStroll final : public ConditionBase {
  ResultType Condition() override;
};

// Walks to the path point of its setting, playing an animation on the way.
class BiologyActionMoveToPathPoint : public ActionBase {
 protected:
  void OnEnter() override;
  ResultType DoAction() override;

 private:
  Ptr<BiologyMoveFunction> move;
  int point = -1;
  std::string animation;
};

// Walks like the above, and says its line once a drawn delay has passed.
class BiologyActionMoveAndSpeak final : public BiologyActionMoveToPathPoint {
  void OnEnter() override;
  ResultType DoAction() override;

  bool read = false;
  float waitMin = 0;
  float waitMax = 0;
  std::string speak;
  float delay = 0;
  bool spoken = false;
};

// Turns to one of the eight directions.
class BiologyActionRotation final : public ActionBase {
  void OnEnter() override;

  int rotation = -1;
};

class BiologyActionSpeak final : public ActionBase {
  void OnEnter() override;

  std::string speak;
};

class BiologyActionSpeakHide final : public ActionBase {
  void OnEnter() override;
};

// The double click has been answered: forgets the furnishing and says so in "DoFunction".
class BiologyActionRespondArticleDoubleClick final : public ActionBase {
  void OnEnter() override;
};

}  // namespace fern
