#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "base/delegate.h"
#include "base/geometry.h"
#include "base/object.h"
#include "core/util/fixed_random.h"
#include "sprites/i_sprite.h"

namespace fern {

// One step of a furnishing's appearing or leaving: a skeletal act that holds the queue until it ends.
struct RnSpriteSequenceAniItem {
  enum class AniTypeEnum { SpineAct_Block = 0 };

  AniTypeEnum Type = AniTypeEnum::SpineAct_Block;
  bool IsDone = false;
  bool HasTriggerPlay = false;
  Vec3 PosParam1{0};
  Vec3 PosParam2{0};
  std::string StrParam1;  // the animation
  std::string StrParam2;

  static bool IsBlock(AniTypeEnum type);
};

// The steps that a sprite plays as it is born or as it dies, first in first out.
class RnSpriteSequenceAniData : public Object {
 public:
  // A queue of one act, or none for an empty name.
  static Ptr<RnSpriteSequenceAniData> OfAct(const std::string& aniName);

  void Enqueue(const RnSpriteSequenceAniItem& item) { items.push_back(item); }
  RnSpriteSequenceAniItem* Peek() { return items.empty() ? nullptr : &items.front(); }
  RnSpriteSequenceAniItem Dequeue();
  bool IsEmpty() const { return items.empty(); }
  std::vector<RnSpriteSequenceAniItem> GetAllAni() const { return {items.begin(), items.end()}; }

 private:
  std::deque<RnSpriteSequenceAniItem> items;
};

class IRenovationSpriteSequenceAniController : public Object {
 public:
  // False when there is nothing to play: the caller treats it as done.
  virtual bool Init(int spriteId, const Ptr<RnSpriteSequenceAniData>& data, const Action<>& onComplete) = 0;
  virtual void Update(float deltaTime) = 0;
};

// Plays a sprite's sequence step by step, and says when the queue has emptied.
class RnSpriteSequenceAniController final : public IRenovationSpriteSequenceAniController {
 public:
  bool Init(int spriteId, const Ptr<RnSpriteSequenceAniData>& data, const Action<>& onComplete) override;
  void Update(float deltaTime) override;

 private:
  void Start(RnSpriteSequenceAniItem& item);

  int spriteId = -1;
  Ptr<RnSpriteSequenceAniData> queue;
  Action<> onComplete;
};

// A timed idle effect of a living sprite.
struct RnSpriteStandbyTriggerData {
  enum class AniTypeEnum { Effect = 0 };

  RnSpriteStandbyTriggerData(AniTypeEnum type, int maxInterval, int minInterval, std::string para1, std::string para2)
      : Type(type),
        MaxInterval(maxInterval),
        MinInterval(minInterval),
        Para1(std::move(para1)),
        Para2(std::move(para2)) {}
  RnSpriteStandbyTriggerData(AniTypeEnum type, std::string para1, std::string para2)
      : Type(type), IsAlwaysLoop(true), Para1(std::move(para1)), Para2(std::move(para2)) {}

  AniTypeEnum Type;
  bool IsAlwaysLoop = false;
  float NextCheckTime = 0;
  int MaxInterval = 0;
  int MinInterval = 0;
  std::string Para1;  // the effect
  std::string Para2;  // the mount it stands on
};

class IRnSpriteStandbyAniTrigger : public Object {
 public:
  virtual RnSpriteStandbyTriggerData::AniTypeEnum Type() const = 0;
  virtual void Init(const RnSpriteStandbyTriggerData& data) = 0;
  virtual void Update(float deltaTime) = 0;
  virtual bool IsTrigger() const = 0;
  virtual void Reset() = 0;
  virtual const std::string& Para1() const = 0;
  virtual const std::string& Para2() const = 0;
};

// A trigger that counts down only when it is not always looping; one that always loops fires once.
class RnSpriteUninterruptableStandbyTrigger : public IRnSpriteStandbyAniTrigger {
 public:
  RnSpriteStandbyTriggerData::AniTypeEnum Type() const override { return data->Type; }
  void Init(const RnSpriteStandbyTriggerData& value) override;
  void Update(float deltaTime) override;
  bool IsTrigger() const override { return data->NextCheckTime <= 0; }
  void Reset() override;
  const std::string& Para1() const override { return data->Para1; }
  const std::string& Para2() const override { return data->Para2; }

 protected:
  float Draw();
  std::optional<RnSpriteStandbyTriggerData> data;
  FixedRandom random;
};

// A trigger that always counts down; one that always loops fires every ten seconds.
class RnSpriteInterruptableStandbyTrigger final : public RnSpriteUninterruptableStandbyTrigger {
 public:
  static constexpr float AlwaysLoopCheckTime = 10.0f;
  void Update(float deltaTime) override;
  void Reset() override;
};

class RnSpriteStandbyAniTriggerFactory {
 public:
  static Ptr<IRnSpriteStandbyAniTrigger> Create(RnSpriteStandbyTriggerData::AniTypeEnum type);
};

class IRnSpriteStandbyAniController : public Object {
 public:
  virtual bool Init(int spriteId) = 0;
  virtual void Update(float deltaTime) = 0;
  virtual void StopAll() = 0;
};

// The idle effects of a living sprite. No sprite is given any yet, so Init reports false and the living state drops it.
class RnSpriteStandbyAniController final : public IRnSpriteStandbyAniController {
 public:
  bool Init(int spriteId) override;
  void Update(float deltaTime) override;
  void StopAll() override;
  void AddTrigger(const RnSpriteStandbyTriggerData& data);

 private:
  void Play(IRnSpriteStandbyAniTrigger& trigger);
  static void PlayEffect(ISprite&, const std::string&, const std::string&) {}
  static void StopEffect(ISprite&, const std::string&) {}

  int spriteId = -1;
  std::vector<Ptr<IRnSpriteStandbyAniTrigger>> triggers;
};

}  // namespace fern
