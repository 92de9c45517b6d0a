#pragma once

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
  void Hide(BaseSprite& sprite, int seconds);

  // The ends of the steps that block.
  void MoveToEnd();
  void HideDone();
  void FinishStep();

  int spriteID = 0;
  Ptr<SpriteSequenceAniData> data;
  Action<> onComplete;
  Vec3 bornDest;
};

}  // namespace fern
