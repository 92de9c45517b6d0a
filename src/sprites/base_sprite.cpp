/*
 * Runs a sprite's life from Init to Destroy and ties its scene node, graphic, tween, effects,
 * children and state machine together. A change of the logical position reaches the node, the
 * tween and the sprite's data through SyncPositionWithLogic, while the SetTfLogic methods set the
 * node and tell the tween, leaving the logical position alone. State flags are kept by
 * HandleProxy, which can be absent. The effector also marks a sprite that is alive: Destroy
 * empties it, and Update and the effect methods do nothing without it.
 */
#include "sprites/base_sprite.h"

#include <utility>

#include "base/enums.h"
#include "base/format.h"
#include "config/data_center.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/sound/sound_manager.h"
#include "platform/input/collider.h"
#include "platform/scene/node.h"
#include "sprites/animation/animation_helper.h"
#include "sprites/animation/sprite_sequence_ani_data.h"
#include "sprites/animation/sprite_tween.h"
#include "sprites/data/base_sprite_data.h"
#include "sprites/graphics/convex_hull.h"
#include "sprites/graphics/direction8.h"
#include "sprites/graphics/effector.h"
#include "sprites/graphics/sprite_child.h"
#include "sprites/graphics/sprite_graphic.h"
#include "sprites/graphics/sprite_graphic_strategy_factory.h"
#include "sprites/graphics/sprite_mount_config.h"
#include "sprites/handles/handle_proxy.h"
#include "sprites/life/sprite_state_machine.h"
#include "sprites/messages.h"
#include "sprites/sprite_tag.h"

