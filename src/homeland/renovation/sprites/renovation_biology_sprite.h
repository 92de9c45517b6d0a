#pragma once

#include <string>
#include <string_view>

#include "base/ordered_set.h"
#include "homeland/renovation/sprites/abstract_renovation_sprite.h"
#include "sprites/data/base_sprite_data.h"

namespace fern {

class AnimationController;
class ICharacterController;

// The saved state of a character.
class RenovationBiologyData : public BaseSpriteData {
 public:
  void ListFields(FieldList& fields) override;
  int PathPoint() const { return _pathPoint; }

  int _skin = 0;
  std::string _aiConfig;  // its behaviour tree's configuration
  int _pathPoint = 0;     // the path point it last reached
  int _rotation = 0;      // one of the eight directions, 1 to 8
};

// The part of a character that the decoration scene's drawing and walking share.
class AbRenovationBiologySprite : public AbstractRenovationSprite {
 public:
  // Restarts its walk from this point.
  virtual void SetPathPoint(int /*pathPoint*/) {}
};

// A character of the decoration scene.
class RenovationBiologySprite : public AbRenovationBiologySprite {
 public:
  RenovationBiologyData* BiologyData() const;
  void SetPathPoint(int pathPoint) override;
  // Turns it to one of the eight directions, 1 to 8.
  void SetDirectionWithEight(int direction);
  void DoAnimation(std::string_view aniName);
  std::string AIConfig() const override;
  int64_t AIFunction() const override;
  bool CanRunningBT() override { return aiPauseHash.Empty(); }
  Vec3 Position() const override;
  void SetPosition(Vec3 position) override;
  void Destroy(bool isExitLevel) override;
  void ChangeSpriteGraphic(int graphicType, int dirType, std::string_view resName) override;
  using AbstractRenovationSprite::ChangeSpriteGraphic;

  // What the design schedule sets for a stage.
  int Skin() const;
  void ChangeSkin(int skin);
  // Rebuilds its tree only when the name changes.
  void SetAIConfig(std::string_view config);
  void DisplayGraphic(bool shown);
  // Its tree waits while any reason is set.
  void AddAIPause(std::string_view reason);
  void RemoveAIPause(std::string_view reason);
  const OrderedSet<std::string>& AiPauseHash() const { return aiPauseHash; }

 protected:
  void GenerateResName() override;
  void LoadResourceOver() override;

 private:
  Ptr<ICharacterController> controller;  // a model's, when it is drawn as one
  Ptr<AnimationController> skeletal;     // a skeleton's, when it is drawn as one
  OrderedSet<std::string> aiPauseHash;
};

}  // namespace fern
