#pragma once

#include "sprites/sprite_category.h"

namespace fern {

class NormalArticle;

// Puts a star mark over an ordinary article whose row asks for one.
class NANormalCategory : public ISpriteCategory, public ISpriteCategoryUpdate {
 public:
  void Init(BaseSprite& sprite) override;
  void OnUpdate(float dt) override;
  bool Owes() const override { return unmarked != nullptr; }

 private:
  NormalArticle* unmarked = nullptr;
};

// Brings the camera to a chest that a screen has just put on the map.
class NANormalTrophyCategory : public ISpriteCategory, public ISpriteCategoryUpdate {
 public:
  void Init(BaseSprite& sprite) override;
  void OnUpdate(float dt) override;
  bool Owes() const override { return unseen != nullptr; }

 private:
  NormalArticle* unseen = nullptr;
};

}  // namespace fern
