/*
 * Builds requests for the shared text popup, either field by field or as a ready notice with an OK
 * action.
 */
#include "ui/popups/ui_pure_text_pop_up_model.h"

namespace fern {

UIPureTextPopUpModel::UIPureTextPopUpModel(SubType kind, std::string text, int64_t currency, float price, int target,
                                           std::string goods)
    : UIButtonPopUpModel(fern::PopUpType::PureTextPopUp),
      subType(kind),
      payType(currency),
      payValue(price),
      desc(std::move(text)),
      targetID(target),
      goodsName(std::move(goods)) {}

Ptr<UIPureTextPopUpModel> UIPureTextPopUpModel::Notice(std::string title, std::string desc, Action<bool> onOK,
                                                       SubType subType) {
  // The constructor's defaults stand for the rest: currency, price and target are -1, and the
  // goods name is empty.
  const auto model = Make<UIPureTextPopUpModel>(subType, std::move(desc));
  model->title = std::move(title);
  model->AddButtonCB(PopUpButtonType::OK, std::move(onOK));
  return model;
}

}  // namespace fern
