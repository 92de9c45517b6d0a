#pragma once

#include "core/bus/subscriptions.h"
#include "hud/core/hud_model.h"

namespace fern {

class AbstractRenovationSprite;
class HUDManager;

// The base of the manager's listeners. Each turns the messages of one topic into models, and asks to show or hide them.
class HUDHandlers : public Object {
 public:
  explicit HUDHandlers(HUDManager& owner) : manager(owner) {}

  // Empty when the open scene has no such sprite.
  static Ptr<BaseSprite> GetSprite(int spriteID);
  static Ptr<AbstractRenovationSprite> GetRenovationSprite(int spriteID);

 protected:
  // The cleared model of the sprite's widget of that kind. A request for a sprite that is missing comes to nothing.
  Ptr<HUDModel> ModelFor(int spriteID, HUDType type) const;
  void Request(bool show, const Ptr<HUDModelBase>& model) const;
  bool IsShowing(int spriteID, HUDType type) const;

  HUDManager& manager;
  Subscriptions subscriptions;
};

}  // namespace fern
