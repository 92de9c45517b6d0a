#include "map/input/choose_target_states.h"

#include <cmath>
#include <optional>

#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "hud/core/hud_base.h"
#include "hud/core/hud_component.h"
#include "map/camera/camera_controller.h"
#include "map/global_grid.h"
#include "map/input/choose_target.h"
#include "map/map_transfer.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/normal_article.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/input/hit_test.h"
#include "platform/scene/node.h"
#include "platform/skeleton/skeleton_renderer.h"
#include "sprites/article_sprite.h"
#include "sprites/base_sprite.h"
#include "sprites/graphics/sprite_graphic.h"
#include "sprites/sprite_proxy.h"
#include "tutorial/tutorial.h"

namespace fern {

using Link = Transition<ChooseTarget, Ptr<ChooseTargetInfo>>;

namespace {

// A customer's order mark is its speech bubble: what is let go over it is handed to the customer beneath, not laid on
// the cell that the bubble happens to cover. The cell of that customer, when the finger is over such a mark.
std::optional<Cell> CustomerUnderMark(Vec2 screenPosition) {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  if (!sprites) return std::nullopt;
  for (const platform::Hit& hit : platform::HitTestAll(screenPosition)) {
    if (!hit.node || hit.node->Tag() != "HUD") continue;
    const Ref<HUDComponent> widget = hit.node->GetComponentInParent<HUDComponent>();
    const Ref<HUDBase> hud = widget ? widget->HudView() : nullptr;
    if (!hud || hud->Kind() != HUDType::IconMark_Heroic || !hud->IsShowing()) continue;
    const Ptr<NormalArticle> customer = sprites->GetSprite<NormalArticle>(hud->spriteId);
    if (customer && customer->HasFunction(GameConstants::ARTICLE_FUNCTION_SPINE_ORDER)) return customer->Coordinate();
  }
  return std::nullopt;
}

// Whether the article's picture, where it stands at rest on its cell, holds a point of the world. A figure that moves
// (a customer) is asked where it shows; a still picture is narrowed as the touch boxes are.
bool PictureHolds(const NormalArticle& article, Vec2 point) {
  constexpr float kTouchWidth = 0.8f;
  const Ref<platform::Node> node = article.Graphic()->GetSceneObject();
  if (!node) return false;
  const Vec3 aside = node->Position() - GlobalGrid::ConvertCellToWorld(article.Coordinate());
  if (const Ref<platform::SkeletonRenderer> figure = node->GetComponentInChildren<platform::SkeletonRenderer>();
      figure && figure->IsActiveAndEnabled()) {
    return figure->ShowsAt(point + Vec2(aside));
  }
  const Ref<platform::SpriteRenderer> picture = node->GetComponentInChildren<platform::SpriteRenderer>();
  if (!picture) return false;
  Rect drawn = picture->Bounds();
  drawn.x -= aside.x;
  drawn.y -= aside.y;
  const float halfWidth = drawn.width * kTouchWidth / 2;
  return std::abs(point.x - drawn.Center().x) <= halfWidth && point.y >= drawn.y && point.y <= drawn.Max().y;
}

// The article whose picture the player sees at a point of the world, the held one aside. A picture rises above its
// cell, over the cells behind it, so those looked at are the point's own cell and those in front of it, up to two rows
// away; of those whose picture holds the point, the frontmost. Drawn pictures are asked rather than touch boxes, which
// a merge's preview turns off, each where it stands at rest on its cell: one that steps aside from the dragged article
// over it is still the one that the player aimed at, and a customer's head over the ground behind it is the customer.
Ptr<NormalArticle> PictureAt(const TreasureProxy& occupancy, const ArticleSprite& held, Cell ground, Vec2 point) {
  Ptr<NormalArticle> front;
  for (int dx = -2; dx <= 0; ++dx) {
    for (int dy = -2; dy <= 0; ++dy) {
      const Ptr<NormalArticle> article = occupancy.GetNormalArticle(ground + Cell(dx, dy));
      if (!article || article.Get() == &held || !article->Graphic() || !PictureHolds(*article, point)) continue;
      if (!front || article->Position().y < front->Position().y) front = article;
    }
  }
  return front;
}

// A finger that the player sees on an article may be over the ground of a cell behind it. The dragged article is aimed
// at what the player sees: at the screen point of the middle of that article's cell, where the merge with it is
// searched and confirmed, or where a drop that makes none finds it taken. Where no picture is under the finger, at the
// finger.
Vec2 AimOf(const BaseSprite& held, Vec2 screen, const CameraController& camera) {
  const auto* dragged = dynamic_cast<const ArticleSprite*>(&held);
  const Ptr<TreasureProxy>& occupancy = GameServer::GetInstance().treasureProxy;
  if (!dragged || !occupancy) return screen;
  const Vec3 world = MapTransfer::ConvertScreenToWorld(screen);
  const Cell ground = MapTransfer::ConvertWorldToCell(world);
  const Ptr<NormalArticle> seen = PictureAt(*occupancy, *dragged, ground, Vec2(world));
  if (!seen || seen->Coordinate() == ground) return screen;
  return Vec2(camera.GetScreenPosition(seen->Coordinate()));
}

}  // namespace

ChooseTargetInfo::ChooseTargetInfo() {
  for (Slot* slot : {&target, &current}) {
    slot->AddEnableConListener({this, &ChooseTargetInfo::EnableCondition});
    slot->AddKeyValueListener({this, &ChooseTargetInfo::GetIdentity});
  }
}

void ChooseTargetInfo::Release() {
  for (Slot* slot : {&target, &current}) {
    slot->RemoveEnableConListener({this, &ChooseTargetInfo::EnableCondition});
    slot->RemoveKeyValueListener({this, &ChooseTargetInfo::GetIdentity});
  }
}

int ChooseTargetInfo::GetIdentity(const Ptr<BaseSprite>& sprite) const { return sprite->SpriteID(); }

ChooseTargetState::ChooseTargetState(int id, ChooseTarget& picking, const Ptr<CameraController>& camera)
    : State(id), owner(picking), cameraCrl(camera) {}

void ChooseTargetState::Entry(ChooseTarget& obj, const Ptr<ChooseTargetInfo>& content) {
  targetInfo = content;
  State::Entry(obj, content);
}

void ChooseTargetState::OnGestureBeginPinch(float distance) {
  if (!InOperScene()) cameraCrl->BeginPinch(distance);
}

void ChooseTargetState::OnGesturePinch(float distance) { cameraCrl->Pinch(distance); }

void ChooseTargetState::OnGestureEndPinch(float) {
  if (!InOperScene()) cameraCrl->EndPinch();
}

bool ChooseTargetState::TargetValid(const ChooseTargetInfo::Slot& slot) {
  if (!slot.Enable()) return false;
  const Ptr<BaseSprite> sprite = SpriteOf(slot.Value());
  return sprite && sprite->CanProssess();
}

bool ChooseTargetState::TargetLive(const ChooseTargetInfo::Slot& slot) {
  if (!slot.Enable()) return false;
  const Ptr<BaseSprite> sprite = SpriteOf(slot.Value());
  return sprite && sprite->GetStateID() == SpriteStateConstants::StateID_Living;
}

void ChooseTargetState::TargetUpdate(ChooseTargetInfo::Slot& slot) { slot.SetValue(SpriteOf(slot.Value())); }

Ptr<BaseSprite> ChooseTargetState::SpriteOf(int spriteId) {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  return sprites ? sprites->GetSprite(spriteId) : nullptr;
}

Ptr<BaseSprite> ChooseTargetState::SpriteOf(platform::Node* node) {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  return sprites && node ? sprites->GetSprite(Ref<platform::Node>(node)) : nullptr;
}

bool ChooseTargetState::InOperScene() { return Tutorial::GetInstance().InOperScene(); }

void VacancyState::BindStateTransiform(const Ptr<ChooseTargetInfo>& info) {
  const Ptr<State> possess = Machine()->GetState(ChooseTarget::POSSESS_STATE);
  AddTransition(Make<Link>(this, possess, Delegate<bool()>{this, &VacancyState::CheckTargetValid}, info, info));
}

void VacancyState::OnGestureDown(platform::Node* touched, Vec2) { targetInfo->target.SetValue(SpriteOf(touched)); }

void VacancyState::OnGestureDrag(platform::Node*, Vec2, Vec2 delta) {
  if (!InOperScene()) cameraCrl->EmptyDrag(delta, true);
}

void PossessTargetState::BindStateTransiform(const Ptr<ChooseTargetInfo>& info) {
  const Ptr<State> release = Machine()->GetState(ChooseTarget::RELEASE_STATE);
  AddTransition(Make<Link>(this, release, Delegate<bool()>{this, &PossessTargetState::AttemptToRelease}, info, info));
}

void PossessTargetState::Entry(ChooseTarget& obj, const Ptr<ChooseTargetInfo>& content) {
  ChooseTargetState::Entry(obj, content);
  TargetUpdate(targetInfo->target);
  if (!targetInfo->target.Enable()) return;
  const Ptr<BaseSprite> sprite = SpriteOf(targetInfo->target.Value());
  targetInfo->current.SetValue(sprite);
  targetInfo->target.SetValue(nullptr);
  _isDragValid = false;
  owner.onChooseSprite(sprite->SpriteID());
}

void PossessTargetState::Exit(ChooseTarget& obj, const Ptr<ChooseTargetInfo>& content) {
  if (const Ptr<BaseSprite> held = Held()) Logger::Log("UN ARTICLE_PITCHON:", held->SpriteID());
  _attemptToRelease = false;
  _touchSelf = false;
  // A sprite that dies or is let go in the middle of a drag leaves no drag behind for the camera to follow.
  cameraCrl->OnGestureDragEnd();
  ChooseTargetState::Exit(obj, content);
}

void PossessTargetState::Update(ChooseTarget& obj) {
  ChooseTargetState::Update(obj);
  TargetUpdate(targetInfo->current);
}

void PossessTargetState::OnGestureDown(platform::Node* touched, Vec2) {
  const Ptr<BaseSprite> pressed = SpriteOf(touched);
  TargetUpdate(targetInfo->current);
  if (!pressed || !targetInfo->current.Enable()) return;
  if (pressed->SpriteID() == targetInfo->current.Value()) {
    _touchSelf = true;
  } else {
    targetInfo->target.SetValue(pressed);
    _attemptToRelease = true;
  }
}

void PossessTargetState::OnGestureUp(platform::Node*, Vec2) {
  if (_touchSelf) _attemptToRelease = true;
}

void PossessTargetState::OnGestureClick(platform::Node* touched, Vec2 position) {
  const Ptr<BaseSprite> pressed = SpriteOf(touched);
  const Ptr<BaseSprite> held = Held();
  if (pressed) {
    if (pressed == held) held->OnClick();
    return;
  }
  if (!held) return;
  if (!held->CanDrag()) return TryToReleaseTarget();
  if (IChooseStrategy* strategy = TypeOfStrategy(held->SpriteType())) {
    const Vec3 world = strategy->OnDisplacement(held->TransformPos(), position);
    owner.onChooseMoveToPos(MapTransfer::ConvertWorldToCell(world), world, held->SpriteID());
  }
  _attemptToRelease = true;
}

void PossessTargetState::OnGestureLongPress(platform::Node* touched, Vec2) {
  const Ptr<BaseSprite> held = Held();
  if (held && SpriteOf(touched) == held) held->OnLongPress();
}

void PossessTargetState::OnGestureDrag(platform::Node* touched, Vec2 position, Vec2 delta) {
  if (_attemptToRelease) return;
  const Ptr<BaseSprite> pressed = SpriteOf(touched);
  const Ptr<BaseSprite> held = Held();
  if (pressed && !held) return;
  IChooseStrategy* strategy = held ? TypeOfStrategy(held->SpriteType()) : nullptr;
  if (!pressed || !held->CanDrag() || !strategy) {
    if (!InOperScene()) cameraCrl->EmptyDrag(delta, true);
    return;
  }

  const Vec2 aim = AimOf(*held, position, *cameraCrl);
  const Vec3 world = strategy->OnDragDisplacement(held->TransformPos(), aim);
  const Cell cell = MapTransfer::ConvertWorldToCell(world);
  if (strategy->UpdateDragPosition(held->TransformPos(), aim, strategy->GetTargetSize(*held))) {
    _validCell = cell;
    owner.onChooseDragMove(cell, world, aim, held->SpriteID());
  }
  owner.onChoosePersistentDragMove(cell, MapTransfer::ConvertScreenToWorld(aim), aim, held->SpriteID());
  _isDragValid = true;
  if (!InOperScene()) cameraCrl->OnGestureDrag(position, delta);
}

void PossessTargetState::OnGestureDragEnd(platform::Node*, Vec2 position) {
  const Ptr<BaseSprite> held = Held();
  // The finger is off the screen's edge whatever became of what it carried: a sprite taken away under it (a bottle
  // that drifts off, a bubble that pops) must not leave the view scrolling on until the next tick lets it go, nor
  // under a window that keeps that tick from coming.
  if (!held || !_isDragValid) {
    _isDragValid = false;
    cameraCrl->OnGestureDragEnd();
    return;
  }
  const std::optional<Cell> customer = CustomerUnderMark(position);
  const Cell under = customer ? *customer : MapTransfer::ConvertScreenToCell(AimOf(*held, position, *cameraCrl));
  owner.onChooseDragEnd(under, customer ? *customer : _validCell, held->TransformPos(), held->SpriteID());
  _isDragValid = false;
  _attemptToRelease = true;
  if (!InOperScene()) cameraCrl->OnGestureDragEnd();
}

void PossessTargetState::TryToReleaseTarget() {
  targetInfo->target.SetValue(nullptr);
  _attemptToRelease = true;
}

Ptr<BaseSprite> PossessTargetState::Held() const {
  return targetInfo && targetInfo->current.Enable() ? SpriteOf(targetInfo->current.Value()) : nullptr;
}

void ReleaseTargetState::BindStateTransiform(const Ptr<ChooseTargetInfo>& info) {
  const Ptr<State> vacancy = Machine()->GetState(ChooseTarget::VACANCY_STATE);
  AddTransition(Make<Link>(this, vacancy, Delegate<bool()>{this, [] { return true; }}, info, info));
}

void ReleaseTargetState::Entry(ChooseTarget& obj, const Ptr<ChooseTargetInfo>& content) {
  ChooseTargetState::Entry(obj, content);
  TargetUpdate(targetInfo->current);
  owner.onChooseSpriteRelease(targetInfo->current.Value());
  targetInfo->current.SetValue(nullptr);
}

}  // namespace fern
