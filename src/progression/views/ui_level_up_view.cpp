#include "progression/views/ui_level_up_view.h"

#include <algorithm>

#include "core/game_constants.h"
#include "hud/hud_manager.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/rect_layout.h"
#include "progression/views/ui_level_up_model.h"
#include "progression/views/ui_level_up_presenter.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;

// The currencies leave the point they fly from down and to the left, and come back round above it: the awards keep
// this far right of it.
constexpr float kRightOfFlights = 40;
// Between the awards and a button of the map's screen, or the screen's edge.
constexpr float kBesideButtons = 24;
// How far in from the right-hand edge the map screens' column of buttons reaches, where no button is found.
constexpr float kButtonsReach = 220;
// The height, from the screen's bottom, up to which the awards, their heading and Tap to continue stand.
constexpr float kAwardsTop = 480;

}  // namespace

void UIlevelUpItemView::Refresh(int64_t type, int articleId, int count) {
  for (const Path icon :
       {"img_Icon_Gold", "img_Icon_Physical", "img_Icon_Diamond", "img_Icon_Magic", "img_Icon", "trans_Graphic"}) {
    UIElement::Hide(icon);
  }
  switch (type) {
    case GAMEOBJECT_FIGURE_DIAMOND: Show("img_Icon_Diamond"); break;
    case GAMEOBJECT_FIGURE_HEROIC_MAGIC_VALUE: Show("img_Icon_Magic"); break;
    case GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT: Show("img_Icon_Gold"); break;
    case GAMEOBJECT_FIGURE_HEROIC_PHYSICAL_VALUE: Show("img_Icon_Physical"); break;
    default:
      if (articleId != -1) SetItem("Pic", articleId);
      break;
  }
  SetText("text_Count", Format("x{0}", count));
  root->SetActive(true);
  m_valid = true;
}

void UIlevelUpItemView::Hide() {
  root->SetActive(false);
  m_valid = false;
}

void UILevelUpView::OnCtor() { m_presenter = MakePresenter<UILevelUpPresenter>(); }

void UILevelUpView::OnLoaded() {
  Hide("Panel/Item");
  OnClick("Panel", {this, &UILevelUpView::Close});
}

void UILevelUpView::OnOpen(const Ptr<IUIModel>& model) {
  args = model.As<UILevelUpModel>();
  if (args) m_presenter->SetModel(args);
  FitAwards();
}

// The window may change its shape while the popup is up.
void UILevelUpView::Update(float) {
  if (platform::Screen::Size() != fittedTo) FitAwards();
}

void UILevelUpView::FitAwards() {
  const Ref<Node> content = Child("Panel/Content");
  const Ref<platform::GridGroup> grid = content ? content->GetComponent<platform::GridGroup>() : nullptr;
  if (!grid) return;
  const Vec2 screen = platform::Screen::Size();
  fittedTo = screen;
  int shown = 0;
  for (int i = 0; i < content->ChildCount(); ++i) shown += content->Child(i)->ActiveSelf() ? 1 : 0;
  const float scale = content->LocalScale().x;
  const auto width = [&](int across) {
    return scale * (static_cast<float>(across) * (grid->CellSize().x + grid->Spacing().x) - grid->Spacing().x);
  };
  // The room: from the point the currencies fly from to the nearest button right of it that reaches down into the
  // awards' height, as the book, the orders and the lock down the right-hand edge.
  const float left = screen.x / 2 + kRightOfFlights;
  float right = screen.x - kButtonsReach;
  const std::vector<Rect> buttons = HUDManager::GetInstance().ScreenParts();
  if (!buttons.empty()) {
    right = screen.x - kBesideButtons;
    for (const Rect& button : buttons) {
      if (button.y < kAwardsTop && button.x > screen.x / 2) right = std::min(right, button.x - kBesideButtons);
    }
  }
  const float room = std::max(right - left, 0.0f);
  const int across = shown > 1 && width(shown) > room ? (shown + 1) / 2 : std::max(shown, 1);
  grid->SetColumns(across);
  // In the middle of the room, or from its left where even two lines are wider.
  const float middle = std::max((left + right) / 2, left + width(across) / 2) - screen.x / 2;
  for (const Path path : {"Panel/Content", "Panel/text_Reward", "Panel/text_Continue"}) {
    const Ref<Node> node = Child(path);
    platform::RectLayout* rect = node ? platform::RectLayout::Of(*node) : nullptr;
    if (rect) rect->SetAnchoredPosition({middle, rect->AnchoredPosition().y});
  }
}

void UILevelUpView::OnHide() {
  EndPopupProcess(args);
  args = nullptr;
}

void UILevelUpView::RefreshLocalization() {
  SetLocalized("Panel/Part_0/text_Title", "下一级提示");
  SetLocalized("Panel/text_Reward", "任务完成奖励");
  SetLocalized("Panel/text_Continue", "提示继续");
}

void UILevelUpView::SetLevel(int level) const { SetText("Panel/Part_0/text_Level", level); }

void UILevelUpView::RefreshRewards(const Awards& awards) {
  const Ref<Node> content = Child("Panel/Content");
  for (size_t i = 0; i < awards.size(); ++i) {
    if (i >= ItemViews.size()) {
      const Ref<Node> line = Child("Panel/Item")->Clone(content);
      ItemViews.push_back(Make<UIlevelUpItemView>(line));
    }
    ItemViews[i]->Refresh(awards[i].type, awards[i].articleID, awards[i].count);
  }
  for (int i = static_cast<int>(awards.size()); i < content->ChildCount(); ++i) {
    if (i < static_cast<int>(ItemViews.size())) {
      ItemViews[i]->Hide();
    } else {
      content->Child(i)->SetActive(false);
    }
  }
}

Vec3 UILevelUpView::GetContentPos() {
  const Vec2 size = UIManager::GetInstance().GetUIRootSizeData();
  return {size.x * 0.5f, size.y * 0.35f, 0};
}

}  // namespace fern
