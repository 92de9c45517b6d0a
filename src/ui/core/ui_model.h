#pragma once

#include "base/object.h"

namespace fern {

// What a view is opened with. Made by the opener; the view manager keeps the last one of each view.
class IUIModel : public Object {};

// The base of every screen's arguments.
class UIModel : public IUIModel {
 public:
  bool toCache = false;    // asks to wait in the popup cache of the current game state
  bool inProcess = false;  // set by the cache: the view must send MSG_POPUP_PROCESSING_END when it hides
};

// The arguments of a screen that belongs to one level.
class UILevelModel : public UIModel {
 public:
  explicit UILevelModel(int id = 0) : levelId(id) {}

  int levelId;
};

}  // namespace fern
