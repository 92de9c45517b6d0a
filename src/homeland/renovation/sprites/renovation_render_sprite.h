/*
 * Declares a drawing that is animated but has no behaviour, and the set that ticks such drawings.
 * A drawing needs Init before use and Destory at its end; the updater only calls Update on those
 * added to it.
 */
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "base/geometry.h"
#include "base/object.h"

namespace fern {

class AbsSpriteGraphicStrategy;
class AnimationController;
class Effector;
class SpriteGraphic;
enum class ECharacterAnimations;

namespace platform {
class Node;
}

// A drawing of a furnishing and nothing more: what the avatar chooser shows on a puddle before the player decides.
class RenovationRenderSprite : public Object {
 public:
  RenovationRenderSprite();
  ~RenovationRenderSprite() override;

  void Init(int id, std::string_view res, int imageType, int direction);
  void Update();
  void DoAnimation(ECharacterAnimations type);
  void DoAnimation(std::string_view name);
  void AddEffect(std::string_view name, Vec3 localPosition);
  void Destory();
  Vec3 Postion() const;
  void SetPostion(Vec3 position);
  const Ref<platform::Node>& Go() const { return go; }

  // Set by Init; picks the table row that tells whether the drawing is a skeleton.
  int TableID = 0;

 private:
  void SetSpriteGraphic(int graphicType, int dirType);
  void LoadResourceOver();

  Ptr<AbsSpriteGraphicStrategy> sprGraphicStrategy;
  Ptr<SpriteGraphic> spriteGraphic;
  Ref<platform::Node> go;
  // Null unless the drawing is a skeleton.
  Ptr<AnimationController> spineCharactCtl;
  Ptr<Effector> _effector;
};

// Ticks the drawings that the avatar chooser shows.
class RenovationRenderSpriteUpdater : public Object {
 public:
  // A set, so a drawing added twice is still ticked once per update.
  void AddSprite(const Ptr<RenovationRenderSprite>& sprite) { sprites.insert(sprite); }
  void RemoveSprite(const Ptr<RenovationRenderSprite>& sprite) { sprites.erase(sprite); }
  void Update();
  // Only forgets the drawings; their own Destory isn't called.
  void Destroy() { sprites.clear(); }
  size_t Count() const { return sprites.size(); }

 private:
  std::unordered_set<Ptr<RenovationRenderSprite>> sprites;
};

}  // namespace fern
