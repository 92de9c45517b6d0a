#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/geometry.h"
#include "core/score/score_system_data.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class UILevelUpPresenter;
class UILevelUpModel;

// One award line of the level-up popup: a currency's icon, or an article, and how many.
class UIlevelUpItemView : public UIElement {
 public:
  using UIElement::UIElement;
  void Refresh(int64_t type, int articleId, int count);
  void Hide();

  bool m_valid = false;
};

// Announces a new home level and shows its awards; opening it grants the awards of every level reached since the last.
class UILevelUpView : public UIBaseView {
 public:
  using Awards = std::vector<ScoreSystem_TableData::Award>;

  void SetLevel(int level) const;
  void RefreshRewards(const Awards& awards);
  // Where the currencies fly from.
  static Vec3 GetContentPos();
  void RefreshLocalization() override;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;
  void Update(float deltaTime) override;

 private:
  // Puts the awards and their heading under the banner, right of the point the currencies fly from, left of the map
  // screen's buttons, in one line or two, drawn smaller where the room is
  // short, and the star and banner smaller and higher up where they would be drawn too small; Tap to continue under
  // them at the bottom.
  void FitAwards();

  Ptr<UILevelUpPresenter> m_presenter;
  Ptr<UILevelUpModel> args;
  std::vector<Ptr<UIlevelUpItemView>> ItemViews;
  Vec2 fittedTo{0};  // the screen's size when the awards were last put in place
};

}  // namespace fern
