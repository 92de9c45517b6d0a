#pragma once

#include <string>
#include <string_view>

#include <vector>

#include "base/delegate.h"
#include "base/routine.h"
#include "platform/scene/component.h"

namespace fern {

namespace platform {
class SkeletonGraphic;
class SkeletonRenderer;
}  // namespace platform

// Puts an authored skeleton on its sorting layer and starts its clip.
class SpineDisplayOrder : public platform::Component {
 public:
  void Describe(platform::Fields& fields) override;
  void SetOrderLayer(std::string_view value) const;
  void SetAnimation() const;

  bool loop = true;
  std::string layer;
  std::string animation;

 protected:
  void Start() override;

 private:
  Ref<platform::SkeletonRenderer> mr;
};

// An interface figure that idles, and now and then plays one of its interludes, in turn, after a random pause.
class PlaySpineAnimationOnUI : public platform::Component {
 public:
  void Describe(platform::Fields& fields) override;
  void StartRandomSpacePlay();
  void StopRandomSpacePlay();
  void PlayAnimation(std::string_view animationName, bool isLoop, const Action<>& completeCB);

  std::string defaultAnimationName;
  std::vector<std::string> animationNames;
  float timeSpace_LowerLimit = 3;
  float timeSpace_UpperLimit = 6;
  float randomTimeSpace = 0;

 protected:
  void Start() override;

 private:
  Routine RandomSpacePlay();
  void OnComplete(const std::string& name);

  Ref<platform::SkeletonGraphic> skeletonGraphic;
  bool isStopRandomSpacePlay = false;
  Ref<RunningRoutine> randomSpacePlayRoutine;
  bool m_hasStart = false;
  Action<> completeCB;
};

}  // namespace fern
