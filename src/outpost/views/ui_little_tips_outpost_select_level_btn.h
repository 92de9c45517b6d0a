#pragma once

#include "ui/overlays/little_tips_content.h"

namespace fern {

// The little tip that offers the levels in which an outpost task can be done.
class UILittleTips_OutpostSelectLevelBtn : public LittleTipsContent {
 public:
  using LittleTipsContent::LittleTipsContent;
  void Refresh(const UILittleTipsModel& model) override;
};

}  // namespace fern
