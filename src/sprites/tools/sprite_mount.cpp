/*
 * Shows a picture or figure with draggable handles for its mount points, and plays trial effects
 * and sounds beside it. Loading fills one shared record, which the controllers read and in part
 * write; each controller is made when first asked for. On every frame the handles are laid out
 * from the record, touch input is turned into changes of the mount offsets, and waiting or running
 * effects and sounds are moved on. Effects and sounds pass through lists in which an entry waits
 * out its delay, is created, ages and is then removed.
 */
#include "sprites/tools/sprite_mount.h"

#include <algorithm>

#include "assets/resource_manager.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/logger.h"
#include "platform/app/clock.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/draw/bitmap.h"
#include "platform/draw/camera.h"
#include "platform/draw/particle_system.h"
#include "platform/draw/picture.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/input/collider.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/skeleton/skeleton_renderer.h"

namespace fern {

using namespace GameConstants;
using platform::Node;

namespace {

// Layout gives this local z to all children of the target, the art as well as the handles, so
// depth does not separate them.
constexpr float kHandleDepth = -5;
// Added once per layout and not per second, so the speed of the pulse follows the frame rate.
constexpr float kPulse = 0.0003f;

// Handles are told from the art by name alone: "3" is a handle, "cat_3" is not. Art under the same
// target must therefore not have a number for a name.
bool IsHandleName(std::string_view name) { return TryParseInt(name).has_value(); }

// The grey square of a handle.
const Ptr<platform::Picture>& HandlePicture() {
  static const Ptr<platform::Picture> picture = [] {
    platform::Bitmap square(100, 100);
    for (int y = 0; y < square.height; ++y) {
      for (int x = 0; x < square.width; ++x) {
        uint8_t* pixel = square.At(x, y);
        pixel[0] = 193;
        pixel[1] = 181;
        pixel[2] = 181;
        pixel[3] = 255;
      }
    }
    return platform::Picture::FromBitmap("SpriteMountHandle", std::move(square));
  }();
  return picture;
}

// The result is a view into the argument and must not outlive it. The folder is cut before the
// extension, so "a.b/cat.v2.png" gives "cat.v2" and "a.b/cat" gives "cat".
std::string_view BareName(std::string_view path) {
  if (const size_t slash = path.find_last_of("/\\"); slash != std::string_view::npos) path.remove_prefix(slash + 1);
  if (const size_t dot = path.rfind('.'); dot != std::string_view::npos) path = path.substr(0, dot);
  return path;
}

}  // namespace

// Follows the first touch that does not come from the wheel. A touch that begins on a handle
// selects it, later frames report how far it moved, and lifting ends the drag.
void SpriteMountTouch::Update() {
  const std::vector<platform::Touch>& touches = platform::Input::Touches();
  const auto finger = std::ranges::find_if(touches, [](const platform::Touch& touch) { return !touch.fromWheel; });
  const Ref<platform::Camera> camera = platform::Camera::Main();
  if (finger == touches.end() || !camera) return;
  if (finger->phase == platform::TouchPhase::Began) {
    const Vec2 point(camera->ScreenToWorldPoint(Vec3(finger->position, 0)));
    // The loop does not stop at the first handle, so where handles overlap each is reported and
    // the last one hit is dragged.
    for (const Ref<platform::Collider>& hit : platform::Collider::At(point)) {
      const std::optional<int> number = TryParseInt(hit->GetNode().Name());
      if (!number || !SelectEvent) continue;
      // The selection is sent before any drag, because OnDrag takes moves only for the selected
      // index.
      SelectEvent(*number);
      _selectId = *number;
      // Starting from the handle's centre and not from the finger makes the first move bring the
      // handle under the finger: with the handle at x 1.0 and the finger at 1.2, the first delta
      // is 0.2.
      _startPos = hit->GetNode().Position();
      _z = _startPos.z;
    }
  }
  if (finger->Lifted()) {
    // Without this the next touch, even one beside all handles, would go on dragging the old one.
    _selectId = -1;
    return;
  }
  if (_selectId < 0) return;
  // The conversion needs the handle's distance from the camera along z. It uses the z from the
  // start of the drag: a handle at z -5 and a camera at z 0 give -5.
  const float depth = _z - camera->GetNode().Position().z;
  const Vec3 world = camera->ScreenToWorldPoint(Vec3(finger->position, depth));
  DragEvent(_selectId, world - _startPos);
  // Deltas run from frame to frame, so the start has to move along or each step would be added
  // again.
  _startPos = world;
}

// Has to run before other calls, since Items follows _spriteMount without a check. SpriteMount
// does this when it makes the handle object.
void SpriteMountHandle::Init(const Ref<Node>& target, SpriteMount& spriteMount) {
  _target = target;
  _spriteMount = &spriteMount;
  _spriteMountTouch.AddSelectEvent({this, &SpriteMountHandle::SetSelectId});
  _spriteMountTouch.AddDragEvent({this, &SpriteMountHandle::OnDrag});
}

// Gives the record's own list, not a copy, so drags, additions and removals change the record
// directly.
std::vector<SpriteMountItem>& SpriteMountHandle::Items() const {
  return _spriteMount->_spriteMountConfigData._spriteMountData.mountList;
}

// Layout comes first so that each point has a handle to be hit. A drag changes just the record,
// and the node follows at the next layout.
void SpriteMountHandle::Update() {
  Layout();
  _spriteMountTouch.Update();
}

void SpriteMountHandle::Layout() {
  if (!_target) return;
  for (const Ref<Node>& child : _target->ChildList()) {
    const Vec3 at = child->LocalPosition();
    child->SetLocalPosition({at.x, at.y, kHandleDepth});
  }
  std::vector<SpriteMountItem>& items = Items();
  for (int i = 0; i < std::ssize(items); ++i) {
    // Missing handles are made here, but surplus ones are not removed; RemoveChild sees to that.
    Ref<Node> handle = _target->Find(std::to_string(i));
    if (!handle) handle = CreateChild(items[i], i);
    handle->SetLocalPosition({items[i].offsetX, items[i].offsetY, kHandleDepth});
    handle->SetLocalScale(Vec3(Scale(items[i], i)));
  }
}

// The index becomes the node's name, by which Layout finds the handle again and the touch reader
// learns its number. The collider is what makes it possible to hit.
Ref<Node> SpriteMountHandle::CreateChild(const SpriteMountItem& item, int index) const {
  const Ref<Node> handle = Node::Create(std::to_string(index), _target);
  handle->SetLocalPosition({item.offsetX, item.offsetY, kHandleDepth});
  handle->SetLocalScale(Vec3(item.scale));
  const Ref<platform::SpriteRenderer> square = handle->AddComponent<platform::SpriteRenderer>();
  square->SetPicture(HandlePicture());
  square->sortingOrder = 2;
  handle->AddComponent<platform::BoxCollider>();
  return handle;
}

// The selected handle swells and shrinks a little, slowly.
float SpriteMountHandle::Scale(const SpriteMountItem& item, int index) {
  if (index != _selectIndex) return item.scale;
  selectScale += kPulse;
  // With a scale of 1 and an offset of 0.1 the value climbs slowly from 0.9 to just past 1.1, then
  // starts again at 0.9.
  if (selectScale > item.scale + offset) selectScale = item.scale - offset;
  // selectScale is shared by all handles, so after a change of selection it may still suit the
  // former one. Coming from scale 1 to a handle of scale 2, the clamp shows 1.9 at an offset of
  // 0.1.
  return std::clamp(selectScale, item.scale - offset, item.scale + offset);
}

void SpriteMountHandle::OnDrag(int index, Vec3 delta) {
  std::vector<SpriteMountItem>& items = Items();
  // The range is tested as well, because the list can shrink between the selection and the drag.
  if (index != _selectIndex || index < 0 || index >= std::ssize(items)) return;
  items[index].offsetX += delta.x;
  items[index].offsetY += delta.y;
}

// The new point goes to the end, so the numbers of the existing handles stay right.
void SpriteMountHandle::AddChild() {
  Items().push_back({});
  Layout();
}

// The handles are made again, so that handle n always belongs to point n.
void SpriteMountHandle::RemoveChild(int index) {
  std::vector<SpriteMountItem>& items = Items();
  if (index < 0 || index >= std::ssize(items)) return;
  items.erase(items.begin() + index);
  if (_target) {
    for (const Ref<Node>& child : _target->ChildList()) {
      // Destroyed at once, not later, so that the Layout below cannot find an old handle under a
      // number it is about to use. The art is kept.
      if (IsHandleName(child->Name())) child->DestroyImmediate();
    }
  }
  // The selection stays with its point: with 3 selected, removing 1 makes it 2. If the selected
  // point itself goes, the result is -1, which the next test leaves alone.
  if (_selectIndex == index) _selectIndex = -1;
  if (_selectIndex > index) --_selectIndex;
  Layout();
}

void SpriteMountImageController::Show(const Ref<Node>& parent, const SpriteMountTableData& tableData, int) {
  const std::string& name = tableData._spriteMountInfo._resName;
  // A node of the same name is kept, so showing the same resource again neither reloads nor moves
  // it.
  if (_go && _go->Name() == name) return;
  if (_go) _go->DestroyImmediate();
  _resName = name;
  _go = Node::Create(name, parent);
  _go->SetPosition({0, 0, 10});
  _go->SetLocalScale(Vec3(1));
  _go->AddComponent<platform::SpriteRenderer>()->SetPicture(BenchPicture(name));
}

// Clears the target of everything but handles, a picture from the other controller included. This
// happens before the resource is checked, so a direction without a figure leaves the target with
// no art.
void SpriteMountSpineController::Show(const Ref<Node>& parent, const SpriteMountTableData& tableData, int dir) {
  _spineResData = tableData.GetResourceData(dir);
  if (_go) _go->DestroyImmediate();
  if (parent) {
    for (const Ref<Node>& child : parent->ChildList()) {
      if (!IsHandleName(child->Name())) child->DestroyImmediate();
    }
  }
  if (!_spineResData) return;
  // Created without a parent and attached once its data has loaded. After a failed load it stays
  // loose, and the next Show destroys it through _go.
  _go = Node::Create(_spineResData->resName);
  const Ref<platform::SkeletonRenderer> drawn = _go->AddComponent<platform::SkeletonRenderer>();
  const auto data = ResourceManager::GetInstance().LoadAssets<platform::SkeletonData>(_spineResData->resName);
  if (!data) {
    Logger::LogError("resName not find resources: " + _spineResData->resName);
    return;
  }
  drawn->SetData(data);
  _go->SetParent(parent, false);
  _go->SetLocalScale(Vec3(1));
  _go->SetLocalPosition({0, 0, kHandleDepth});
  // A figure not drawn for this direction is mirrored by a negative x scale.
  drawn->GetSkeleton().scaleX = _spineResData->isOrigial ? 1.0f : -1.0f;
}

void SpriteMountSpineController::Play(std::string_view animation, bool isloop) {
  if (!_go) return;
  if (const Ref<platform::SkeletonRenderer> drawn = _go->GetComponent<platform::SkeletonRenderer>()) {
    // An animation for which the data gives no duration is ignored, and the current one goes on.
    if (drawn->Data() && drawn->Data()->Duration(animation)) drawn->GetSkeleton().SetAnimation(animation, isloop);
  }
}

void SpriteMountGraphController::ShowImage() {
  image.Show(_target, _spriteMount._spriteMountConfigData._spriteMountTableData, 0);
}

void SpriteMountGraphController::ShowTable(int dir) {
  const SpriteMountTableData& table = _spriteMount._spriteMountConfigData._spriteMountTableData;
  if (table._spriteMountInfo._imageType == SpriteMountImageType::SPINE) {
    spine.Show(_target, table, dir);
  } else {
    image.Show(_target, table, dir);
  }
}

// The show has to come first: it makes the figure anew, and an animation set before it would be
// lost with the old node.
void SpriteMountGraphController::Play(int direction, std::string_view animationName, bool isLoop) {
  ShowTable(direction);
  spine.Play(animationName, isLoop);
}

// Reads the type from the record, so the table lookup must have been done already. Articles and
// creatures take their values from different tables; for any other type the record keeps what it
// had.
void SpriteMountEffectController::Init(int tableId) {
  SpriteMountConfigData& bench = _spriteMount._spriteMountConfigData;
  const int64_t type = bench._spriteMountTableData._spriteMountInfo._type;
  if (type == GAMEOBJECT_SPRITE_ARTICLE) {
    bench._combatEffect = SpriteMountCombatEffect::REMOVE;
    bench._effectName = TableRow("table_article", tableId).Text("BatteryShellImage");
    // Articles have no mount name, so one left by a creature is cleared.
    bench._mountName.clear();
  } else if (type == GAMEOBJECT_SPRITE_BIOLOGY) {
    const TableRow creature("table_creature", tableId);
    bench._combatEffect = static_cast<SpriteMountCombatEffect>(creature.Int("CombatEffect", 0));
    bench._effectName = creature.Text("AtkEffect");
    bench._mountName = creature.Text("CombatEffectLocation");
  }
}

void SpriteMountEffectController::Play(int direction) {
  const SpriteMountConfigData& bench = _spriteMount._spriteMountConfigData;
  // Nothing is queued without an effect name, with playback off or for a direction outside
  // directionArr. directionVectorArr is indexed with the same number, so it must be at least as
  // long.
  if (bench._effectName.empty() || !bench._playEffect || direction < 0 || direction >= std::ssize(directionArr)) return;
  const std::string_view word = directionArr[direction];
  // The word is joined straight on here but with an underscore in the effect name below: for a
  // word "Up", mount "Hand" is sought as "HandUp" and effect "Fire" as "Fire_Up". REMOVE effects
  // keep their plain name.
  const std::string mountName = bench._mountName.empty() ? std::string() : Format("{0}{1}", bench._mountName, word);
  const SpriteMountItem* mount = bench._spriteMountData.FindMount(mountName);
  // A point that is not found counts as no offset, and the effect appears at the target's own
  // place.
  const Vec3 offset = mount ? Vec3(mount->offsetX, mount->offsetY, 0) : Vec3();
  SpriteMountEffectItem item;
  item._effectName = bench._combatEffect == SpriteMountCombatEffect::REMOVE
                         ? bench._effectName
                         : Format("{0}_{1}", bench._effectName, word);
  item._position = _target ? _target->Position() + _target->Forward() * -5.0f + offset : offset;
  item._dir = directionVectorArr[direction];
  item._delayTime = bench._effectDelay;
  item._combatEffect = bench._combatEffect;
  _effectItemList.push_back(std::move(item));
  // Run at once so that an effect without a delay appears in this very frame. The frame mark keeps
  // the regular update from counting the frame twice.
  UpdateItem();
}

void SpriteMountEffectController::UpdateItem() {
  const int frame = platform::Clock::FrameCount();
  // Goes backwards, so that erasing an entry does not shift those still to be visited.
  for (size_t i = _effectItemList.size(); i-- > 0;) {
    SpriteMountEffectItem& item = _effectItemList[i];
    // Stores the current frame and compares the one stored before: a second call within frame 120
    // finds 120 and skips the entry.
    if (std::exchange(item.countedFrame, frame) == frame) continue;
    if (!item._isCreate) {
      item._delayTime -= platform::Clock::DeltaTime();
      // With a delay of 0.5 and frames of 0.2 the rest is 0.3, 0.1, then -0.1, so the effect is
      // made on the third pass. It starts to age in that same pass.
      if (item._delayTime <= 0) Make(item);
    }
    Update(item);
    if (item._destroy) _effectItemList.erase(_effectItemList.begin() + static_cast<ptrdiff_t>(i));
  }
}

void SpriteMountEffectController::Make(SpriteMountEffectItem& item) {
  // Set before the load, so that an effect that cannot be loaded is tried and logged once and not
  // on each frame.
  item._isCreate = true;
  item.effect = ResourceManager::GetInstance().Instantiate(item._effectName);
  if (!item.effect) {
    Logger::LogError("Effect is null:" + item._effectName);
    return;
  }
  item.effect->SetPosition(item._position);
  if (const Ref<platform::ParticleSystem> particles = item.effect->GetComponent<platform::ParticleSystem>()) {
    particles->Play();
  }
}

// A missing effect stays in the list, and does nothing.
void SpriteMountEffectController::Update(SpriteMountEffectItem& item) {
  if (!item._isCreate || !item.effect) return;
  const float dt = platform::Clock::DeltaTime();
  if (item._combatEffect == SpriteMountCombatEffect::REMOVE) {
    // Only REMOVE effects travel, at the speed and in the direction of _dir; the others stay where
    // they were made.
    item.effect->SetPosition(item.effect->Position() + item._dir * dt);
  }
  item._time += dt;
  if (item._time >= SpriteMountEffectItem::_destroyTime) {
    item.effect->Destroy();
    // Just marks the entry. UpdateItem erases it after this returns, since item refers into the
    // list.
    item._destroy = true;
  }
}

// As with the effects, the record's type picks the table, and other types leave the sound name as
// it was.
void SpriteMountSoundController::Init(int tableId) {
  SpriteMountConfigData& bench = _spriteMount._spriteMountConfigData;
  const int64_t type = bench._spriteMountTableData._spriteMountInfo._type;
  if (type == GAMEOBJECT_SPRITE_ARTICLE) bench._soundName = TableRow("table_article", tableId).Text("BatterySendSound");
  if (type == GAMEOBJECT_SPRITE_BIOLOGY) bench._soundName = TableRow("table_creature", tableId).Text("AttackSound");
}

// Does not look at _playEffect, which governs effects alone; an empty name is what keeps it
// silent.
void SpriteMountSoundController::Play() {
  const SpriteMountConfigData& bench = _spriteMount._spriteMountConfigData;
  if (bench._soundName.empty()) return;
  _soundItemList.push_back({._soundName = bench._soundName, ._delayTime = bench._soundDelay});
  UpdateItem();
}

void SpriteMountSoundController::UpdateItem() {
  const float dt = platform::Clock::DeltaTime();
  const int frame = platform::Clock::FrameCount();
  for (size_t i = _soundItemList.size(); i-- > 0;) {
    SpriteMountSoundItem& item = _soundItemList[i];
    // Play also calls this method, so the mark makes sure that delay and age advance once per
    // frame.
    if (std::exchange(item.countedFrame, frame) == frame) continue;
    if (!item._isCreate) {
      item._delayTime -= dt;
      if (item._delayTime <= 0) {
        item._isCreate = true;
        item.sound = Node::Create("Sound");
        const Ref<platform::AudioSource> source = item.sound->AddComponent<platform::AudioSource>();
        // If the clip cannot be loaded, the silent node still lives out its time and is removed
        // like the others.
        if (const auto clip = ResourceManager::GetInstance().LoadAssets<platform::AudioClip>(item._soundName)) {
          source->SetClip(clip);
          source->Play();
        }
      }
    }
    if (item._isCreate) {
      item._time += dt;
      // Age counts from the frame of creation, not from Play, so the delay does not shorten the
      // sound. One that is still playing at the limit is cut off.
      if (item._time >= SpriteMountSoundItem::_destroyTime) {
        if (item.sound) item.sound->Destroy();
        item._destroy = true;
      }
    }
    if (item._destroy) _soundItemList.erase(_soundItemList.begin() + static_cast<ptrdiff_t>(i));
  }
}

SpriteMountHandle& SpriteMount::SpriteMountHandle() {
  if (!handle) {
    handle = Make<fern::SpriteMountHandle>();
    handle->Init(&GetNode(), *this);
  }
  return *handle;
}

// Built on first use, because it needs the node and this object. It is never replaced, so
// references to it stay good.
SpriteMountGraphController& SpriteMount::SpriteMountGraphController() {
  if (!graphController) graphController.emplace(&GetNode(), *this);
  return *graphController;
}

SpriteMountAnimationController& SpriteMount::SpriteMountAnimationController() {
  // The animation controller is built on the graph controller, whose getter makes it first if need
  // be.
  if (!animationController) animationController.emplace(SpriteMountGraphController());
  return *animationController;
}

SpriteMountEffectController& SpriteMount::SpriteMountEffectController() {
  if (!effectController) effectController.emplace(&GetNode(), *this);
  return *effectController;
}

SpriteMountSoundController& SpriteMount::SpriteMountSoundController() {
  if (!soundController) soundController.emplace(*this);
  return *soundController;
}

// Goes through the getters, so the first frame also makes the controllers that no one has asked
// for yet.
void SpriteMount::Update() {
  SpriteMountHandle().Update();
  SpriteMountEffectController().UpdateItem();
  SpriteMountSoundController().UpdateItem();
}

// The record is filled before ShowImage reads it. Effect and sound names from an earlier table
// entry are left as they are.
void SpriteMount::LoadImage(std::string_view imageName) {
  SpriteMountInfo& bench = _spriteMountConfigData._spriteMountTableData._spriteMountInfo;
  bench._resName = imageName;
  bench._imageType = SpriteMountImageType::IMAGE;
  bench._direction = 1;
  _spriteMountConfigData.configFileName = BareName(imageName);
  SpriteMountGraphController().ShowImage();
}

// The lookup goes first: the file name, the choice between picture and figure, and the type tested
// by both Init calls come from what it fills in.
void SpriteMount::LoadTable(int tableId) {
  _spriteMountConfigData._spriteMountTableData.Sprite(tableId, _spriteMountConfigData._skin);
  _spriteMountConfigData.configFileName = _spriteMountConfigData._spriteMountTableData._spriteMountInfo._resName;
  SpriteMountGraphController().ShowTable(SpriteMountTableData::SPRITE_DIRECTION_LEFT);
  SpriteMountEffectController().Init(tableId);
  SpriteMountSoundController().Init(tableId);
}

// Also sets the camera's z to 0, from which the touch reader measures the depth of a handle.
// Without a main camera nothing happens.
void SpriteMount::ResetCamera() {
  const Ref<platform::Camera> camera = platform::Camera::Main();
  if (!camera) return;
  camera->GetNode().SetPosition({0, 1, 0});
  camera->orthographicSize = 2;
}

}  // namespace fern
