#pragma once

#include <string>

#include "base/delegate.h"
#include "ui/core/ui_model.h"

namespace fern {

namespace platform {
class Node;
}

// A request for a small bubble beside something on the screen: send it on MSG_UI_TIPSPANEL_OPEN.
class UILittleTipsModel : public UIModel {
 public:
  enum class TipsType {
    NONE,
    LEVEL_BUTTON,
    UPGRADE_SLIDER,
    SCORE_PERSONAL_VIEW,
    ARTICLE,
    OUTPOSTSELECTLEVEL,
    SHOWTEXT,
    ARROWS,
  };

  explicit UILittleTipsModel(TipsType type = TipsType::NONE) : tipsType(type) {}

  TipsType tipsType;
  Ref<platform::Node> trans;  // what the tip stands at
  Action<> callback_OnHideView;

  // LEVEL_BUTTON.
  int levelID = 0;
  Action<> callback_CheckBtn;

  // UPGRADE_SLIDER and SCORE_PERSONAL_VIEW.
  int currentScore = 0;
  int nextLevelScore = 0;
  int totleScore = 0;

  // ARTICLE: a table id. SHOWTEXT: where the pointer is, 0 up, 1 left or 2 down.
  int ID = 0;
  bool needUpdatePos = false;
  bool isShopGoods = false;
  std::string textShow;

  // OUTPOSTSELECTLEVEL.
  int taskId = 0;
  Action<int> callBack_LevelBtn;

  // ARROWS: 1 mirrors the arrow.
  int arrowsDir = 0;
};

}  // namespace fern
