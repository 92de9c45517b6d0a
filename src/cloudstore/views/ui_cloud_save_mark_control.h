#pragma once

#include "ui/core/ui_element.h"

namespace fern {

// The mark on a home's main screen that shows when cloud save is off, where a tap opens its screen, or has broken down.
// Its node is a <cloudsavemark>.
class UICloudSaveMarkControl : public UIElement {
 public:
  void Init(const Ref<Node>& node);
  // For the owning screen, each time that it opens.
  void OnOpenView() const;

 private:
  void OnCloudSaveBtnClick() const;
};

}  // namespace fern
