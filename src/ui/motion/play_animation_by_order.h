#pragma once

#include <deque>

#include "base/delegate.h"
#include "platform/scene/component.h"

namespace fern {

class PlayAnimationElement;

// Shows the children of a container one after another, each with its clip.
class PlayAnimationByOrder : public platform::Component {
 public:
  // The first `count` take their time and the rest hurry; below 1, none hurries. Ignored while some are still waiting.
  void Play(int count = -1);
  // Shows at once those that are still waiting.
  void Stop();
  bool Playing() const { return playing; }
  void OnAllElementDone();

  void Describe(platform::Fields& fields) override;

  bool PlayOnEnable = false;
  float SpaceTime = 0.1f;  // seconds from one element to the next
  Action<> OnAllElementDoneCallback;

 protected:
  void OnEnable() override;

 private:
  void OnElementPlayDone();

  std::deque<Ref<PlayAnimationElement>> elements;
  int needPlayCount = 0;
  int alreadyPlayCount = 0;
  bool playing = false;
};

}  // namespace fern
