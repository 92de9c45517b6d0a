#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "hud/core/hud_view_base.h"
#include "platform/scene/component.h"

namespace fern {

namespace platform {
class SpriteRenderer;
}

// A mark that floats over an article of the new homeland: something to take there, or an order's state. A tap runs
// what the mark was shown with.
class HUDIconMark_Heroic : public HUDViewBase {
 public:
  enum class eIconMarkType { CommonMark = 1, OrderForm_CanOrder, OrderForm_Making, OrderForm_Finished };
  enum class eIconMarkBackgroundType { Normal_BG = 1, Red_BG };

  void Refresh(const Ptr<HUDModelBase>& newModel) override;
  void OnClick(const Ref<Node>& go) override;

  void SwitchContent(int iconMarkType);
  void RefreshIcon(int iconMarkType, int articleId);
  void SwitchBackground(int iconMarkBackgroundType);

 private:
  int m_lastArticleId = 0;
};

// Over a red worker: how much of its time is left; a tap on it shows the time in words until the next tap elsewhere.
class HUDRedWorker_Heroic : public HUDViewBase {
 public:
  void Init(const Ref<Node>& go) override;
  void Refresh(const Ptr<HUDModelBase>& newModel) override;
  // Another language writes the time anew.
  void RefreshLocalization() override { m_timerShown.reset(); }

  // 0 the bar, 1 the bar with the time, -1 neither.
  void SwitchPart(int index);

 protected:
  // A tap elsewhere switches the part by itself, and the next refresh settles what shows; another language writes
  // the time anew.
  bool RefreshesFromModelAlone() const override {
    return m_index == m_currentShowPartIndex && m_timerShown.has_value();
  }

 private:
  void OnGestureDown(platform::Node* tapped);

  int m_currentShowPartIndex = -1;
  bool m_clickToShow = false;
  int m_index = -2;
  // The timer's text is written again only when the seconds that it shows change.
  Ref<Node> m_timerText;
  std::optional<int> m_timerShown;
};

// A bar cut into equal cells by lines: a crop's harvests, a tree's fellings. It only redraws when the numbers change.
class HUDSlider_Cell : public platform::Component {
 public:
  void Describe(platform::Fields& fields) override;

  void SetProgress(int sum, int current);
  void RefreshCell(int cellSum);
  std::vector<float> Calculate(int cellSum);

  float FillWidth = 0;
  Ref<platform::SpriteRenderer> SliderFill_CurrentProgress;
  Ref<platform::SpriteRenderer> SliderFill_NextProgress;
  Ref<platform::Node> LineContent;
  std::string LineTemplate;  // the template of one divider line

 private:
  void RefreshLines(int lineCount);

  int m_sum_lastSet = 0;
  int m_current_LastSet = 0;
  std::vector<float> posList;
};

}  // namespace fern
