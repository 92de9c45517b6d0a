#pragma once

#include "ai/tree/leaves.h"

namespace fern {

class BehaviorConfigNode;
class NABeThunderAdhereFunction;
class ThunderAdhereFunction;
class ThunderDragFunction;
class ThunderDropFunction;

// While the cloud is dragged: its reach is drawn under it, and it lights up over an article that could carry it.
class ThunderActionDrag final : public ActionBase {
 public:
  enum class PREVIEW_STATUS { NONE = -1, SHOW, HIDE };

 private:
  void OnEnter() override;
  ResultType DoAction() override;

  Ptr<ThunderDragFunction> function;
  PREVIEW_STATUS _preview_status = PREVIEW_STATUS::NONE;
};

// The cloud is let go: it mounts the article under it, or waits again.
class ThunderActionDrop final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  Ptr<ThunderDropFunction> function;
};

// The cloud clings, for its row's time from each entry, counting down over its head.
class ThunderActionAdhere final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;
  void OnExit() override;

  Ptr<ThunderAdhereFunction> function;
};

// Lets the article go.
class ThunderActionAdhereInterupt final : public ActionBase {
  void OnEnter() override;
};

// Holds an article's tree while a thunder cloud clings to it.
class NAActionThunderAdhere final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override { return ResultType::Running; }

  Ptr<NABeThunderAdhereFunction> function;
};

void RegisterThunderLeaves(BehaviorConfigNode& registry);

}  // namespace fern
