#pragma once

#include "base/object.h"
#include "ui/core/ui_element.h"

namespace fern {

// One wanted article on an order character's board: its picture, how many the map holds of how many are wanted, and a
// tick once there are enough.
class HudActivityOrderConversionItem : public Object {
 public:
  // What the map is counted to hold: every article of the kind, or only those that stand free on it, out of bubbles
  // and off polluted ground, as a miner's order counts what it can take.
  enum class Held { Registered, Free };

  // Binds the item to its object once.
  void Set(const Ref<platform::Node>& go);
  void Refresh(int articleId, int wanted, Held counted = Held::Registered);
  void Show(bool visible);

 private:
  UIElement element;
  int _lastArticleID = -1;  // whose picture shows
};

}  // namespace fern
