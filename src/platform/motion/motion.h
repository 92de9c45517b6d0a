#pragma once

#include <optional>
#include <vector>

#include "base/delegate.h"
#include "base/numbers.h"
#include "base/object.h"
#include "platform/motion/tween.h"

namespace fern::platform {

// What a Tween handle points at: a stretch of time, repeated in legs, that can be moved to any moment.
class Motion : public Object {
 public:
  Motion(float legSeconds, Ease defaultEase);

  // Hands a new motion to the frame loop.
  static Tween Launch(Ptr<Motion> motion);

  // Moves a motion that runs on its own.
  void Advance(float seconds);
  void Complete();
  void Restart();
  virtual void Kill();

  // Shows the moment `time` seconds after the first leg's start.
  void Seek(double time);
  // Goes back to before the first step, without callbacks.
  void Rewind();
  // Swaps start and end, and shows the new start.
  virtual void Reverse() {}

  double TotalSeconds() const;
  bool Ended() const { return ended; }
  bool Killed() const { return killed; }
  // Whether what it moves has gone.
  virtual bool Orphaned() const;
  void SetTarget(const Object* object);
  bool Targets(const Object* object) const { return object && target == object; }

  Ease ease;
  float overshoot = kDefaultOvershoot;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  float delay = 0;
  bool unscaled = false;
  bool playing = true;
  bool nested = false;  // a step of a sequence, which moves it
  Action<> onStart, onUpdate, onComplete;

 protected:
  // Reads the start values, once.
  virtual void Begin() {}
  // Shows an eased share of one leg, `laps` whole legs further on.
  virtual void Show(float progress, int laps) = 0;
  // Shows the beginning again, without callbacks.
  virtual void ResetLeg() { Show(0, 0); }

  double legSeconds;

 private:
  friend class SequenceMotion;

  void ShowLeg(double share);
  void CrossTo(int wantedLeg);
  bool AtEnd(double time) const;
  void Finish();

  Ref<const Object> target;
  double elapsed = 0;  // includes the delay
  int leg = 0;
  int inheritedLaps = 0;  // of an incremental sequence round this step
  bool targeted = false;
  bool begun = false;
  bool entered = false;
  bool ended = false;
  bool killed = false;
};

// Runs one value from where it stands to an end value.
template <class T>
class ValueMotion : public Motion {
 public:
  ValueMotion(Delegate<T()> getter, Action<T> setter, T endValue, float seconds)
      : Motion(seconds, Ease::OutQuad), get(std::move(getter)), set(std::move(setter)), to(endValue) {}

  bool Orphaned() const override { return Motion::Orphaned() || !get || !set; }
  void Reverse() override {
    Begin();
    std::swap(*from, to);
    set(*from);
  }

 protected:
  // Where the run really ends, once its start is known.
  virtual T ResolveEnd(const T&, const T& end) const { return end; }

 private:
  void Begin() override {
    if (from) return;
    from = get();
    to = ResolveEnd(*from, to);
  }
  void Show(float progress, int laps) override {
    const float share = progress + static_cast<float>(laps);
    if constexpr (std::is_integral_v<T>) {
      set(RoundToInt(*from + (static_cast<double>(to) - *from) * share));
    } else {
      set(share == 1 ? to : LerpUnclamped(*from, to, share));
    }
  }

  Delegate<T()> get;
  Action<T> set;
  std::optional<T> from;
  T to;
};

// Moves its steps along one time line.
class SequenceMotion : public Motion {
 public:
  SequenceMotion() : Motion(0, Ease::Linear) {}

  void Insert(double time, Motion& step);
  void Append(Motion& step);
  void Join(Motion& step) { Insert(lastAppended, step); }
  void AppendInterval(float seconds);

  bool Orphaned() const override;
  void Kill() override;

 private:
  struct Step {
    double start = 0;
    Ptr<Motion> motion;
  };

  void Show(float progress, int laps) override;
  void ResetLeg() override;
  void MoveStep(const Step& step, double time, int laps);

  std::vector<Step> steps;  // by start time
  double lastAppended = 0;
  double shownTime = 0;
};

}  // namespace fern::platform
