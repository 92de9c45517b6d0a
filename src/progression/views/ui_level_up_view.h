#pragma once

#include <cstdint>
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
  // Puts the awards, their heading and Tap to continue right of the point the currencies fly from and left of the map
  // screen's buttons, in one line or, where that is too long for the room, in two.
  void FitAwards();

  Ptr<UILevelUpPresenter> m_presenter;
  Ptr<UILevelUpModel> args;
  std::vector<Ptr<UIlevelUpItemView>> ItemViews;
  Vec2 fittedTo{0};  // the screen's size when the awards were last put in place
};

}  // namespace fern