namespace fern {
namespace {

using namespace GameConstants;

// Null between maps, where a tween or a timer that outlived its sprite may still ask.
HandleProxy* Handles() { return GameServer::GetInstance().handleProxy.Get(); }

TableRow SpriteRow(int tableId) { return {"table_sprite", tableId}; }

// Destroys and erases the children that match. It walks from the end, so an erase shifts only
// entries already visited: with matches at 1 and 2, entry 2 goes first and index 1 still names the
// same child. std::ssize is signed, so an empty list starts at -1 and the loop does not run.
template <class Matches>
void DestroyChildren(std::vector<Ptr<SpriteChild>>& children, Matches matches) {
  for (auto i = std::ssize(children) - 1; i >= 0; --i) {
    if (!matches(*children[i])) continue;
    children[i]->Destory();
    children.erase(children.begin() + i);
  }
}

}  // namespace

void BaseSprite::Init(int spriteId, int64_t spriteType, const Ptr<BaseSpriteData>& data, bool isInitLevel) {
  type = spriteType;
  id = spriteId;
  baseSpriteData = data;
  resName = GetResName();

  sceneObject = platform::Node::Create(Format("SpriteID{0}SpriteType{1}", id, type));
  const Ref<SpriteTag> tag = sceneObject->AddComponent<SpriteTag>();
  tag->id = id;
  tag->type = type;

  logicPosition.position.SetData(data->Position());
  // Added after the first SetData, so that this first value does not reach SyncPositionWithLogic
  // while there is no tween yet to tell.
  logicPosition.position.AddChangeValueListenner({this, &BaseSprite::SyncPositionWithLogic});

  effector = Make<Effector>();
  spriteGraphic = Make<SpriteGraphic>();
  // Chooses the strategy before LoadResource asks the graphic for its picture. An override of the
  // two-argument version is used here too.
  SetSpriteGraphic();
  spriteTween = Make<SpriteTween>(*this);
  // These three need both the node and the tween, as each sets the one and then reports to the
  // other.
  SetTfLogicPos(data->Position());
  SetTfLogicScale(Vec3(1));
  SetTfLogicRotationZ(0);
  LoadResource();
  // Comes last, so that the first state finds the node, the graphic and the tween in place.
  InitStateMachine(isInitLevel);
}

void BaseSprite::InitStateMachine(bool isInitLevel) {
  stateMachine = Make<SpriteStateMachine>(SpriteStateConstants::StateID_Root, *this);
  stateMachine->Init(isInitLevel ? SpriteStateConstants::StateID_Living : SpriteStateConstants::StateID_Borning);
}

void BaseSprite::MakeTransition(SpriteStateMachine& machine) {
  machine.AddTransition(SpriteStateConstants::StateID_Living, SpriteStateConstants::StateID_Dying,
                        {this, &BaseSprite::ShouldToDying});
}

void BaseSprite::Destroy(bool) {
  // The effector is emptied below, so a second call, or one before Init, ends here.
  if (!effector) return;
  // Goes first, so that the callbacks of motions cut short can still find the node and the
  // graphic.
  spriteTween->Destroy();
  // The field is already null while Release runs, so an effect call made in the meantime finds no
  // effector.
  std::exchange(effector, nullptr)->Release();
  SoundManager::GetInstance().StopLoopSound(id);
  logicPosition.position.RemoveChangeValueListenner({this, &BaseSprite::SyncPositionWithLogic});
  // The children's effects go back to their pools rather than down with the node.
  RemoveAllChild();
  spriteGraphic->Destory();
  if (sceneObject) sceneObject->Destroy();
  stateMachine->Destroy();
}

void BaseSprite::Update() {
  if (!effector || !hasEffects) return;
  effector->Update();
  // Once the last effect has ended, Update returns early until AddEffect sets the flag again.
  hasEffects = effector->HasEffects();
}

// Works once: a later call returns at the dead flag, so the data of the first call stays in force.
void BaseSprite::Dying(const Ptr<SpriteSequenceAniData>& data) {
  if (MonitorDead()) return;
  monitorDead.SetData(true);
  // A machine that waits for the dead flag is not looked at until it hears of it.
  if (stateMachine) stateMachine->Rouse();
  SetDyingData(data);
  AddState(ARTICLE_ABOUTOF_DEAD);
}

// It starts where its flight does.
void BaseSprite::SetBornData(const Ptr<SpriteSequenceAniData>& data) {
  stateMachine->SetBornData(data);
  if (!data) return;
  for (const SpriteSequenceAniItem& step : data->GetAllAni()) {
    // Moves only the node; the logical position keeps its value.
    if (step.Type == SpriteSequenceAniItem::AniTypeEnum::Borning_MoveTo) SetTfLogicPos(step.PosParam1);
  }
}

void BaseSprite::SetDyingData(const Ptr<SpriteSequenceAniData>& data) { stateMachine->SetDyingData(data); }

// The answer is -1 while there is no machine, as during LoadResource in Init.
int BaseSprite::GetStateID() const { return stateMachine ? stateMachine->CurrentStateID() : -1; }

void BaseSprite::AddState(std::string_view state) {
  // Without a proxy the flag is dropped, and IsInState then answers false.
  if (HandleProxy* handles = Handles()) handles->SpriteAddState(id, state);
}

void BaseSprite::RemoveState(std::string_view state) {
  if (HandleProxy* handles = Handles()) handles->SpriteRemoveState(id, state);
}

bool BaseSprite::IsInState(std::string_view state) const {
  const HandleProxy* handles = Handles();
  return handles && handles->IsSpriteInState(id, state);
}

bool BaseSprite::IsValidHandle(std::string_view handleName) const {
  const HandleProxy* handles = Handles();
  // Without a proxy each handle counts as valid, the opposite default to IsInState.
  return !handles || handles->IsSpriteValidHandle(id, type, handleName);
}

void BaseSprite::OnLongPress() { Notify(MSG_SPRITE_ON_LONG_PRESS, id); }

void BaseSprite::OnDrag(Vec3) { Notify(MSG_SPRITE_ON_DRAG, id); }

// Falls back on the logical position when there is no node, so a late caller still gets a place.
Vec3 BaseSprite::TransformPos() const { return sceneObject ? sceneObject->Position() : Position(); }

float BaseSprite::TransformRotationZ() const { return sceneObject->LocalEulerAngles().z; }

Vec3 BaseSprite::TransformScale() const { return sceneObject->LocalScale(); }

// Places the node, then tells the tween, which ends the motions on that channel so that they do
// not pull the node away again.
void BaseSprite::SetTfLogicPos(Vec3 position) {
  sceneObject->SetPosition(position);
  spriteTween->OnSpritePosChanged(position);
}

void BaseSprite::SetTfLogicRotationZ(float degrees) {
  // Only z changes; x and y are read back from the node.
  sceneObject->SetLocalEulerAngles({Vec2(sceneObject->LocalEulerAngles()), degrees});
  spriteTween->OnSpriteRotationChanged(degrees);
}

void BaseSprite::SetTfLogicScale(Vec3 scale) {
  sceneObject->SetLocalScale(scale);
  spriteTween->OnSpriteScaleChanged(scale);
}

// Listens to the logical position. ArticleSprite overrides it to update the record alone, so that
// its picture can lag behind in a tween.
void BaseSprite::SyncPositionWithLogic(Vec3 position) {
  SetTfLogicPos(position);
  baseSpriteData->SetPosition(position);
}

void BaseSprite::SetDirection(int value) {
  direction = value;
  spriteGraphic->SetDirection(value);
}

// Writes orientation only for the three direction types below. Otherwise it answers right and
// leaves orientation untouched, so the caller must give it a value beforehand.
int BaseSprite::CalculateDirection(Vec3 from, Vec3 to, Vec3& orientation) const {
  const Vec2 way(to - from);
  D_8 facing{};
  switch (SpriteRow(TableID()).Int("Direction")) {
    case SPRITE_DIRTYPE_EIGHT: facing = Direction8::GetDirection8(way); break;
    case SPRITE_DIRTYPE_FOUR: facing = Direction8::GetDirection4(way); break;
    case SPRITE_DIRTYPE_H_DOUBLE: facing = Direction8::GetDirection2(way); break;
    default: return SPRITE_DIRECTION_RIGHT;
  }
  // This is the vector of the chosen facing, not the way itself.
  orientation = Vec3(Direction8::GetDirection8(facing), 0);
  return ToNumber(facing);
}

AnimationMode BaseSprite::AniMode() const {
  const TableRow row = SpriteRow(TableID());
  // A missing row gives Base, as does an ActionBreak of 1. A row without that value counts as 0
  // and gives Circle.
  return row && row.Int("ActionBreak", 0) != 1 ? AnimationMode::Circle : AnimationMode::Base;
}

void BaseSprite::SetSpriteGraphic() {
  const TableRow row = SpriteRow(TableID());
  SetSpriteGraphic(row.Int("ImageType"), row.Int("Direction"));
}

void BaseSprite::SetSpriteGraphic(int graphicType, int dirType) {
  spriteGraphic->SetStrategy(SpriteGraphicStrategyFactory::GetStrategy(graphicType, dirType));
}

void BaseSprite::LoadResource() {
  spriteGraphic->LoadResource(resName, sceneObject, {this, &BaseSprite::LoadResourceOver});
  spriteGraphic->LoadCollider();
}

void BaseSprite::LoadResourceOver() { spriteTween->DestroyActionByWays(SpriteTweenWays::Scale); }

void BaseSprite::ChangeSpriteGraphic(int tableId, std::string_view name) {
  const TableRow row = SpriteRow(tableId);
  ChangeSpriteGraphic(row.Int("ImageType"), row.Int("Direction"), name);
}

void BaseSprite::ChangeSpriteGraphic(int graphicType, int dirType, std::string_view name) {
  // Set before LoadResource, which loads by this name; mounts are looked up by it as well.
  resName = std::string(name);
  spriteGraphic->Destory();
  SetSpriteGraphic(graphicType, dirType);
  LoadResource();
  // Follows the request to load and does not itself wait for LoadResourceOver.
  ChangeSpriteGraphicOver();
}

void BaseSprite::Stealth() {
  spriteGraphic->Hide();
  SetEnableCollider(false);
}

void BaseSprite::Show() {
  spriteGraphic->Display();
  SetEnableCollider(true);
}

void BaseSprite::SetEnableCollider(bool value) {
  enableCollider = value;
  spriteGraphic->EnableCollider(value);
}

// Replaces all paths with one convex outline around their points, so hollows and gaps are filled:
// two separate squares become a single shape that spans both.
void BaseSprite::ResetPolygonCollider(platform::PolygonCollider& pc) {
  std::vector<Vec2> points;
  for (const platform::PolygonCollider::Path& path : pc.Paths()) points.insert(points.end(), path.begin(), path.end());
  std::vector<Vec2> hull;
  ConvexHull::GetConvexHull(points, hull);
  pc.SetPaths({hull});
}

Vec3 BaseSprite::GetSpriteMount(std::string_view mountName) const {
  // At a model size of 2, a configured mount of (0, 1.5, 0) becomes (0, 3, 0).
  return DataCenter::spriteMountConfig->GetSpriteMount(resName, mountName) * ModelSize();
}

std::optional<Vec3> BaseSprite::TryGetSpriteMount(std::string_view mountName) const {
  return DataCenter::spriteMountConfig->TryGetSpriteMount(resName, mountName);
}

Ptr<EffectEntity> BaseSprite::AddEffect(std::string_view name, std::string_view mountName) {
  // An empty name means no effect: the mount is not looked up and the result is null.
  return name.empty() ? nullptr : AddEffect(name, GetSpriteMount(mountName));
}

Ptr<EffectEntity> BaseSprite::AddEffect(std::string_view name, Vec3 localPosition) {
  if (!effector) return nullptr;
  Ptr<EffectEntity> entity = effector->AddEffect(name, localPosition, sceneObject);
  // exchange gives the old value, so the tick is woken only when the flag goes from false to true,
  // and not for a second effect added while the first still plays.
  if (entity && !std::exchange(hasEffects, true)) WakeTick();
  return entity;
}

void BaseSprite::RemoveEffect(const Ptr<EffectEntity>& entity) {
  if (effector) effector->RemoveEffect(entity);
}

void BaseSprite::RemoveEffect(std::string_view name) {
  if (effector) effector->RemoveEffect(name);
}

Ptr<SpriteChild> BaseSprite::AddChild(int articleId, const SpriteChildLook& look) {
  // The child is named by the id in decimal, which is what RemoveChild looks for: article 501
  // becomes "501". Adding it twice gives two children of one name, and RemoveChild then takes
  // both.
  return AddChild(std::to_string(articleId), TableRow("table_article", articleId).Text("Image"), look);
}

Ptr<SpriteChild> BaseSprite::AddChild(std::string_view name, std::string_view image, const SpriteChildLook& look) {
  // Without a layer of its own, a child takes the one the sprite's graphic is on at this moment.
  const std::string layer(look.layerName.empty() ? OrEmpty(spriteGraphic->GetSortingLayer()) : look.layerName);
  const auto child = Make<SpriteChild>(look.imageType, look.direction);
  child->Init(name, sceneObject, layer, look.convertLayerName, image, look.localPos, look.localScale,
              look.sortingOrder);
  childs.push_back(child);
  return child;
}

void BaseSprite::RemoveChild(int articleId) { RemoveChild(std::to_string(articleId)); }

void BaseSprite::RemoveChild(std::string_view name) {
  DestroyChildren(childs, [name](const SpriteChild& child) { return child.Name() == name; });
}

void BaseSprite::RemoveWithInstanceId(int instanceId) {
  DestroyChildren(childs, [instanceId](const SpriteChild& child) { return child.InstanceId() == instanceId; });
}

void BaseSprite::RemoveAllChild() {
  DestroyChildren(childs, [](const SpriteChild&) { return true; });
}

void BaseSprite::HideAllChild() {
  for (const Ptr<SpriteChild>& child : childs) child->Hide();
}

void BaseSprite::DisplayAllChild() {
  for (const Ptr<SpriteChild>& child : childs) child->Display();
}

}  // namespace fern
