#pragma once

#include "ui/overlays/little_tips_content.h"

namespace fern {

// The little tip that tells why a level is locked.
class UILittleTips_LevelBtn : public LittleTipsContent {
 public:
  using LittleTipsContent::LittleTipsContent;
  void Refresh(const UILittleTipsModel& model) override;
  void RefreshLocalization() override;
};

}  // namespace fern
