#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/delegate.h"

namespace fern {

// The views that together make the main screen of one game state.
class VirtualMainView {
 public:
  using Names = std::vector<std::string>;

  explicit VirtualMainView(Names names = {}) : viewNames(std::move(names)) {}

  // Null for a state that has none. The activity level has two variants.
  static const VirtualMainView* Of(int gameState, bool variant);

  // The views that belong to a level are told its id, unless that is empty.
  void Enter(std::string_view id) const;
  // Closes the views, and runs the action after the wait, on the next frame at the earliest.
  void Exit(const Action<>& action, float waitTime) const;
  void EnterExcept(const Names& exceptNames) const;
  void ExitExcept(const Names& exceptNames) const;

  Names viewNames;
};

}  // namespace fern
