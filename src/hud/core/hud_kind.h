#pragma once

#include <string_view>
#include <vector>
#include "base/object.h"
#include "hud/core/hud_type.h"

namespace fern {

class HUDBase;

// How the widgets of one kind are made and placed.
struct HUDKind {
  enum class Placement { Nowhere, Sprite, Cell, Position, RenovationSprite, RenovationArea };

  static const HUDKind& Of(HUDType type);

  // Names the view class of a kind. Requests for a kind without one are dropped.
  //
  //   HUDKind::Register<HUDTreat>(HUDType::Treating);
  template <class View>
  static void Register(HUDType type) {
    Register(type, []() -> Ptr<HUDBase> { return Make<View>(); });
  }
  static void Register(HUDType type, Ptr<HUDBase> (*makeView)());
  // Empty when no class is registered.
  static Ptr<HUDBase> MakeView(HUDType type);
  // The kinds that have a view class, in the order of the enumeration.
  static std::vector<HUDType> RegisteredTypes();

  HUDType type = HUDType::None;
  std::string_view templateName = {};
  Placement placement = Placement::Nowhere;
  std::string_view mount = {};
  bool hideOtherHUD = false;  // showing it hides its target's other widgets
  // A popup of words or a panel to act on, rather than a mark on its target: it is moved in from the screen's edges
  // and out from under the buttons over the map (HUDClearance).
  bool keepClear = false;
  // A mark that tells something the player acts on, as a timer with its finish button: it stays by its sprite, but
  // moves out from under the buttons over the map while the sprite is in sight (HUDClearance).
  bool yields = false;
  // A mark that stays where it is by its sprite, which the words rising over the map keep clear of, as the bar under
  // a tree of the steps left to fell it: a "+30" over it hides how far the felling has gone (HUDClearance).
  bool underRising = false;
};

}  // namespace fern
