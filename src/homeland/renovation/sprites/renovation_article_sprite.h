#pragma once

#include <optional>
#include <vector>

#include "core/pause/watting_act_done.h"
#include "homeland/renovation/sprites/abstract_renovation_sprite.h"
#include "sprites/data/base_sprite_data.h"

namespace fern {

class AnimationController;
enum class AnimationStage;
enum class ECharacterAnimations;

// The saved state of a furnishing.
class RenovationArticleData : public BaseSpriteData {
 public:
  void ListFields(FieldList& fields) override;
  int PudeleId() const { return _pudeleId; }

  int _pudeleId = 0;  // the puddle it stands on
};

// Callbacks that wait for the end of a furnishing's skeletal animations: each finish calls the first that waits for
// that animation, once.
class ActEventManager : public Object {
 public:
  explicit ActEventManager(int spriteId) : spriteId(spriteId) {}
  void AddTrigger(ECharacterAnimations animation, const Action<int>& callback);
  void TryTrigger(ECharacterAnimations animation);
  void Clear() { waiting.clear(); }

 private:
  int spriteId;
  std::vector<WattingActDone> waiting;
};

// The part of a furnishing that its tree leaves and abilities ask for.
class AbRenovationArticleSprite : public AbstractRenovationSprite {};

// A furnishing of the decoration scene, standing on its puddle.
class RenovationArticleSprite : public AbRenovationArticleSprite {
 public:
  void Init(int spriteId, int64_t spriteType, const Ptr<BaseSpriteData>& data, bool isInitLevel) override;
  void Destroy(bool isExitLevel) override;
  RenovationArticleData* ArticleData() const;
  int64_t AIFunction() const override;
  std::string AIConfig() const override;
  bool CanRunningBT() override { return true; }
  void OnClick() override;
  void Update() override;
  void ChangeSpriteGraphic(int graphicType, int dirType, std::string_view resName) override;
  using AbstractRenovationSprite::ChangeSpriteGraphic;

  // Plays one of its skeletal animations; the callback hears its finish, or at once when it has no skeleton.
  void DoAnimation(ECharacterAnimations animation, const Action<int>& callback = {});
  void DoAnimation(std::string_view aniName, const Action<int>& callback = {});
  // The skeleton's animation, or none without one.
  std::optional<ECharacterAnimations> CurrentAnimation() const;

 protected:
  void GenerateResName() override;
  void LoadResourceOver() override;

 private:
  void AnimationInfoDelegate(AnimationStage stage, ECharacterAnimations animation);

  Ptr<AnimationController> skeletal;
  Ptr<ActEventManager> actEvents;
};

}  // namespace fern
