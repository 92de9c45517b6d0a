#pragma once

#include "ai/tree/leaves.h"

// The leaves through which an article's tree drives its timed work: building, growing, felling and collecting.
namespace fern {

class BehaviorConfigNode;
class NADragonRoomFunction;
class NormalArticle;

// Gives one function its FirstEnter, the first time that the tree comes here; the function is named by the setting
// FirstEnterFunction. Always succeeds.
class NAActionFirstEnterFunction final : public ActionBase {
 public:
  void OnEnter() override;

  // The setting, or -1.
  int64_t GetFunctionType() const;

 private:
  // Once it has told its function, it only succeeds.
  bool Quiet() const override { return true; }

  bool isFirstTime = true;
};

// Holds a dragon room's tree until the room has taken back its saved sleepers.
class NAActionWaitArchive final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  NormalArticle* _normalArticle = nullptr;
  Ptr<NADragonRoomFunction> function;
};

// One step of a building site that creatures work on.
class NAActionBuild final : public ActionBase {
  ResultType DoAction() override;
};

// One step of a building plot that the player starts from its panel.
class NAActionBuildNoBind final : public ActionBase {
  ResultType DoAction() override;
};

// A crop: ripening, then waiting to be reaped; succeeds once no harvest is left.
class NAActionCrop final : public ActionBase {
  ResultType DoAction() override;
};

// Felling: succeeds once no step is left.
class NAActionLop final : public ActionBase {
  ResultType DoAction() override;
};

// Collecting by creatures, the recovery after a batch, and the drop owed at death.
class NAActionCollectDrop final : public ActionBase {
  ResultType DoAction() override;
};
class NAActionCollectRecover final : public ActionBase {
  ResultType DoAction() override;
};
class NAActionCollectDeadDrop final : public ActionBase {
  ResultType DoAction() override;
};

void RegisterWorkLeaves(BehaviorConfigNode& registry);

}  // namespace fern
