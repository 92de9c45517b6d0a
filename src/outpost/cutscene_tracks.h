#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/timeline/timeline_behaviour.h"

namespace fern {

namespace platform {
class Node;
class SkeletonRenderer;
}  // namespace platform

// Marks a thing of a cutscene that can be tapped: a tap fires this signal, which a click-signal clip sets.
class PassiveSignalData : public platform::Component {
 public:
  void Describe(platform::Fields& fields) override;

  int clickSignalId = -1;
};

// A character's skeleton clip while the clip lasts, and its default one after.
class SpineBehaviour : public platform::TimelineBehaviour {
 public:
  enum class Direction { Left = 1, Right = -1 };

  void OnStart(platform::Node* bound) override;
  void OnStop(platform::Node* bound) override;
  void SetAnim(const std::string& name);
  const std::string& DefaultAnim() const;

  std::string animName;
  bool loop = true;
  std::string defaultAnim;
  std::string orderLayerName;
  Direction dir = Direction::Right;

 private:
  platform::SkeletonRenderer* anim = nullptr;
  platform::Node* go = nullptr;
};

// Sets which signal a tap on its thing fires, every frame while the clip lasts; the id stays after it.
class PassiveSignalBehaviour : public platform::TimelineBehaviour {
 public:
  void ProcessFrame(platform::Node* bound, double localTime) override;

  int clickSignalId = -1;
};

// A full-screen tint over the cutscene while the clip lasts, faded in: pptype 1 tints with the colour in parameter1,
// 2 fades to black; parameter2 is the strength, parameter3 the seconds of the fade.
class PostProcessBehaviour : public platform::TimelineBehaviour {
 public:
  void OnStart(platform::Node* bound) override;
  void OnStop(platform::Node* bound) override;
  void ProcessFrame(platform::Node* bound, double localTime) override;

  int pptype = 0;
  std::string parameter1;
  std::string parameter2;
  std::string parameter3;
  std::string parameter4;
  std::string parameter5;

 private:
  platform::Node* go = nullptr;
};

// Registers the three track kinds of the cutscenes.
void RegisterCutsceneTracks();

}  // namespace fern
