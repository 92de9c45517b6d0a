#include "ui/core/back_key.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_constants.h"
#include "core/game_server.h"
#include "level/messages.h"
#include "map/messages.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text_field.h"
#include "sprites/base_sprite.h"
#include "sprites/handles/handle_proxy.h"
#include "tutorial/tutorial.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using platform::Button;
using platform::Node;

// The names that the views give the buttons that close them or lead back out of them, the most usual first: a level's
// way back and the world map's close are among them.
constexpr std::string_view kWaysBack[] = {"btn_Close",  "Close",    "CloseBtn", "BtnClose",    "btn_Cancle",
                                          "btn_Cancel", "btnClose", "close",    "CloseButton", "btn_ClosePlatform"};

// A button that the player could tap now: shown, and neither greyed out nor in a locked group.
Ref<Button> Tappable(const Node* node) {
  const Ref<Button> button = node ? node->GetComponent<Button>() : nullptr;
  return button && node->ActiveInHierarchy() && button->IsUsable() ? button : nullptr;
}

// The button of a view that closes it or leads back out of it: of the shown ones of each name in turn, the nearest to
// the view's top.
Ref<Button> WayBackOf(const UIBaseView& view) {
  const Ref<Node>& panel = view.m_uiPanelObject;
  if (!panel) return nullptr;
  for (const std::string_view name : kWaysBack) {
    std::vector<const Node*> queue = {panel.Get()};
    for (size_t next = 0; next < queue.size(); ++next) {
      for (const Ptr<Node>& child : queue[next]->Children()) {
        if (!child->ActiveSelf()) continue;
        if (child->Name() == name) {
          if (const Ref<Button> button = Tappable(child.Get())) return button;
        }
        queue.push_back(child.Get());
      }
    }
  }
  return nullptr;
}

// A popup's dimmed background, where a tap on it closes the popup.
Ref<Button> BackgroundOf(const UIBaseView& view) {
  const Ref<Node>& panel = view.m_uiPanelObject;
  if (!panel) return nullptr;
  for (const Ref<Node>& child : panel->Children()) {
    if (child->Name() == "BG") return Tappable(child.Get());
    if (const Ref<Button> background = Tappable(child->Find("BG").Get())) return background;
  }
  return nullptr;
}

// The open views of a layer, the one drawn on top first.
std::vector<Ptr<UIBaseView>> OpenIn(UIPanelLayer layer) {
  std::vector<Ptr<UIBaseView>> views;
  UIManager& manager = UIManager::GetInstance();
  for (const std::string& name : manager.OpenViewNames()) {
    const Ptr<UIBaseView> view = manager.GetPanelView(name);
    if (view && view->m_uiPanelLayer == layer && view->m_uiPanelObject) views.push_back(view);
  }
  std::ranges::sort(views, [](const Ptr<UIBaseView>& a, const Ptr<UIBaseView>& b) {
    return a->m_uiPanelObject->SiblingIndex() > b->m_uiPanelObject->SiblingIndex();
  });
  return views;
}

// A guide, a cut scene, the top mask or a loading cover is in front of everything, and answers no back key.
bool CoveredByGuideOrCover() { return Tutorial::GetInstance().InTutorial() || !OpenIn(UIPanelLayer::HUD).empty(); }

}  // namespace

BackKey::BackKey() { subscriptions.Add(MSG_GAME_CHOOSESPRITE_POSSESS, {this, &BackKey::OnHold}); }

void BackKey::OnHold(const Ptr<BaseSprite>& sprite) { heldSprite = sprite ? sprite->SpriteID() : -1; }

void BackKey::Update() {
  const std::vector<platform::Key>& keys = platform::Input::PressedKeys();
  const auto presses = std::ranges::count(keys, platform::Key::Escape);
  if (presses == 0 || platform::TextField::HoldsEscape()) return;
  // Keys that repeat while held, or come twice in a frame, step back once: a window opened under the first one's
  // close is not what the player looked at.
  Press();
}

bool BackKey::Press() {
  // A sheet drawn over everything, as the pretend store's over its payment's waiting cover, is what the player looks
  // at: its way out answers before anything under it.
  for (const Ptr<UIBaseView>& sheet : OpenIn(UIPanelLayer::Debug)) {
    if (const Ref<Button> close = WayBackOf(*sheet)) {
      close->Click();
      return true;
    }
  }
  if (CoveredByGuideOrCover()) return false;
  for (const UIPanelLayer layer : {UIPanelLayer::PopUp, UIPanelLayer::Normal}) {
    const std::vector<Ptr<UIBaseView>> windows = OpenIn(layer);
    if (windows.empty()) continue;
    const UIBaseView& top = *windows.front();
    if (const Ref<Button> close = WayBackOf(top)) {
      close->Click();
    } else if (const Ref<Button> background = BackgroundOf(top)) {
      background->Click();
    } else {
      return false;  // it waits for one of its own buttons
    }
    return true;
  }
  const Ptr<HandleProxy>& handles = GameServer::GetInstance().handleProxy;
  if (heldSprite >= 0 && handles && handles->IsSpriteInState(heldSprite, GameConstants::ARTICLE_PITCHON)) {
    Notify(MSG_CHOOSETARGET_TRY_RELEASE_TARGET);
    heldSprite = -1;
    return true;
  }
  for (const Ptr<UIBaseView>& screen : OpenIn(UIPanelLayer::Main)) {
    if (const Ref<Button> back = WayBackOf(*screen)) {
      back->Click();
      return true;
    }
  }
  return false;
}

}  // namespace fern
