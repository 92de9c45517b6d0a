#pragma once

#include "base/delegate.h"
#include "ui/core/ui_element.h"

namespace fern {

// The player's head icon in its frame, as a main screen shows it; a tap calls back.
class UIHeadIconPartView : public UIElement {
 public:
  explicit UIHeadIconPartView(const Ref<Node>& node);

  void SetCurrentHeadIcon_Frame();

  Action<> OnClickCalback_Action;
};

}  // namespace fern
