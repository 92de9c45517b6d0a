#pragma once

#include "tutorial/tutorial_step.h"
#include "ui/core/ui_model.h"

namespace fern {

// The step that UITutorialView shows, and as which kind.
class UITutorialModel : public UIModel {
 public:
  ContentType contentType = ContentType::CLICK_AREA;
  Ptr<TutorialStep> tutorialStep;
};

}  // namespace fern
