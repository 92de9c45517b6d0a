#pragma once

#include <optional>
#include "platform/scene/component.h"

namespace fern {

namespace platform {
class SpriteRenderer;
class WorldText;
}  // namespace platform

// A bar in the world. Write `Value`; the fill and the label follow in the frame's update.
class HUDSlider : public platform::Component {
 public:
  void Describe(platform::Fields& fields) override;

  // What is drawn now, from 0 to 1.
  float Progress() const { return progress.value_or(0); }
  void SetProgress(float value);
  // The label counts up to this total, or shows a percentage when it is 0.
  int TotleNum() const { return totleNum; }
  void SetTotleNum(int value);
  // Keeps the fill's colour. An empty bar hides its fill, so that no sliver of it shows.
  void SetFillAlpha(float alpha);

  float Value = 0;
  Ref<platform::SpriteRenderer> SliderBg;
  Ref<platform::SpriteRenderer> SliderFill;
  Ref<platform::WorldText> Text;
  float FillWidth = 0;  // in units; 0 for the background's

 private:
  void Update() override;
  void WriteLabel();

  int totleNum = 0;
  std::optional<float> progress;
};

}  // namespace fern
