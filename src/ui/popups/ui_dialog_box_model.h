#pragma once

#include <string>

#include "base/delegate.h"
#include "ui/core/ui_model.h"

namespace fern {

// Names the conversation that the dialogue box plays.
class UIDialogBoxModel : public UIModel {
 public:
  explicit UIDialogBoxModel(std::string firstLine = {}, bool cached = false) : startId(std::move(firstLine)) {
    toCache = cached;
  }

  std::string startId;  // a row of "table_story_line"; the script runs on until an id has no row
  Action<> told;        // once the last line has been read and the box closes
};

}  // namespace fern
