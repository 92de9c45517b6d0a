#pragma once

#include <string>
#include <string_view>

namespace fern {

// The layers of the interface, from the back to the front.
enum class UIPanelLayer { Main, Normal, PopUp, TopTip, HUD, Debug, Max };

// The clips that the kit gives every window. A view whose template lacks its own clips plays these.
inline constexpr std::string_view kSharedOpenClip = "UI_Open";
inline constexpr std::string_view kSharedCloseClip = "UI_Close";

// How one view is loaded, placed, opened and closed.
struct UIConfig {
  // The row of the game's view table. Throws KeyError for a name that has none.
  static UIConfig Of(std::string_view name);

  std::string name = {};
  std::string templateName = {};
  std::string openAssetName = {};  // clips; empty for none
  std::string closeAssetName = {};
  bool isPlaySound = false;
  bool isAdaptScreen = false;  // keep the child "Panel" clear of a notch

  // What the view starts with; its OnCtor may choose otherwise.
  UIPanelLayer layer = UIPanelLayer::Normal;
  bool pauseGame = false;
  bool hideVirtualMainView = false;
};

}  // namespace fern
