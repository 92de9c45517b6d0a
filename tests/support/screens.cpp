/*
 * Helps play tests find and tap what a view shows while other views may lie over it. The two
 * tapping helpers turn an expected failure of Playtest into false and let other errors through.
 * CoveredBy repeats the hit test of a tap to name the popup in the way, and ShownNamed builds a
 * path that can be handed back to Playtest. They read the open views from UIManager.
 */
#include "tests/support/screens.h"

#include <vector>

#include "base/errors.h"
#include "platform/draw/camera.h"
#include "platform/input/hit_test.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "playtest/playtest.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_config.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

bool TapIfReached(Playtest& game, std::string_view path) {
  try {
    const Ref<platform::Node> node = game.Find(path);
    if (!node || !node->ActiveInHierarchy()) return false;
    game.Tap(path);
    return true;
  } catch (const Error& error) {
    // Failures are told apart by the wording of the message alone, so these phrases must stay in
    // step with the errors that Playtest throws.
    const std::string_view what = error.what();
    if (what.find("a tap would land on") == what.npos && what.find("there is no such node") == what.npos &&
        what.find("that view is not open") == what.npos)
      throw;
    return false;
  }
}

bool CloseByItsButton(Playtest& game, std::string_view view) {
  if (!UIManager::GetInstance().PanelIsOpen(view)) return false;
  try {
    game.Close(view);
    return true;
  } catch (const Error& error) {
    // Matched by its wording too: any other error passes on to the test.
    if (std::string_view(error.what()).find("no close button is in reach") == std::string_view::npos) throw;
    return false;
  }
}

std::optional<std::string> CoveredBy(Playtest& game, std::string_view path) {
  Ref<platform::Node> node;
  try {
    node = game.Find(path);
  } catch (const Error&) {
    return std::nullopt;  // the view is not open, or its part not made yet: the tap says so
  }
  if (!node || !node->ActiveInHierarchy()) return std::nullopt;
  UIManager& views = UIManager::GetInstance();
  // Where Playtest::Tap puts the finger.
  const Ref<platform::RectLayout> rect = node->GetComponent<platform::RectLayout>();
  // A node without a layout rectangle has no bounds to take the centre of, so its position stands
  // in.
  const Vec3 middle = rect ? Vec3(rect->WorldBounds().Center(), 0) : node->Position();
  const Ref<platform::Node> hit = platform::HitTest(Vec2(views.UICamera()->WorldToScreenPoint(middle))).node;
  // A hit on a part inside the node, or on a parent that holds it, counts as reaching it; with
  // nothing hit, nothing covers it.
  if (!hit || hit->IsChildOf(*node) || node->IsChildOf(*hit)) return std::nullopt;
  // The view's name is the path's first part: "UILevelUpView/Panel" gives "UILevelUpView". A path
  // without a slash is taken whole.
  const std::string_view own = path.substr(0, path.find('/'));
  for (const std::string& name : views.OpenViewNames()) {
    if (name == own) continue;
    const Ptr<UIBaseView> view = views.GetPanelView(name);
    if (!view || !view->m_uiPanelObject || !hit->IsChildOf(*view->m_uiPanelObject)) continue;
    const bool comesAndGoes =
        view->m_uiPanelLayer == UIPanelLayer::PopUp || view->m_uiPanelLayer == UIPanelLayer::TopTip;
    // The first other view that holds the hit node settles the answer: its name if it is a popup
    // or a top tip, none if it belongs to another layer.
    return comesAndGoes ? std::optional<std::string>(name) : std::nullopt;
  }
  return std::nullopt;
}

std::optional<std::string> ShownNamed(std::string_view view, std::string_view beginning) {
  UIManager& views = UIManager::GetInstance();
  if (!views.PanelIsOpen(view)) return std::nullopt;
  const Ref<platform::Node> root = views.GetPanelView(view)->m_uiPanelObject;
  // The queue grows while it is walked, level by level, so the shallowest match wins. The loop
  // goes by index because push_back may move the elements and would leave iterators dangling.
  std::vector<const platform::Node*> queue = {root.Get()};
  for (size_t next = 0; next < queue.size(); ++next) {
    for (const Ptr<platform::Node>& child : queue[next]->Children()) {
      // A hidden child is never queued, so whatever lies below it is left out as well.
      if (!child->ActiveSelf()) continue;
      if (child->Name().starts_with(beginning)) {
        std::vector<std::string> names;
        // Names are gathered from the match upwards, without the root, and then joined in reverse
        // after the view's name: a row "TaskItem340101" in "List" becomes view, "List",
        // "TaskItem340101", with slashes between.
        for (Ref<platform::Node> node = child; node && node != root; node = node->Parent())
          names.push_back(node->Name());
        std::string path(view);
        for (auto name = names.rbegin(); name != names.rend(); ++name) path += "/" + *name;
        return path;
      }
      queue.push_back(child.Get());
    }
  }
  return std::nullopt;
}

std::span<const std::pair<const char*, const char*>> PopupsAfterAMerge() {
  // The array is static because the returned span only points at it and must outlive the call.
  static constexpr std::pair<const char*, const char*> popups[] = {
      {UIDefine::UILevelUpView, "UILevelUpView/Panel"},
      {UIDefine::UINewRecipeView, "UINewRecipeView/BG"},
      {UIDefine::UINewClothView, "UINewClothView/Panel/Content/Close"},
      {UIDefine::UINewHomeCompleteTaskView, "UINewHomeCompleteTaskView/BG"},
      {UIDefine::UINewHomeCreateTaskView, "UINewHomeCreateTaskView/BG"},
      {UIDefine::UISystemOpenIconFlyView, "UISystemOpenIconFlyView/BG"},
      {UIDefine::UIIllustrationPopUpNewOneView, "UIIllustrationPopUpNewOneView/Panel"},
      {UIDefine::UITriggerPackView, "UITriggerPackView/Panel/btn_Close"},
      {UIDefine::UITriggerPackRefusePopUpView, "UITriggerPackRefusePopUpView/Panel/btn_OK"},
      {UIDefine::UIThreeDaysValuePackView, "UIThreeDaysValuePackView/Panel/btn_Close"},
      {UIDefine::UIBuyThreeGetOneFreePackView, "UIBuyThreeGetOneFreePackView/Panel/btn_Close"},
      {UIDefine::UIPermanentThreePacksView, "UIPermanentThreePacksView/Panel/btn_Close"},
      {UIDefine::UISpecialOfferView, "UISpecialOfferView/Panel/btn_Close"},
      {UIDefine::UIPiggyBankPackView, "UIPiggyBankPackView/Panel/btn_Close"}};
  return popups;
}

}  // namespace fern
