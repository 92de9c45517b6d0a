#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/monitor_data.h"
#include "sprites/i_sprite.h"

namespace fern {

namespace platform {
class PolygonCollider;
}

class EffectEntity;
class Effector;
class SpriteChild;
class SpriteGraphic;
class SpriteSequenceAniData;
class SpriteStateMachine;
class SpriteTween;
enum class AnimationMode;
enum class EatResult;

// The life states, which do not stand in the order of a life.
namespace SpriteStateConstants {
inline constexpr int StateID_Root = 0;
inline constexpr int StateID_Borning = 1;
inline constexpr int StateID_Dying = 2;
inline constexpr int StateID_Living = 3;
inline constexpr int StateID_AfterDead = 4;
}  // namespace SpriteStateConstants

// Where a sprite is as far as the rules go, wherever it is drawn. The map's occupancy keeps the cell up to date.
struct GridWorldPosition {
  MonitorData<Vec3> position;
  MonitorData<Cell> coordinate;
};

// How a picture that hangs on a sprite is drawn.
struct SpriteChildLook {
  Vec3 localPos;
  Vec3 localScale{1};
  int sortingOrder = 1;
  std::string layerName;                             // empty for the sprite's own
  std::string convertLayerName = "TopArticleLayer";  // while the sprite is held
  int imageType = 0;
  int direction = 2;
};

// The base of everything that stands on a map: its node and graphic, its logic position, and its life.
class BaseSprite : public ISprite {
 public:
  // For the factory and the registry. A sprite made while its map loads starts alive; any other is born.
  virtual void Init(int spriteId, int64_t spriteType, const Ptr<BaseSpriteData>& data, bool isInitLevel);
  virtual void Destroy(bool isExitLevel);
  void Update() override;

  // Life. Dying sets the dead flag at once; the death itself plays from the next tick.
  virtual void Dying(const Ptr<SpriteSequenceAniData>& data = nullptr);
  virtual bool IsValid() const { return true; }
  bool MonitorDead() const { return monitorDead.Data(); }
  void AddDeadListener(const Action<bool>& listener) { monitorDead.AddChangeValueListenner(listener); }
  void SetBornData(const Ptr<SpriteSequenceAniData>& data);
  void SetDyingData(const Ptr<SpriteSequenceAniData>& data);
  // -1 before its first tick.
  int GetStateID() const;
  const Ptr<SpriteStateMachine>& GetStateMachine() const { return stateMachine; }
  // Adds the sprite's own ways between its life states: every kind goes from living to dying once its dead flag is set.
  virtual void MakeTransition(SpriteStateMachine& machine);
  bool ShouldToDying() const { return MonitorDead(); }

  // The named states that it is in, and whether they allow a named action.
  void AddState(std::string_view state);
  void RemoveState(std::string_view state);
  bool IsInState(std::string_view state) const;
  bool IsValidHandle(std::string_view handleName) const;

  // What the player may do with it.
  virtual bool CanDrag() const { return true; }
  virtual bool CanProssess() const { return true; }
  virtual bool CanMergeInConfig() const { return false; }
  virtual bool HasBorder() const { return true; }
  void OnLongPress() override;
  void OnDrag(Vec3 position) override;
  // Another sprite is dropped on it, or would be. A sprite that takes nothing in answers with the number 0.
  virtual EatResult OnReceiving(Cell /*cellCoordinate*/, int /*senderSpriteID*/) { return {}; }
  virtual EatResult OnCheckReceivingResult(Cell /*cellCoordinate*/, int /*senderSpriteID*/) { return {}; }

  // Position. Writing the logic position also writes the record; the Tf setters move only the node.
  GridWorldPosition& LogicPosition() { return logicPosition; }
  Vec3 Position() const { return logicPosition.position.Data(); }
  Cell Coordinate() const { return logicPosition.coordinate.Data(); }
  Vec3 TransformPos() const;
  float TransformRotationZ() const;
  Vec3 TransformScale() const;
  void SetTfLogicPos(Vec3 position);
  void SetTfLogicRotationZ(float degrees);
  void SetTfLogicScale(Vec3 scale);

  // Facing, as a SPRITE_DIRECTION_ value.
  int Direction() const { return direction; }
  void SetDirection(int value);
  int CalculateDirection(Vec3 from, Vec3 to, Vec3& orientation) const;

  // Its look.
  const Ptr<SpriteGraphic>& Graphic() const { return spriteGraphic; }
  const Ptr<SpriteTween>& Tween() const { return spriteTween; }
  const std::string& ResName() const { return resName; }
  virtual AnimationMode AniMode() const;
  virtual Vec3 ModelSize() const { return Vec3(1); }
  void ChangeSpriteGraphic(int tableId, std::string_view name);
  virtual void ChangeSpriteGraphic(int graphicType, int dirType, std::string_view name);
  virtual void Stealth();
  virtual void Show();
  bool EnableCollider() const { return enableCollider; }
  virtual void SetEnableCollider(bool value);
  // Makes a drawn outline of several pieces one convex outline round all of them, which is easier to touch.
  static void ResetPolygonCollider(platform::PolygonCollider& pc);

  // Named points on its picture: scaled, and as authored.
  virtual Vec3 GetSpriteMount(std::string_view mountName) const;
  std::optional<Vec3> TryGetSpriteMount(std::string_view mountName) const;

  // Effects that follow it.
  Ptr<EffectEntity> AddEffect(std::string_view name, std::string_view mountName);
  Ptr<EffectEntity> AddEffect(std::string_view name, Vec3 localPosition);
  void RemoveEffect(const Ptr<EffectEntity>& entity);
  void RemoveEffect(std::string_view name);
  // Whether an effect that follows it may still be playing, for its tick to update.
  bool PlaysEffects() const { return effector && hasEffects; }

  // Something that its tick reads has changed: a sprite that rests between ticks is to be ticked again.
  virtual void WakeTick() {}

  // Pictures that hang on it: an article's own, named by its id, or any other.
  Ptr<SpriteChild> AddChild(int articleId, const SpriteChildLook& look);
  Ptr<SpriteChild> AddChild(std::string_view name, std::string_view image, const SpriteChildLook& look);
  void RemoveChild(int articleId);
  void RemoveChild(std::string_view name);
  void RemoveWithInstanceId(int instanceId);
  void RemoveAllChild();
  void HideAllChild();
  void DisplayAllChild();
  const std::vector<Ptr<SpriteChild>>& ChildList() const { return childs; }

 protected:
  // The steps of Init, which run before a subclass's own.
  virtual std::string GetResName() const { return {}; }
  virtual void SetSpriteGraphic();
  virtual void SetSpriteGraphic(int graphicType, int dirType);
  virtual void LoadResource();
  virtual void LoadResourceOver();
  virtual void ChangeSpriteGraphicOver() {}
  virtual void SyncPositionWithLogic(Vec3 position);
  // A sprite made while its map loads starts alive; any other is born.
  virtual void InitStateMachine(bool isInitLevel);

  std::string resName;
  int direction = 1;

 private:
  GridWorldPosition logicPosition;
  MonitorData<bool> monitorDead;
  bool enableCollider = false;
  Ptr<SpriteStateMachine> stateMachine;
  Ptr<SpriteGraphic> spriteGraphic;
  Ptr<SpriteTween> spriteTween;
  std::vector<Ptr<SpriteChild>> childs;
  // Last, beside what an article reads each frame (see docs/architecture.md, "Speed"); whether an effect may still be
  // playing is kept here, so that a sprite without one does not fetch its effector to find that out.
  Ptr<Effector> effector;
  bool hasEffects = false;
};

}  // namespace fern
