/*
 * Shows building progress as a bar and, on a tap, opens a popup that sells the instant finish.
 * Refresh fills the bar; OnClick copies the price and the finish callback from the current model
 * into the popup. Hiding the widget also asks for that popup to close.
 */
#include "hud/widgets/hud_building.h"

#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/bi_types.h"
#include "ads_analytics/obtain_path.h"
#include "core/bus/message.h"
#include "shop/pay_type.h"
#include "ui/messages.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"

namespace fern {

void HUDBuilding::Init(const Ref<Node>& go) {
  HUDBar::Init(go);
  RefreshLocalization();
}

void HUDBuilding::RefreshLocalization() {
  if (TryChild("text_Desc")) SetLocalized("text_Desc", "HUD建造内容");
}

void HUDBuilding::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDBar::Refresh(newModel);
  if (const Ptr<HUDModel> work = HudModel()) SetSliderValue(work->progressArgs.progress);
}

void HUDBuilding::OnClick(const Ref<Node>& go) {
  HUDBar::OnClick(go);
  const Ptr<HUDModel> work = HudModel();
  // Without a model there is no price or callback to offer, so the tap opens nothing.
  if (!work) return;
  const auto popup = Make<UIPureTextPopUpModel>(UIPureTextPopUpModel::SubType::FAST_BUILD);
  popup->CoinObtainPath = BI::ObtainPath::加速建造;
  popup->payType = static_cast<int64_t>(PayType::DIAMOND);
  popup->payValue = static_cast<float>(work->progressArgs.price);
  // The model may be refilled before the purchase answers; the finish is the one offered now.
  const Action<std::string> finish = work->callback;
  // The callback runs only after a successful payment; a refusal leaves the building as it is.
  popup->AddButtonCB(PopUpButtonType::BUY, {this, [finish](bool paid) {
                                              if (paid && finish) finish(std::string());
                                            }});
  // The popup's model is complete, button included, before it is sent out.
  Notify(MSG_UI_OPEN_POPUPPANEL, popup);
  BIEventHelper::SendInterfaceClickEvent(BI::Interface_Click::加速建造, "");
}

void HUDBuilding::OnHide() {
  HUDBar::OnHide();
  // The offer goes with the bar, so it doesn't outlast the work it would finish.
  Notify(MSG_HUD_NOTIFYPOPUP_CLOSE, static_cast<int>(UIPureTextPopUpModel::SubType::FAST_BUILD));
}

}  // namespace fern
