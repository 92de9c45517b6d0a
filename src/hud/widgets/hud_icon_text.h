#pragma once

#include <string>
#include "base/color.h"
#include "hud/core/hud_view_base.h"

namespace fern {

namespace platform {
class SpriteRenderer;
class WorldText;
}  // namespace platform
class PopOutAndClose;
class RasingCurveRandomEnd;

// A gain that pops up where it happened, rises along a curve and vanishes: score, population, activity points,
// another currency, or minutes taken off a building. Finished labels go back to the manager's pool.
class HUDIconText : public HUDViewBase {
 public:
  void Init(const Ref<Node>& go) override;
  void Refresh(const Ptr<HUDModelBase>& newModel) override;

  void SetText(std::string_view desc);

 private:
  void HideAllIcons();
  void SwitchSocre();
  void SwitchPopulation();
  void SwitchActivityScore();
  void switchToSharedIcon();
  void switchToReduceTime();
  void SetColor(Color color);
  // The label has finished: it hides and goes back to the pool.
  void RemoveViewFromList();

  Ref<Node> m_goIconShared;
  Ref<Node> m_goIconPopulation;
  Ref<Node> m_goIconActivityScore;
  Ref<Node> m_goIconReduceTime;
  Ref<platform::WorldText> m_textDesc;
  Ref<PopOutAndClose> m_popOutAndClose;
  Ref<RasingCurveRandomEnd> m_rasingCurveRandonEnd;
  static constexpr Color _colorBlue{0.0352f, 0.8555f, 1, 1};
  std::string m_activityID;
};

}  // namespace fern
