#pragma once

#include <string_view>

#include "base/delegate.h"
#include "base/geometry.h"
#include "base/object.h"

namespace fern {

class BaseSprite;
class SpriteSequenceAniData;
struct SpriteSequenceAniItem;

// Plays the steps of a birth or a death one after another.
class SpriteSequenceAniController : public Object {
 public:
  // False when there is nothing to play.
  bool Init(int id, const Ptr<SpriteSequenceAniData>& steps, const Action<>& done);
  // Calls back each time that it finds the steps played out.
  void Update(float dt);

 private:
  void Play(BaseSprite& sprite, SpriteSequenceAniItem& item);
  void BornMoveTo(BaseSprite& sprite, Vec3 src, Vec3 dest);
  static void BornShake(BaseSprite& sprite);
  static void BornZoomIn(BaseSprite& sprite);
  static void BornZoomInOut(BaseSprite& sprite);
  void Hide(BaseSprite& sprite, int seconds);
  static void PlayOneShotWorldEffect(std::string_view name, Vec3 position);
  static void PlayOneShotSpriteEffect(BaseSprite& sprite, std::string_view name, std::string_view mount);
  static void PlayOneShotSound(std::string_view name);
  void ZoomOut(BaseSprite& sprite);
  void DyingMoveTo(BaseSprite& sprite, Vec3 position);

  // The ends of the steps that block: each marks the step at the head as done.
  void MoveToEnd();
  void HideDone();
  void ZoomOutDone() { FinishStep(); }
  void DyingMoveToEnd() { FinishStep(); }
  void FinishStep();
  BaseSprite* FindSprite() const;

  int spriteID = 0;
  Ptr<SpriteSequenceAniData> data;
  Action<> onComplete;
  Vec3 bornDest;
};

}  // namespace fern
