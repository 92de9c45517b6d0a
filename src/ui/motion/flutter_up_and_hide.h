#pragma once

#include <vector>

#include "base/geometry.h"
#include "platform/motion/ease.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"

namespace fern {

namespace platform {
class Graphic;
}

// An interface element rises and fades away, then goes back to its place hidden.
class FlutterUpAndHide : public platform::Component {
 public:
  static constexpr float kMoveShorterBy = 0.38f;  // the rise ends this much before the fade

  void Describe(platform::Fields& fields) override;

  // Refused while it flutters, without a target or while the object is inactive.
  void StartFlutter();
  // Hidden and back in its old place.
  void StopAndRevertFlutter();
  bool IsFluttering() const { return isFluttering; }

  Ref<platform::Node> FlutterTarget;  // its own node when empty
  platform::Ease m_EaseType = platform::Ease::InQuart;
  float m_PeriodTime = 1.2f;
  Vec3 m_endPos{0};  // in the target's parent; none: m_endYValue above where it rests
  float m_endYValue = 1;

 private:
  void Start() override;
  platform::Node* Target() const { return FlutterTarget ? FlutterTarget.Get() : &GetNode(); }
  void SetAlphas(float alpha);

  platform::Tween m_tweener;
  Vec3 m_originalPos{0};
  std::vector<Ref<platform::Graphic>> m_grapbics;
  std::vector<platform::Tween> m_tweeners;
  bool isFluttering = false;
};

}  // namespace fern
