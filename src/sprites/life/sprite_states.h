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
  SpriteSequenceState(int id, float least) : SpriteState(id), leastSeconds(least), testLeftTime(least) {}

  void SetData(const Ptr<SpriteSequenceAniData>& aniData) { data = aniData; }
  // Its sequence has played, and its least time has passed.
  bool IsOver() const { return sequenceDone && testLeftTime < 0; }
  void Entry(BaseSprite& sprite) override;
  void Update(BaseSprite& sprite, float dt) override;

 protected:
  bool sequenceDone = true;  // so that a stage whose entry was cut short still ends

 private:
  void OnSequenceAniComplete() { sequenceDone = true; }

  const float leastSeconds;
  float testLeftTime;
  Ptr<SpriteSequenceAniData> data;
  Ptr<SpriteSequenceAniController> sequenceAniController;
};

class SpriteBorningState : public SpriteSequenceState {
 public:
  SpriteBorningState();

  void Entry(BaseSprite& sprite) override;
  void Exit(BaseSprite& sprite) override;
  // The guard of the way to life.
  bool ShouldToLiving() { return IsOver(); }
};

class SpriteLivingState : public SpriteState {
 public:
  SpriteLivingState();

  void Entry(BaseSprite& sprite) override;
  void Update(BaseSprite& sprite, float dt) override;
  void Exit(BaseSprite& sprite) override;
  // Whether its update does anything.
  bool HasStandby() const { return static_cast<bool>(aniController); }

 private:
  Ptr<SpriteStandbyAniController> aniController;  // only for a sprite that has idle animations
};

// Once its sequence has played, it asks every tick for the sprite to be removed.
class SpriteDyingState : public SpriteSequenceState {
 public:
  SpriteDyingState();

  void Entry(BaseSprite& sprite) override;
  void Update(BaseSprite& sprite, float dt) override;

 private:
  // Asks for the sprite to be removed.
  void Dead(const BaseSprite& sprite) const;
};

// What follows death. No way leads here; the id is kept for it.
class SpriteAfterDeadState : public SpriteState {
 public:
  SpriteAfterDeadState();

  void Entry(BaseSprite& /*sprite*/) override {}
  void Update(BaseSprite& /*sprite*/, float /*dt*/) override {}
};

}  // namespace fern
