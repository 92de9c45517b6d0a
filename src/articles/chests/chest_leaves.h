#pragma once

#include <cstdint>

#include "ai/tree/leaves.h"
#include "base/routine.h"

namespace fern {

class BehaviorConfigNode;
class NANewTreasureFunction;
class NormalArticle;

// Chests. Asks the player to pay for a locked chest.
class NAActionTreasureUnLock final : public ActionBase {
  ResultType DoAction() override;
};

// Opens an unlocked chest: what it holds falls when it ends.
class NAActionTreasureDrop final : public ActionBase {
  ResultType DoAction() override;
};

// Opens a treasure box, or first shows what it may hold.
class NAActionNewTreasure final : public ActionBase {
 public:
  void OpenCallBack(int spriteId, int dropId);

 private:
  void OnEnter() override;
  ResultType DoAction() override;

  Ptr<NANewTreasureFunction> function;
};

// Shows over an opened box what comes out next, and gives it on a tap.
class NAActionNewTreasureDropHud final : public ActionBase {
 public:
  void Hud();
  void ClickCallBack();

 private:
  void OnEnter() override;
  ResultType DoAction() override;
  Routine CD(Ref<NormalArticle> article);

  Ptr<NANewTreasureFunction> _function;
};

// Lets the player choose one of three articles.
class NAAction3Choose1 final : public ActionBase {
  void OnEnter() override;
};

// Whether anything rides on the article or is held in it.
class NAConditionAttached final : public ConditionBase {
  ResultType Condition() override;
};

// A tap shakes off the last article attached to the body and the last held inside.
class NAActionClickAttachedDrop final : public ActionBase {
 public:
  void Drop(int articleId, int64_t sourceType);
  // The extra of an article that came with time: the carrier's whole-time drop.
  void Drop(int64_t sourceType);
  void BI(int articleId);

 private:
  ResultType DoAction() override;
  bool DropBodyArticle(NormalArticle& carrier) { return DropAttached(carrier, false); }
  bool DropInnerArticle(NormalArticle& carrier) { return DropAttached(carrier, true); }
  // Shakes off the last record of the body's lists, or of the inner ones.
  bool DropAttached(NormalArticle& carrier, bool inner);

  NormalArticle* _normalArticle = nullptr;
  bool dropInner = false;  // the record being dropped is held inside
};

void RegisterChestLeaves(BehaviorConfigNode& registry);

}  // namespace fern
