#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "base/color.h"
#include "base/delegate.h"
#include "base/geometry.h"
#include "platform/text/text_style.h"
#include "ui/core/ui_element.h"

namespace fern {

namespace platform {
class ParticleSystem;
}  // namespace platform

// One count that a widget of the currency bar runs up or down to.
struct UIAnimationInfo {
  float waitTime = 0;  // before it may start
  float lifeTime = 0;  // how long it runs; worked out when it starts
  float duration = 0;  // how long it has run
  int target = 0;
  int total = 1;  // the cap shown after the slash
};

// One widget of the currency bar: an icon that fly-ins land on, a count that runs towards each new value, and a button
// that opens where more can be had, or says why it can't yet.
class UICoin : public UIElement {
 public:
  UICoin(const Ref<Node>& node, int64_t coinType, const Action<>& onClick);

  // Queues a count, or with `directly` shows the value at once and forgets the queue.
  void SetTargetCount(UIAnimationInfo info, bool directly);
  void UpdateText(int current, int max) const;
  // A disabled widget greys its button and answers a tap with its tip, if it has one. Empty texts keep the last ones.
  void SetEnableClick(bool enable, std::string_view tipsKey = {}, std::string_view tipsParameter = {});
  // 0.3 s for no difference, growing to 1 s at 10,000.
  static float CalcAnimationTime(int diff);

  // What flies in, and where it lands.
  Ref<Node> TargetPrefab() const { return TryChild("AnimationPrefab"); }
  Vec3 TargetPosition() const { return Child("Image")->Position(); }
  const Ref<Node>& Go() const { return root; }

  virtual void Update(float deltaTime) { CountStep(deltaTime); }
  virtual void OnHide() {}
  virtual void RefreshLocalization() {}

  const int64_t type;
  int currentValue = 0;
  std::deque<UIAnimationInfo> animationInfos;
  bool isPlaying = false;
  // A fly-in is under way: the next value waits until its icons land.
  bool waitAnimation = false;
  float animationTime = 0;

 protected:
  void CountStep(float deltaTime);
  void ShowOverCapPill() const;

 private:
  void PlayEffect();
  void StopEffect();
  void OnButtonClick();

  Action<> onClick;
  Ref<platform::ParticleSystem> particle;
  bool m_enableClick = true;
  mutable std::optional<platform::Underlay> authoredOutline;  // the count's outline as the template gives it
  mutable std::optional<Color> authoredInk;                   // and its colour
  mutable bool overCap = false;                               // the count shown is over its cap
  std::string m_tipsKey;
  std::string m_tipsParameter;
};

// The workers who are free, of all there are, and the days left of the extra one.
class UIWorker : public UICoin {
 public:
  using UICoin::UICoin;
  void RefreshWorkerCount(int cur, int max) const;
  void RefreshMoreWorker(bool hasExtra) const;
  void RefreshLeftTime() const;
  void Update(float deltaTime) override;
};

// The workers' energy: the wait for the next point, the pass's buff, the dial's red dot and a tutorial's arrow.
class UIWorkerPhy : public UICoin {
 public:
  UIWorkerPhy(const Ref<Node>& node, int64_t coinType, const Action<>& onClick);
  void Update(float deltaTime) override;
  void OnHide() override;
  void RefreshLocalization() override;

  void RedpopintShow() const;
  void TimerCountDownShow() const;
  void SetBuffShow() const;
  void SetTutorialArrow(int id, bool isShow) const;
  void HideTutorialArrow() const;

 private:
  void OnBtnBgClick() const;
  void OnBtnGetClick();
};

// The workers' stamina of the activity map.
class UIActivityWorkerPhy : public UICoin {
 public:
  using UICoin::UICoin;
  void Update(float deltaTime) override;
  void TimerCountDownShow() const;
};

// The energy that entering a level costs.
class UIPhysicalKey : public UICoin {
 public:
  using UICoin::UICoin;
  void Update(float deltaTime) override;
  void TimerCountDownShow() const;
};

}  // namespace fern
