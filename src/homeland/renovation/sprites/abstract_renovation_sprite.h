#pragma once

#include <string>
#include <string_view>

#include "ai/functions/ai_instance.h"
#include "ai/tree/tree_parameter.h"
#include "base/delegate.h"
#include "base/geometry.h"
#include "core/util/monitor_data.h"
#include "sprites/i_sprite.h"

namespace fern {

class AbsSpriteGraphicStrategy;
class RenovationSpriteStateMachine;
class RnSpriteSequenceAniData;
class SpriteGraphic;
enum class AnimationMode;

// A furnishing or a character of the decoration scene: its row, its record, its scene object with an exchangeable
// graphic, its life states (born, living, dying) and, when its row names one, its behaviour tree and abilities.
class AbstractRenovationSprite : public ISprite, public IAIInstance {
 public:
  AbstractRenovationSprite();
  ~AbstractRenovationSprite() override;

  // isInitLevel: restored from the save, so it starts living rather than being born.
  virtual void Init(int spriteId, int64_t spriteType, const Ptr<BaseSpriteData>& data, bool isInitLevel);
  virtual void Destroy(bool isExitLevel);
  // (Re)builds the tree and the abilities; without a configuration it has no tree.
  void CreateAI();
  void SetBornData(const Ptr<RnSpriteSequenceAniData>& data);
  // Starts its end; a sprite already dying ignores it.
  void Dying(const Ptr<RnSpriteSequenceAniData>& data);
  bool IsDead() const { return monitorDead.Data(); }
  void AddDeadListener(const Action<bool>& listener) { monitorDead.AddChangeValueListenner(listener); }
  // The id of its life state, or -1.
  int GetStateID() const;
  const Ptr<RenovationSpriteStateMachine>& StateMachine() const { return stateMachine; }

  // The function bits that choose its abilities and the sub-trees of its behaviour.
  virtual int64_t AIFunction() const;
  virtual int64_t SpriteObjectType() const { return type; }
  virtual std::string AIConfig() const = 0;
  virtual AnimationMode AniMode() const;

  // Hides or shows it, and its touch box with it.
  void Stealth();
  void Show();
  virtual Vec3 Position() const;
  virtual void SetPosition(Vec3 position);
  Vec3 GetMountLocalPosition(std::string_view mountName) const;
  Vec3 GetMountPosition(std::string_view mountName) const { return Position() + GetMountLocalPosition(mountName); }

  void ChangeSpriteGraphic(int tableId, std::string_view resName);
  virtual void ChangeSpriteGraphic(int graphicType, int dirType, std::string_view resName);

  void Update() override;
  void OnClick() override;
  void OnDoubleClick() override;
  void OnLongPress() override;

  const Ptr<SpriteGraphic>& Graphic() const { return spriteGraphic; }
  const std::string& ResName() const { return resName; }

 protected:
  virtual void GenerateResName() = 0;
  virtual void LoadResourceOver() {}
  virtual void ChangeSpriteGraphicOver() {}
  void SetSpriteGraphic();
  void SetSpriteGraphic(int graphicType, int dirType);
  void LoadResource();
  void SetTreeFlag(const TreeParameter<bool>& parameter);

  std::string resName;
  Ptr<AbsSpriteGraphicStrategy> sprGraphicStrategy;
  Ptr<SpriteGraphic> spriteGraphic;
  MonitorData<bool> monitorDead{false};
  Ptr<RenovationSpriteStateMachine> stateMachine;

 private:
  void MakeTransition();
};

}  // namespace fern
