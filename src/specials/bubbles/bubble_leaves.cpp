/*
 * Carries out the steps of a bubble's behaviour tree: popping, showing a super bubble, moving it
 * and floating it away. OnEnter fetches the bubble and its click function, and the super leaves
 * that need room also start a cell search there. The search's callback stores its answer in
 * cellResult and coordinate, and DoAction later turns that into the leaf's result. The leaves
 * share no state but the bubble itself and two tree parameters, BubbleSuperBirth and
 * BubbleSuperEntryLevelMove, which they clear once the step is over.
 */
#include "specials/bubbles/bubble_leaves.h"

#include "ai/functions/function_steps.h"
#include "ai/tree/behavior_config_node.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "core/game_constants.h"
#include "level/messages.h"
#include "map/global_grid.h"
#include "platform/app/clock.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "specials/bubbles/bubble_article.h"
#include "specials/bubbles/bubble_click_function.h"
#include "specials/bubbles/messages.h"
#include "sprites/data/bubble_sprite_data.h"

namespace fern {
namespace {

using namespace GameConstants;

bool Popped(const BubbleArticle& bubble) { return bubble.BubbleData()->IsDroped; }

const BubbleItemData* FirstItem(const BubbleArticle& bubble) {
  const Ptr<BubbleSpriteData> record = bubble.BubbleData();
  // Null stands for a bubble that holds nothing, since front() on an empty list is undefined.
  return record->ItemDataList.empty() ? nullptr : record->ItemDataList.front().Get();
}

void MoveTo(BubbleArticle& bubble, Cell cell) {
  bubble.LogicPosition().position.SetData(GlobalGrid::ConvertCellToWorld(cell));
}

}  // namespace

void BubbleLeaf::OnEnter() {
  bubbleArticle = &Require(dynamic_cast<BubbleArticle*>(GetOwner()));
  function = bubbleArticle->GetFunction<BubbleClickFunction>(BUBBLE_FUNCTION_CLICK);
  Require(function.Get());
}

ResultType BubbleActionClick::DoAction() {
  if (Popped(*bubbleArticle)) return ResultType::Fail;
  // Listeners are told first, while the bubble has neither let go of its goods nor opened.
  Notify(MSG_BUBBLE_CLICKED, bubbleArticle->SpriteID());
  function->Drop();
  bubbleArticle->Open();
  return ResultType::Success;
}

void BubbleConditionClickDrop::OnEnter() {
  bubbleArticle = OwnerAs<BubbleArticle>();
  function = FunctionOf<BubbleClickFunction>(bubbleArticle, BUBBLE_FUNCTION_CLICK);
}

ResultType BubbleConditionClickDrop::Condition() {
  // A missing owner or function fails the condition here, where the leaves built on BubbleLeaf
  // require both.
  if (!bubbleArticle || !function) return ResultType::Fail;
  return SuccessIf(function->FindCell());
}

void BubbleActionSuperBirth::OnEnter() {
  BubbleLeaf::OnEnter();
  // Cleared on entry, so that an answer from an earlier run cannot pass for this one.
  cellResult = false;
  function->SearchEmptyCell(FirstItem(*bubbleArticle), Action<bool, Cell>::Unowned([this](bool found, Cell cell) {
                              cellResult = found;
                              coordinate = cell;
                              // An answer that comes during the search moves the bubble before its
                              // position goes to the camera below.
                              if (found) MoveTo(*bubbleArticle, cell);
                            }));
  Notify(MSG_CAMERA_FOCUS_POSITION, bubbleArticle->Position(), true, false);
  bubbleArticle->Show();
  bubbleArticle->DisplayAllChild();
}

ResultType BubbleActionSuperBirth::DoAction() {
  if (Popped(*bubbleArticle)) return ResultType::Fail;
  return SuccessIf(cellResult);
}

void BubbleActionSuperBirth::OnExit() {
  // The flags are cleared here after a failed search. When a cell was found they stay set, and
  // BubbleActionSuperDrop clears both when it acts.
  if (cellResult || !bubbleArticle) return;
  Tree().UpdateParameter(BTConstant::BubbleSuperBirth, false);
  Tree().UpdateParameter(BTConstant::BubbleSuperEntryLevelMove, false);
}

void BubbleActionSuperDrop::OnEnter() {
  BubbleLeaf::OnEnter();
  cellResult = false;
  const BubbleItemData* item = FirstItem(*bubbleArticle);
  // An empty bubble starts no search; cellResult stays false and DoAction fails.
  if (!item) return;
  function->SearchEmptyCell(item, Action<bool, Cell>::Unowned([this](bool found, Cell cell) {
                              cellResult = found;
                              coordinate = cell;
                            }));
}

ResultType BubbleActionSuperDrop::DoAction() {
  // Both flags go down before the checks, so a drop that fails clears them too.
  Tree().UpdateParameter(BTConstant::BubbleSuperBirth, false);
  Tree().UpdateParameter(BTConstant::BubbleSuperEntryLevelMove, false);
  if (!cellResult || Popped(*bubbleArticle)) return ResultType::Fail;
  function->Drop();
  bubbleArticle->Open();
  bubbleArticle->RemoveAllChild();
  return ResultType::Success;
}

void BubbleActionSuperDropDead::OnEnter() {
  BubbleLeaf::OnEnter();
  position = bubbleArticle->Position();
}

ResultType BubbleActionSuperDropDead::DoAction() {
  // Scaling by the frame's time keeps the speed independent of the frame rate: at speed 2, a frame
  // of 0.05 seconds lifts the bubble 0.1 units.
  position += moveDir * speed * platform::Clock::DeltaTime();
  bubbleArticle->LogicPosition().position.SetData(position);
  const Ref<platform::Camera> camera = platform::Camera::Main();
  // Without a camera there is no screen to leave.
  if (!camera) return ResultType::Success;
  // The bubble's position is tested, not its whole picture: on a screen 1080 high, y = 1079 keeps
  // the leaf running and y = 1080 ends it.
  return camera->WorldToScreenPoint(position).y < platform::Screen::Height() ? ResultType::Running
                                                                             : ResultType::Success;
}

void BubbleActionSuperEntryLevelMove::OnEnter() {
  BubbleLeaf::OnEnter();
  cellResult = false;
  const BubbleItemData* item = FirstItem(*bubbleArticle);
  if (!item) return;
  function->SearchEmptyCell(item, Action<bool, Cell>::Unowned([this](bool found, Cell cell) {
                              cellResult = found;
                              coordinate = cell;
                              if (!found) Tree().UpdateParameter(BTConstant::BubbleSuperEntryLevelMove, false);
                            }));
}

ResultType BubbleActionSuperEntryLevelMove::DoAction() {
  if (!cellResult) return ResultType::Fail;
  // The move waits until the leaf acts, whereas BubbleActionSuperBirth moves the bubble inside the
  // callback.
  MoveTo(*bubbleArticle, coordinate);
  return ResultType::Success;
}

// Runs on success and failure alike, so the move is not asked for again until the flag is set
// anew.
void BubbleActionSuperEntryLevelMove::OnExit() { Tree().UpdateParameter(BTConstant::BubbleSuperEntryLevelMove, false); }

void RegisterBubbleLeaves(BehaviorConfigNode& registry) {
  registry.Config<BubbleActionClick, BubbleConditionClickDrop, BubbleActionSuperBirth, BubbleActionSuperDrop,
                  BubbleActionSuperDropDead, BubbleActionSuperEntryLevelMove>();
}

}  // namespace fern
