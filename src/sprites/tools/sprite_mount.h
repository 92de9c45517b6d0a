#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "base/geometry.h"
#include "platform/scene/component.h"
#include "sprites/graphics/sprite_mount_data.h"
#include "sprites/tools/sprite_mount_table_data.h"

namespace fern {

namespace platform {
class Node;
}
class SpriteMount;

enum class EffectDelayEnum { FRONT, BACK, CUSTOM };
// In place, drawn for each facing; or one that flies away.
enum class SpriteMountCombatEffect { MELEE, REMOVE };

// The mount bench's working state.
struct SpriteMountConfigData {
  std::string configFileName;
  int tableId = 0;
  std::string _image;
  std::string _skin;
  SpriteMountData _spriteMountData;
  EffectDelayEnum _effectDelayEnum = EffectDelayEnum::FRONT;
  bool _playEffect = false;
  float _effectDelay = 0.15f;
  SpriteMountCombatEffect _combatEffect = SpriteMountCombatEffect::MELEE;
  std::string _effectName;
  std::string _mountName;
  std::string _soundName;
  float _soundDelay = 0.15f;
  bool _playSound = true;
  SpriteMountTableData _spriteMountTableData;
};

// Which numbered handle the pointer picks up, and how far it drags it.
class SpriteMountTouch {
 public:
  void AddSelectEvent(const Action<int>& listener) { SelectEvent.Add(listener); }
  void RemoveSelectEvent(const Action<int>& listener) { SelectEvent.Remove(listener); }
  void AddDragEvent(const Action<int, Vec3>& listener) { DragEvent.Add(listener); }
  void RemoveDragEvent(const Action<int, Vec3>& listener) { DragEvent.Remove(listener); }
  void Update();

  Event<void(int)> SelectEvent;
  Event<void(int, Vec3)> DragEvent;

 private:
  int _selectId = -1;
  float _z = 0;
  Vec3 _startPos{};
};

// The mount points of the record as numbered handles on the bench, which the pointer drags into place.
class SpriteMountHandle : public Object {
 public:
  static constexpr float offset = 0.03f;

  void Init(const Ref<platform::Node>& target, SpriteMount& spriteMount);
  void Update();
  void AddChild();
  void RemoveChild(int index);
  int SelectIndex() const { return _selectIndex; }

 private:
  void Layout();
  Ref<platform::Node> CreateChild(const SpriteMountItem& item, int index) const;
  float Scale(const SpriteMountItem& item, int index);
  void SetSelectId(int index) { _selectIndex = index; }
  void OnDrag(int index, Vec3 delta);
  std::vector<SpriteMountItem>& Items() const;

  Ref<platform::Node> _target;
  int _selectIndex = -1;
  SpriteMountTouch _spriteMountTouch;
  SpriteMount* _spriteMount = nullptr;
  float selectScale = 0;
};

// Shows the bench's picture in the world.
class SpriteMountImageController : public ISpriteMountGraph {
 public:
  void Show(const Ref<platform::Node>& parent, const SpriteMountTableData& tableData, int dir) override;
  void Play(std::string_view, bool) override {}

 private:
  std::string _resName;
  Ref<platform::Node> _go;
};

// Shows one side of the bench's figure in the world, as drawn or mirrored.
class SpriteMountSpineController : public ISpriteMountGraph {
 public:
  void Show(const Ref<platform::Node>& parent, const SpriteMountTableData& tableData, int dir) override;
  void Play(std::string_view animation, bool isloop) override;

 private:
  Ref<platform::Node> _go;
  std::optional<SpineResData> _spineResData;
};

class SpriteMountGraphController : public ISpriteGraphController {
 public:
  SpriteMountGraphController(const Ref<platform::Node>& target, SpriteMount& spriteMount)
      : _target(target), _spriteMount(spriteMount) {}
  void ShowImage() override;
  void ShowTable(int dir) override;
  void Play(int direction, std::string_view animationName, bool isLoop) override;

