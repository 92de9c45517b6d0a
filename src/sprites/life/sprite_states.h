#pragma once

#include "base/object.h"

namespace fern {

class BaseSprite;
class SpriteSequenceAniController;
class SpriteSequenceAniData;
class SpriteStandbyAniController;

// One stage of a sprite's life.
class SpriteState : public Object {
 public:
  explicit SpriteState(int id) : stateID(id) {}

  int StateID() const { return stateID; }
  virtual void Entry(BaseSprite& sprite) = 0;
  virtual void Update(BaseSprite& sprite, float dt) = 0;
  virtual void Exit(BaseSprite& /*sprite*/) {}

 private:
  int stateID;
};

// A stage that plays a sequence of animations, if it was given one, and lasts at least a set time.
class SpriteSequenceState : public SpriteState {
 public:
  SpriteSequenceState(int id, float leastSeconds) : SpriteState(id), testLeftTime(leastSeconds) {}

  void SetData(const Ptr<SpriteSequenceAniData>& aniData) { data = aniData; }
  bool IsOver() const { return sequenceDone && testLeftTime < 0; }
  void Entry(BaseSprite& sprite) override;
  void Update(BaseSprite& sprite, float dt) override;

 protected:
  bool sequenceDone = true;  // so that a stage whose entry was cut short still ends

 private:
  void OnSequenceAniComplete() { sequenceDone = true; }

  float testLeftTime;
  Ptr<SpriteSequenceAniData> data;
  Ptr<SpriteSequenceAniController> sequenceAniController;
};

class SpriteBorningState : public SpriteSequenceState {
 public:
  SpriteBorningState();

  void Entry(BaseSprite& sprite) override;
  void Exit(BaseSprite& sprite) override;
};

class SpriteLivingState : public SpriteState {
 public:
  SpriteLivingState();

  void Entry(BaseSprite& sprite) override;
  void Update(BaseSprite& sprite, float dt) override;
  void Exit(BaseSprite& sprite) override;

 private:
  Ptr<SpriteStandbyAniController> aniController;  // only for a sprite that has idle animations
};

// Once its sequence has played, it asks every tick for the sprite to be removed.
class SpriteDyingState : public SpriteSequenceState {
 public:
  SpriteDyingState();

  void Entry(BaseSprite& sprite) override;
  void Update(BaseSprite& sprite, float dt) override;
};

}  // namespace fern
