#pragma once

#include "base/delegate.h"
#include "base/ordered_map.h"
#include "ui/core/ui_model.h"

namespace fern {

namespace BI {
enum class ObtainPath;
}

// Chooses the view of a queued popup.
enum class PopUpType {
  CommonPopUp,
  CoinPopUp,
  AritcleUpGradePopUp,
  PictureAndTextPopUp,
  PureTextPopUp,
  PopulationPopUp,
  HeroPopUp,
  PlacePopUp,
  DetailBarPopulationPopUp,
  WakePopUp,
  TimeLimitPopUp,
  AppraisePopUp,
  UnlockTreasureBox,
  MonthlyCard,
  NewTreasure,
  NewTreasureQuality,
  SpeedUp_Heroic,
  TriggerPackRefuse,
  TreasureBoxPreview,
  IceCell,
  IceCellHelp,
  Habitat,
  HabitatReward,
  ReplacementReward,
  PlotTreasureRewardPreview,
  InsufficientCoins,
};

enum class PopUpButtonType { OK, CANCLE, BUY, VIDEO, DESCRIPTION, RESET, BACK, CLOSE, STOP, NO };

// A request for a popup: send it on MSG_UI_OPEN_POPUPPANEL and it takes its turn on the screen.
class UIPopUpBaseModel : public UIModel {
 public:
  explicit UIPopUpBaseModel(fern::PopUpType type = fern::PopUpType::CommonPopUp) : PopUpType(type) {}

  fern::PopUpType PopUpType;
  BI::ObtainPath CoinObtainPath = {};             // reported with a payment that the popup takes
  bool Entry_PopUpQueue_WhenOpenThisView = true;  // false: open at once, over whatever is showing
};

// A request whose buttons are chosen by binding them.
class UIButtonPopUpModel : public UIPopUpBaseModel {
 public:
  using Buttons = OrderedMap<PopUpButtonType, Action<bool>>;
  using UIPopUpBaseModel::UIPopUpBaseModel;

  // The first binding of a type stays. With an empty action the button shows and only closes the popup.
  void AddButtonCB(PopUpButtonType type, Action<bool> action) { btnDic.TryAdd(type, std::move(action)); }

  Buttons btnDic;
};

}  // namespace fern