 private:
  Ref<platform::Node> _target;
  SpriteMount& _spriteMount;
  SpriteMountImageController image;
  SpriteMountSpineController spine;
};

class SpriteMountAnimationController {
 public:
  explicit SpriteMountAnimationController(ISpriteGraphController& graph) : graphController(graph) {}
  void Play(int direction, std::string_view animation, bool isloop) {
    graphController.Play(direction, animation, isloop);
  }

 private:
  ISpriteGraphController& graphController;
};

// An attack effect waiting for its moment, then shown for a second.
struct SpriteMountEffectItem {
  static constexpr float _destroyTime = 1.0f;

  Vec3 _position{};
  std::string _effectName;
  Vec3 _dir{};
  float _delayTime = 0;
  SpriteMountCombatEffect _combatEffect = SpriteMountCombatEffect::MELEE;
  int countedFrame = -1;  // a frame's time counts once, however often the list is updated in it
  bool _isCreate = false;
  Ref<platform::Node> effect;
  float _time = 0;
  bool _destroy = false;
};

// Fires the attack effect that the tables name, from a mount point, in one of the eight directions.
class SpriteMountEffectController {
 public:
  static constexpr std::string_view directionArr[] = {"up",     "down",    "left",     "right",
                                                      "leftup", "rightup", "leftdown", "rightdown"};
  static constexpr Vec3 directionVectorArr[] = {{-1, 1, 0}, {1, -1, 0}, {-1, -1, 0}, {1, 1, 0},
                                                {-1, 0, 0}, {0, 1, 0},  {0, -1, 0},  {1, 0, 0}};

  SpriteMountEffectController(const Ref<platform::Node>& target, SpriteMount& spriteMount)
      : _target(target), _spriteMount(spriteMount) {}
  void Init(int tableId);
  void Play(int direction);
  void UpdateItem();
  const std::vector<SpriteMountEffectItem>& Items() const { return _effectItemList; }

 private:
  static void Make(SpriteMountEffectItem& item);
  static void Update(SpriteMountEffectItem& item);

  Ref<platform::Node> _target;
  SpriteMount& _spriteMount;
  std::vector<SpriteMountEffectItem> _effectItemList;
};

struct SpriteMountSoundItem {
  static constexpr float _destroyTime = 1.0f;

  std::string _soundName;
  float _delayTime = 0;
  int countedFrame = -1;
  bool _isCreate = false;
  Ref<platform::Node> sound;
  float _time = 0;
  bool _destroy = false;
};

// Plays the attack sound that the tables name, after its delay.
class SpriteMountSoundController {
 public:
  explicit SpriteMountSoundController(SpriteMount& spriteMount) : _spriteMount(spriteMount) {}
  void Init(int tableId);
  void Play();
  void UpdateItem();
  const std::vector<SpriteMountSoundItem>& Items() const { return _soundItemList; }

 private:
  SpriteMount& _spriteMount;
  std::vector<SpriteMountSoundItem> _soundItemList;
};

// The mount bench: a picture or figure from the tables at the middle of an authoring scene, the handles of its mount
// points, and a preview of its attack.
class SpriteMount : public platform::Component {
 public:
  SpriteMountConfigData _spriteMountConfigData;

  SpriteMountConfigData& SpriteMountConfigData() { return _spriteMountConfigData; }
  fern::SpriteMountHandle& SpriteMountHandle();
  fern::SpriteMountGraphController& SpriteMountGraphController();
  fern::SpriteMountAnimationController& SpriteMountAnimationController();
  fern::SpriteMountEffectController& SpriteMountEffectController();
  fern::SpriteMountSoundController& SpriteMountSoundController();

  void LoadImage(std::string_view imageName);
  void LoadTable(int tableId);
  static void ResetCamera();

 protected:
  void Start() override { ResetCamera(); }
  void Update() override;

 private:
  Ptr<fern::SpriteMountHandle> handle;
  std::optional<fern::SpriteMountGraphController> graphController;
  std::optional<fern::SpriteMountAnimationController> animationController;
  std::optional<fern::SpriteMountEffectController> effectController;
  std::optional<fern::SpriteMountSoundController> soundController;
};

}  // namespace fern
