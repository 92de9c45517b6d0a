#pragma once

#include <cstdint>
#include <string>

#include "ui/popups/ui_pop_up_base_model.h"

namespace fern {

// A request for the shared text popup: a title, a text, and whichever of BUY, VIDEO, OK, CANCLE and RESET are bound.
// CLOSE is the background. Every action is given true, except that BUY is told whether the price was paid.
class UIPureTextPopUpModel : public UIButtonPopUpModel {
 public:
  // Supplies the title and the text where the caller gives none.
  enum class SubType {
    NONE,
    AWAKE_PEOPLE,
    FAST_BUILD,
    CONFIRM_BUY,
    RESET_LEVEL,
    CONFIRM_DESTROY,
    LACK_OF_DUST,
    SHOW_TIP,
    CONFIRM_SWITCH,
    AWAKE_HERO,
    PAY_RESULT,
    OPEN_PUSH_FUNCTION,
    UNBIND_ACCOUNT,
    SELECT_ARCHIVE,
    CONFIRM_SELL,
    CONFIRM_REFRESH_SHOP,
    EXCHANGE,
  };

  UIPureTextPopUpModel() : UIButtonPopUpModel(fern::PopUpType::PureTextPopUp) {}
  explicit UIPureTextPopUpModel(SubType kind, std::string text = {}, int64_t currency = -1, float price = -1,
                                int target = -1, std::string goods = {});

  // A notice with an OK button. Both texts are localised already.
  static Ptr<UIPureTextPopUpModel> Notice(std::string title, std::string desc, Action<bool> onOK = nullptr,
                                          SubType subType = SubType::SHOW_TIP);

  SubType subType = SubType::NONE;
  int64_t payType = 0;  // a PayType
  float payValue = 0;
  std::string title;
  std::string desc;
  int targetID = -1;      // the table id of what is bought, destroyed or sold
  std::string goodsName;  // what is bought, when there is no such id
  bool switchToHUDPanelLayer = false;
  bool showAuthorizationTipsButton = false;
  bool clickBG_closeView = true;
};

}  // namespace fern
