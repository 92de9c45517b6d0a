#include "tests/support/screens.h"

#include <vector>

#include "base/errors.h"
#include "platform/scene/node.h"
#include "playtest/playtest.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_manager.h"

namespace fern {

bool TapIfReached(Playtest& game, std::string_view path) {
  try {
    const Ref<platform::Node> node = game.Find(path);
    if (!node || !node->ActiveInHierarchy()) return false;
    game.Tap(path);
    return true;
  } catch (const Error& error) {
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
    if (std::string_view(error.what()).find("no close button is in reach") == std::string_view::npos) throw;
    return false;
  }
}

std::optional<std::string> ShownNamed(std::string_view view, std::string_view beginning) {
  UIManager& views = UIManager::GetInstance();
  if (!views.PanelIsOpen(view)) return std::nullopt;
  const Ref<platform::Node> root = views.GetPanelView(view)->m_uiPanelObject;
  std::vector<const platform::Node*> queue = {root.Get()};
  for (size_t next = 0; next < queue.size(); ++next) {
    for (const Ptr<platform::Node>& child : queue[next]->Children()) {
      if (!child->ActiveSelf()) continue;
      if (child->Name().starts_with(beginning)) {
        std::vector<std::string> names;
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

}  // namespace fern
