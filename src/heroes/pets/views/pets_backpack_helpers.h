#pragma once

#include <string>
#include <vector>

#include "base/delegate.h"
#include "base/geometry.h"
#include "base/object.h"
#include "core/bus/subscriptions.h"
#include "heroes/pets/pet_back_pack_types.h"
#include "platform/input/pointer_event.h"
#include "platform/scene/component.h"

namespace fern {

namespace platform {
class ClipPlayer;
class Node;
}  // namespace platform

class BaseSprite;

// One icon flying from a stored article to the backpack, a fixed step each frame.
class PetBackpackFlyItem {
 public:
  enum class BackpackFlyType { Fly = 0, End = 1 };

  PetBackpackFlyItem(int tableId, const Ref<platform::Node>& item, Action<int> completeEvent);

  void SetImage();
  // Screen points of the start and of the arrival.
  void SetDestination(Vec2 start, Vec2 arrival);
  void Updata();
  bool End() const { return _backpackFlyType == BackpackFlyType::End; }
  void Release();

 private:
  Ref<platform::Node> _itemTr;
  int _tableId = 0;
  Action<int> _completeEvent;
  Vec3 _destination{0};
  float _speed = 0.3f;
  Vec3 _moveDir{0};
  BackpackFlyType _backpackFlyType = BackpackFlyType::Fly;
};

// The icons in flight; copies of the fly parent's "FlyItem", which marks the arrival.
class PetsBackPackFlyController : public Object {
 public:
  void SetFlyParent(const Ref<platform::Node>& parent) { _flyParent = parent; }
  void AddItem(int spriteId, int tableId, Action<int> callback);
  void Update();
  // The icons still in flight go without calling back.
  void Release();
  int Flying() const { return int(_flyList.size()); }

 private:
  std::vector<std::unique_ptr<PetBackpackFlyItem>> _flyList;
  Ref<platform::Node> _flyParent;
};

// "Stored" shows for a second after an icon lands.
class PetsBackpackShowComplete {
 public:
  PetsBackpackShowComplete(const Ref<platform::Node>& tips, Action<int> completeEvent);

  void Show(bool show);
  void ShowComplete(int tableId);
  void Update(float deltaTime);
  void Release() { Show(false); }

 private:
  Ref<platform::Node> _completeTips;
  int _tableId = 0;
  bool _show = false;
  float _showTime = 0;
  Action<int> _completeEvent;
};

// While the backpack window is open, what cannot go in it is greyed, also what is born meanwhile.
class PetsBackpackOpenClose : public Object {
 public:
  void Init();
  void Open();
  void Close();
  void Release() { subscriptions.Clear(); }

  static bool EnableBackpack(const BaseSprite& sprite);
  static void BackpackDisableBaseSprite(BaseSprite& sprite);

 private:
  void SpriteBorning(int spriteId);

  Subscriptions subscriptions;
};

// A tip of the entry button: its "<name>_open" and "<name>_close" clips.
class BackPackAnimation {
 public:
  explicit BackPackAnimation(const Ref<platform::Node>& tips);

  void Open() { Play(_openName); }
  void Close() { Play(_closeName); }
  void Play(const std::string& clip);

 private:
  Ref<platform::Node> _tips;
  std::string _openName;
  std::string _closeName;
};

// On a parcel card's touch area: tells the card of the drags that begin on it.
class BackpackDrag : public platform::Component, public platform::IDragHandler {
 public:
  void SetHandleEvent(Action<PetBackPeckHandleType, Vec2> dragEvent) { _dragEvent = std::move(dragEvent); }

  void OnBeginDrag(platform::PointerEvent& pointer) override;
  void OnDrag(platform::PointerEvent& pointer) override;
  void OnEndDrag(platform::PointerEvent& pointer) override;

 private:
  Action<PetBackPeckHandleType, Vec2> _dragEvent;
};

}  // namespace fern
