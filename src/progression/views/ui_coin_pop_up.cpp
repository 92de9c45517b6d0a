/*
 * Shows how much of a resource the player holds against its cap, as a bar that fills in a fraction
 * of a second. The model copies both numbers from the player's coins when it is built, the
 * presenter picks the texts and hands the numbers on, and the view's Update drives the slider. The
 * slider's change callback rewrites the count on the way up, and the exact numbers replace it when
 * the fill ends. A language change runs the same path from the kept model, so the fill starts
 * over.
 */
#include "progression/views/ui_coin_pop_up_model.h"
#include "progression/views/ui_coin_pop_up_presenter.h"
#include "progression/views/ui_coin_pop_up_view.h"

#include <algorithm>
#include <cmath>

#include "config/localization.h"
#include "core/game_server.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "platform/draw/particle_system.h"
#include "platform/widgets/slider.h"

namespace fern {

UICoinPopUpModel::UICoinPopUpModel(SubType type) : UIPopUpBaseModel(fern::PopUpType::CoinPopUp), subType(type) {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  // Without a player both numbers stay 0 and the popup ends on "0/0".
  if (!player) return;
  const CoinProxy& coin = *player->coin;
  switch (type) {
    case SubType::GOLD:
      currentValue = coin.Gold_Totle();
      totleValue = coin.GoldMax();
      break;
    case SubType::ORE:
      currentValue = coin.Ore_Totle();
      totleValue = coin.OreMax();
      break;
    case SubType::DIAMOND: currentValue = coin.Diamond(); break;
  }
}

void UICoinPopUpPresenter::SetModel(const Ptr<UICoinPopUpModel>& model) {
  m_model = model;
  View().SetCoinType(static_cast<int>(model->subType));
  switch (model->subType) {
    case UICoinPopUpModel::SubType::GOLD:
      View().SetTitle(Localize("金矿资源界面标题"));
      View().SetDesc(Localize("金块资源弹窗描述"));
      break;
    case UICoinPopUpModel::SubType::ORE:
      View().SetTitle(Localize("矿石资源界面标题"));
      View().SetDesc(Localize("原石资源弹窗描述"));
      break;
    // No text is set here, so the title and the description stay as they were.
    case UICoinPopUpModel::SubType::DIAMOND: break;
  }
  View().SetSlider(model->currentValue, model->totleValue);
}

void UICoinPopUpPresenter::Refresh() {
  if (m_model) SetModel(m_model);
}

void UICoinPopUpView::OnCtor() { m_presenter = MakePresenter<UICoinPopUpPresenter>(); }

void UICoinPopUpView::OnLoaded() {
  particle = SetupParticle(TryChild("ui_lightspot_middle"));
  Get<platform::Slider>("slider_Coin")->onValueChanged.Add({this, &UICoinPopUpView::OnSliderValueChanged});
}

void UICoinPopUpView::OnOpen(const Ptr<IUIModel>& args) {
  if (const auto model = args.As<UICoinPopUpModel>()) m_presenter->SetModel(model);
}

void UICoinPopUpView::OnOpenAnimationDone() {
  if (particle) particle->Play();
}

void UICoinPopUpView::OnCloseAnimationDone() {
  if (particle) particle->Stop();
}

void UICoinPopUpView::OnHide() {
  m_presenter->OnHide();
  // A negative time stops Update at once, even in the middle of a fill.
  m_elapsed = -1;
}

void UICoinPopUpView::RefreshLocalization() {
  if (m_presenter) m_presenter->Refresh();
}

void UICoinPopUpView::SetCoinType(int type) const {
  // The type is also the index in the image names, so a number outside 0 to 2 leaves the images
  // alone.
  if (type < 0 || type > 2) return;
  for (int i = 0; i < 3; ++i) {
    Show(Format("img_Icon_{0}", i), i == type);
    Show(Format("img_Fill_{0}", i), i == type);
  }
}

void UICoinPopUpView::SetTitle(std::string_view text) const { SetText("text_Title", text); }

void UICoinPopUpView::SetDesc(std::string_view text) const { SetText("text_Desc", text); }

void UICoinPopUpView::SetSlider(int current, int totle) {
  m_totleNum = totle;
  m_current = current;
  // Without a cap there is nothing to fill against.
  m_target = totle > 0 ? static_cast<float>(current) / static_cast<float>(totle) : 0;
  Get<platform::Slider>("slider_Coin")->SetValue(0);
  m_elapsed = 0;
}

void UICoinPopUpView::Update(float deltaTime) {
  if (m_elapsed < 0) return;
  m_elapsed += deltaTime;
  // Capped at 1 so that a long frame can't overshoot. With 50 held of 200 the target is 0.25;
  // after 0.09 s the share is 0.5, the slider stands at 0.125 and the count reads 25.
  const float share = std::min(m_elapsed / kFillSeconds, 1.f);
  Get<platform::Slider>("slider_Coin")->SetValue(m_target * share);
  if (share < 1) return;
  m_elapsed = -1;
  ShowFinalCount();
}

void UICoinPopUpView::OnSliderValueChanged(float value) const {
  const int shown = static_cast<int>(std::ceil(static_cast<float>(m_totleNum) * value));
  const std::string amount = value >= 1 ? Format("<color={0}>{1}</color>", m_redColor, shown) : Format("{0}", shown);
  SetText("text_Count", Format("{0}/{1}", amount, m_totleNum));
}

void UICoinPopUpView::ShowFinalCount() const {
  // Uses the kept whole numbers, because a count worked back from the slider's float is rounded up
  // and may be off by one.
  const std::string amount =
      m_current > m_totleNum ? Format("<color={0}>{1}</color>", m_redColor, m_current) : Format("{0}", m_current);
  SetText("text_Count", Format("{0}/{1}", amount, m_totleNum));
}

}  // namespace fern
