#pragma once

#include "base/object.h"
#include "ui/core/ui_element.h"

namespace fern {

// One wanted article on an order character's board: its picture, how many the map holds of how many are wanted, and a
// tick once there are enough.
class HudActivityOrderConversionItem : public Object {
 public:
  // Binds the item to its object once.
  void Set(const Ref<platform::Node>& go);
  void Refresh(int articleId, int wanted);
  void Show(bool visible);

 private:
  UIElement element;
  int _lastArticleID = -1;  // whose picture shows
};

}  // namespace fern
