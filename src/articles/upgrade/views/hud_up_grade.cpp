/*
 * Shows the price of an upgrade above an article and turns a tap into a popup request. The offer
 * arrives as a HUDModel in Refresh, and OnClick copies its price and callback into the popup's
 * model.
 */
#include "articles/upgrade/views/hud_up_grade.h"

#include "ads_analytics/obtain_path.h"
#include "articles/upgrade/views/ui_up_grade_pop_up_model.h"
#include "base/format.h"
#include "hud/core/hud_model.h"
#include "hud/hud_manager.h"
#include "sprites/base_sprite.h"
#include "ui/messages.h"

namespace fern {

void HUDUpGrade::Init(const Ref<Node>& go) {
  HUDViewBase::Init(go);
  RefreshLocalization();
}

void HUDUpGrade::RefreshLocalization() {
  // The label is optional in the layout, so it is looked for before it is set, as the price is
  // below.
  if (TryChild("text_Desc")) SetLocalized("text_Desc", "HUD升级内容");
}

void HUDUpGrade::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDViewBase::Refresh(newModel);
  const Ptr<HUDModel> offer = HudModel();
  if (offer && TryChild("text_Count")) SetText("text_Count", ToText(offer->costValue));
}

void HUDUpGrade::OnHide() {
  HUDViewBase::OnHide();
  // Emptied so that the old price does not show when the view appears again.
  if (TryChild("text_Count")) SetText("text_Count", "");
}

void HUDUpGrade::OnDestroy() { HUDViewBase::OnDestroy(); }

void HUDUpGrade::OnClick(const Ref<Node>& go) {
  HUDViewBase::OnClick(go);
  const Ptr<HUDModel> offer = HudModel();
  // The offer does not keep its sprite alive; if the article is gone, the tap opens nothing.
  const Ptr<BaseSprite> sprite = offer ? offer->sprite.Lock() : nullptr;
  if (!sprite) return;
  const auto popup = Make<UIUpGradePopUpModel>(sprite->TableID(), offer->costType, offer->costValue, offer->callback);
  // Travels with the request to OnBuyClick, which hands it to the payment.
  popup->CoinObtainPath = BI::ObtainPath::小禅寺升级;
  Notify(MSG_UI_OPEN_POPUPPANEL, Ptr<UIPopUpBaseModel>(popup));
  // The popup has its own copy of the offer by now, so the widget can go.
  HUDManager::GetInstance().HideHUDView(sprite->SpriteID(), HUDType::None);
}

}  // namespace fern
