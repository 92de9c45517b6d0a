#pragma once

#include "base/event.h"
#include "base/geometry.h"
#include "core/bus/subscriptions.h"
#include "core/states/game_input.h"

namespace fern {

class CameraController;
class ChooseTargetInfo;
class ChooseTargetState;
class GuideLimit;
class PossessTargetState;
class ReleaseTargetState;
class VacancyState;
template <class T, class Content>
class StateMachine;

// Decides which sprite the player holds on the open map, and what each gesture does with it or with the camera. A press
// only proposes a sprite; the next tick takes it up.
class ChooseTarget : public Object, public IGameInput {
 public:
  static constexpr int VACANCY_STATE = 1;
  static constexpr int POSSESS_STATE = 2;
  static constexpr int RELEASE_STATE = 3;

  // The cell, the world point, the screen point and the sprite's id.
  using DragListener = Action<Cell, Vec3, Vec2, int>;
  // The cell under the finger, the last allowed cell, the sprite's position and its id.
  using DropListener = Action<Cell, Cell, Vec3, int>;
  // The cell, the world point and the sprite's id.
  using MoveListener = Action<Cell, Vec3, int>;
  // The cell, and what was hit there, or null.
  using TouchListener = Action<Cell, platform::Node*>;

  explicit ChooseTarget(const Ptr<CameraController>& camera);
  ~ChooseTarget() override;

  void Update();
  void Release();

  void OnGestureBeginPinch(float distance) override;
  void OnGesturePinch(float distance) override;
  void OnGestureEndPinch(float distance) override;
  void OnGestureClick(platform::Node* touched, Vec2 position) override;
  void OnGestureDoubleClick(platform::Node* touched, Vec2 position) override;
  void OnGestureDrag(platform::Node* touched, Vec2 position, Vec2 delta) override;
  void OnGestureDragEnd(platform::Node* touched, Vec2 position) override;
  void OnGestureDown(platform::Node* touched, Vec2 position) override;
  void OnGestureUp(platform::Node* touched, Vec2 position) override;
  void OnGestureLongPress(platform::Node* touched, Vec2 position) override;

  // A sprite is taken up, and let go. The second also comes for a sprite that has gone.
  void AddChooseSpriteListener(const Action<int>& listener) { onChooseSprite.Add(listener); }
  void RemoveChooseSpriteListener(const Action<int>& listener) { onChooseSprite.Remove(listener); }
  void AddChooseSpriteReleaseListener(const Action<int>& listener) { onChooseSpriteRelease.Add(listener); }
  void RemoveChooseSpriteReleaseListener(const Action<int>& listener) { onChooseSpriteRelease.Remove(listener); }

  // A drag reaches a new place where the sprite may be; any step of a drag; the drop.
  void AddChooseDragMoveListener(const DragListener& listener) { onChooseDragMove.Add(listener); }
  void RemoveChooseDragMoveListener(const DragListener& listener) { onChooseDragMove.Remove(listener); }
  void AddChoosePersistentMoveListener(const DragListener& listener) { onChoosePersistentDragMove.Add(listener); }
  void RemoveChoosePersistentMoveListener(const DragListener& listener) { onChoosePersistentDragMove.Remove(listener); }
  void AddChooseDragEndListener(const DropListener& listener) { onChooseDragEnd.Add(listener); }
  void RemoveChooseDragEndListener(const DropListener& listener) { onChooseDragEnd.Remove(listener); }

  // A tap sends the held sprite somewhere; any tap on the map.
  void AddChooseSpriteMoveToPosListener(const MoveListener& listener) { onChooseMoveToPos.Add(listener); }
  void RemoveChooseSpriteMoveToPosListener(const MoveListener& listener) { onChooseMoveToPos.Remove(listener); }
  void AddTouchedMapCellListener(const TouchListener& listener) { onTouchedMapCell.Add(listener); }
  void RemoveTouchedMapCellListener(const TouchListener& listener) { onTouchedMapCell.Remove(listener); }

 private:
  friend class PossessTargetState;
  friend class ReleaseTargetState;

  // Null before the first tick.
  ChooseTargetState* CurrentState() const;
  bool Admits(platform::Node* touched, Vec2 position) const;
  void OnTryReleaseTarget();

  Ptr<ChooseTargetInfo> info;
  Ptr<StateMachine<ChooseTarget, Ptr<ChooseTargetInfo>>> stateMachine;
  Ptr<VacancyState> vacancyState;
  Ptr<PossessTargetState> possessState;
  Ptr<ReleaseTargetState> releaseState;
  Ptr<GuideLimit> guideLimit;
  Subscriptions subscriptions;

  Event<void(int)> onChooseSprite;
  Event<void(int)> onChooseSpriteRelease;
  Event<void(Cell, Vec3, Vec2, int)> onChooseDragMove;
  Event<void(Cell, Vec3, Vec2, int)> onChoosePersistentDragMove;
  Event<void(Cell, Cell, Vec3, int)> onChooseDragEnd;
  Event<void(Cell, Vec3, int)> onChooseMoveToPos;
  Event<void(Cell, platform::Node*)> onTouchedMapCell;
};

}  // namespace fern
