/*
 * Shows the energy pack's window and turns its buttons into a purchase or a confirmed refusal. On
 * opening, the view asks its presenter for data; the presenter looks up the pack's shop row and
 * pushes quantity and price back into the view's widgets. Bus messages drive the rest: one makes
 * energy fly from the count's place on the screen, another closes the window with the pack. The
 * presenter has to exist before the view is loaded, since the button handlers are bound to it.
 */
#include "packs/views/ui_energy_pack_view.h"

#include "ads_analytics/obtain_path.h"
#include "base/format.h"
#include "config/localization.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "packs/energy_pack_system.h"
#include "packs/messages.h"
#include "packs/system_shop_proxy.h"
#include "packs/ui_system_shop_control.h"
#include "persistence/player.h"
#include "platform/draw/camera.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"
#include "progression/messages.h"
#include "shop/pay_proxy.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"
#include "ui/widgets/photo_text_helper.h"
#include "ui/widgets/ui_buy_button.h"

namespace fern {
namespace {

constexpr int64_t kEnergy = 1009;

}  // namespace

void UIEnergyPackView::OnCtor() { m_presenter = MakePresenter<UIEnergyPackPresenter>(); }

void UIEnergyPackView::OnLoaded() {
  OnClick("Panel/Content/UIBuyButton", {m_presenter.Get(), &UIEnergyPackPresenter::OnClickBuyBtn});
  OnClick("Panel/Content/btn_Close", {m_presenter.Get(), &UIEnergyPackPresenter::OnClickCloseBtn});
}

void UIEnergyPackView::RefreshLocalization() {
  SetLocalized("Panel/Content/text_Title", "火把不足礼包标题100");
  SetLocalized("Panel/Content/text_Desc", "火把不足礼包文字内容");
  SetLocalized("Panel/Content/DescPart/text", "火把不足礼包提示内容");
}

void UIEnergyPackView::OnOpen(const Ptr<IUIModel>& args) {
  m_uiModel = args.As<UIModel>();
  m_presenter->RequestData();
  // Shown again at each opening because StopParticleSystem may have hidden it during an earlier
  // one.
  Show("Panel/Content/UI_beginners_01");
}

// Ends the popup processing if the model was part of it. Dropping the model afterwards keeps a
// second hide from sending the message again.
void UIEnergyPackView::OnHide() {
  if (m_uiModel && m_uiModel->inProcess) Notify(MSG_POPUP_PROCESSING_END);
  m_uiModel = nullptr;
}

void UIEnergyPackView::SetGoodsCount(int count) {
  PhotoTextHelper::SetNumAndLevelText(Get<platform::Text>("Panel/Content/GoodsCount/text"), Format("x{0}", count));
}

void UIEnergyPackView::SetBuyButton(PayType payType, float price, float disusePrice) {
  Get<UIBuyButton>("Panel/Content/UIBuyButton")->SetButton(payType, price, disusePrice);
}

void UIEnergyPackView::StopParticleSystem() { Hide("Panel/Content/UI_beginners_01"); }

// Gives the flight's starting point: the centre of the count text's bounds, or the node's own
// position when it has no rect layout, projected by the UI camera. Depth is flattened to 0.
Vec3 UIEnergyPackView::GetDiamondIconScreenPos() const {
  const Ref<platform::Node> count = Child("Panel/Content/GoodsCount/text");
  const platform::RectLayout* rect = platform::RectLayout::Of(*count);
  const Vec2 world = rect ? rect->WorldBounds().Center() : Vec2(count->Position());
  Vec3 screen = UIManager::GetInstance().UICamera()->WorldToScreenPoint(Vec3(world, 0));
  screen.z = 0;
  return screen;
}

void UIEnergyPackPresenter::AttachView(UIBaseView& view) {
  UIPresenter::AttachView(view);
  subscriptions.Add(MSG_SYSTEM_CLOSE, {this, &UIEnergyPackPresenter::SystemClose});
  subscriptions.Add(MSG_ENERGY_PACKVIEW_ADD_ANIMATION, {this, &UIEnergyPackPresenter::SendAnimationMsg});
}

void UIEnergyPackPresenter::RequestData() {
  // The row is kept after the first successful lookup; a failed one is tried again at the next
  // opening. Without a row the widgets keep what they had, and an empty goods list leaves just the
  // count as it was.
  if (!m_tableData)
    m_tableData =
        UISystemShopControl::GetInstance().GetUISystemShopTableData(EnergyPackSystem::SystemShopID_EnergyPack);
  if (!m_tableData) return;
  if (!m_tableData->goodsList.empty()) View().SetGoodsCount(m_tableData->goodsList.front().quantity);
  View().SetBuyButton(m_tableData->payType, m_tableData->price, -1);
}

// The purchase flow grants the energy; the window shows it flying to the bar.
void UIEnergyPackPresenter::SendAnimationMsg(int count) {
  View().StopParticleSystem();
  Notify(MSG_COIN_MODIFY_VALUE_ANIMATION, kEnergy, count, View().GetDiamondIconScreenPos(), Action<float>());
}

void UIEnergyPackPresenter::SystemClose(int id) {
  if (id == EnergyPackSystem::SystemShopID_EnergyPack) UIManager::GetInstance().Close(UIDefine::UIEnergyPackView);
}

// Any pay type but USD is ignored. The window stays open here; SystemClose shuts it when the close
// message carries this pack's id.
void UIEnergyPackPresenter::OnClickBuyBtn() {
  if (!m_tableData || m_tableData->payType != PayType::USD) return;
  PayProxy::PayCoin(ToNumber(PayType::USD), m_tableData->price, m_tableData->appleShopID, BI::ObtainPath::空);
}

// Refusing is asked first; cancel leaves the window open.
void UIEnergyPackPresenter::OnClickCloseBtn() {
  const Ptr<UIPureTextPopUpModel> confirm = Make<UIPureTextPopUpModel>(UIPureTextPopUpModel::SubType::SHOW_TIP);
  confirm->title = Localize("火把不足弹窗标题");
  confirm->desc = Localize("火把不足弹窗内容");
  confirm->AddButtonCB(PopUpButtonType::CANCLE, nullptr);
  // On OK the window closes before the refusal callback runs, and the refusal is recorded last,
  // provided that a player and a shop proxy exist.
  confirm->AddButtonCB(PopUpButtonType::OK,
                       {this, [](bool) {
                          UIManager::GetInstance().Close(UIDefine::UIEnergyPackView);
                          EnergyPackSystem::InvokeOnBuyOrRefusedCallbackFunc();
                          const Ptr<Player>& player = GameServer::GetInstance().player;
                          if (player && player->systemShopProxy)
                            player->systemShopProxy->systemShop_EnergyPack->RefuseOnceTime_EnergyPack();
                        }});
  Notify(MSG_UI_OPEN_POPUPPANEL, confirm);
}

}  // namespace fern
