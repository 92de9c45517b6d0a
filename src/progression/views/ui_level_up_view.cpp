#include "progression/views/ui_level_up_view.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "core/game_constants.h"
#include "hud/hud_manager.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/input/input_module.h"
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
// The awards' size as drawn, at most, and the smallest they are drawn at before the star and banner make room.
constexpr float kAwardsScale = 0.64f;
constexpr float kSmallestAwards = 0.5f;
// From the banner's lower edge down to the middle of the heading, and to the top of the awards.
constexpr float kHeadingBelowBanner = 42;
constexpr float kAwardsBelowBanner = 70;
// Kept between the awards and the info bar, or Tap to continue, below them.
constexpr float kAboveBelow = 16;
// The star and banner as authored: their node's height and place, and how far the banner's lower edge lies below the
// node's middle.
constexpr float kBannerNodeY = 200;
constexpr float kBannerBelowMiddle = 276;
// How far the star's top lies above the node's middle, and the room the counters take along the top of the screen.
constexpr float kStarAboveMiddle = 230;
constexpr float kTopBar = 100;
// The star and banner drawn smaller, and higher up, where the awards would otherwise be drawn too small to read.
constexpr float kSmallBanner = 0.75f;
// How much further right the awards keep of the currencies' swing up to the counters, for each point that the screen is
// wider than 3:2.
constexpr float kRisingFlights = 0.5f;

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

// It comes up on its own, perhaps amid the player's quick taps on the map, and takes none of them until they stop.
void UILevelUpView::OnOpen(const Ptr<IUIModel>& model) {
  platform::InputModule::TakeNoTapsYet(Root());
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
  shown = std::max(shown, 1);
  const Vec2 cell = grid->CellSize();
  const float spacing = grid->Spacing().x;
  const auto width = [&](int across, float scale) {
    return scale * (static_cast<float>(across) * (cell.x + spacing) - spacing);
  };
  const auto height = [&](int lines, float scale) {
    return scale * (static_cast<float>(lines) * (cell.y + spacing) - spacing);
  };
  // The room: from the point the currencies fly from to the nearest button right of it that reaches down into the
  // awards' height, as the book, the orders and the lock down the right-hand edge.
  float left = screen.x / 2 + kRightOfFlights;
  float right = screen.x - kButtonsReach;
  const std::vector<Rect> buttons = HUDManager::GetInstance().ScreenParts();
  if (!buttons.empty()) {
    right = screen.x - kBesideButtons;
    for (const Rect& button : buttons) {
      if (button.y < kAwardsTop && button.x > screen.x / 2) right = std::min(right, button.x - kBesideButtons);
    }
  }
  float room = std::max(right - left, 0.0f);
  // Down from under the banner to Tap to continue at the bottom (the info bar is out of sight under the dimmer);
  // heights from the middle of the screen, up.
  float floor = -screen.y / 2 + kAboveBelow;
  if (const Ref<Node> below = Child("Panel/text_Continue")) {
    if (const platform::RectLayout* rect = platform::RectLayout::Of(*below))
      floor = -screen.y / 2 + rect->AnchoredPosition().y + rect->SizeDelta().y / 2 + kAboveBelow;
  }
  // The largest the awards can be drawn in one line or in two, under a banner whose lower edge is at `banner`.
  const auto fit = [&](float banner) {
    const float tall = std::max(banner - kAwardsBelowBanner - floor, 0.0f);
    std::pair<int, float> best{shown, 0.0f};
    for (const int lines : {1, 2}) {
      if (lines > shown) break;
      const int across = (shown + lines - 1) / lines;
      const float scale = std::min({kAwardsScale, kAwardsScale * room / width(across, kAwardsScale),
                                    kAwardsScale * tall / height(lines, kAwardsScale)});
      if (scale > best.second + 0.001f) best = {across, scale};
    }
    return best;
  };
  // The star and banner as authored, or smaller and higher up, as far as just under the counters, where that leaves
  // the awards too small.
  float bannerScale = 1;
  float bannerY = kBannerNodeY;
  auto [across, scale] = fit(bannerY - kBannerBelowMiddle);
  if (scale < kSmallestAwards) {
    bannerScale = kSmallBanner;
    const float highest = screen.y / 2 - kTopBar - kStarAboveMiddle * bannerScale;
    // Raised only as far as the awards need to be drawn at their full size.
    const float needed = floor + height(across > 0 && shown > across ? 2 : 1, kAwardsScale) + kAwardsBelowBanner +
                         kBannerBelowMiddle * bannerScale;
    bannerY = std::max(std::min(highest, needed), kBannerNodeY - (1 - bannerScale) * kBannerBelowMiddle);
    std::tie(across, scale) = fit(bannerY - kBannerBelowMiddle * bannerScale);
  }
  if (const Ref<Node> banner = Child("Panel/Part_0")) {
    banner->SetLocalScale({bannerScale, bannerScale, 1});
    if (platform::RectLayout* rect = platform::RectLayout::Of(*banner))
      rect->SetAnchoredPosition({rect->AnchoredPosition().x, bannerY});
  }
  const float bannerBottom = bannerY - kBannerBelowMiddle * bannerScale;
  if (bannerScale < 1) {
    // Raised to the height where the currencies swing back up to the counters, the awards keep further right of them,
    // the more so on a wider screen, where the counters stand further right and the swing is wider.
    left += kRisingFlights * std::max(screen.x - 1.5f * screen.y, 0.0f);
    room = std::max(right - left, 0.0f);
    std::tie(across, scale) = fit(bannerBottom);
  }
  grid->SetColumns(across);
  content->SetLocalScale({scale, scale, 1});
  // In the middle of the room, or from its left where the awards are wider.
  const float middle = std::max((left + right) / 2, left + width(across, scale) / 2) - screen.x / 2;
  const std::pair<Path, float> places[] = {{"Panel/Content", bannerBottom - kAwardsBelowBanner},
                                           {"Panel/text_Reward", bannerBottom - kHeadingBelowBanner},
                                           {"Panel/text_Continue", std::nanf("")}};
  for (const auto& [path, y] : places) {
    const Ref<Node> node = Child(path);
    platform::RectLayout* rect = node ? platform::RectLayout::Of(*node) : nullptr;
    if (rect) rect->SetAnchoredPosition({middle, std::isnan(y) ? rect->AnchoredPosition().y : y});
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
