/*
 * Draws the purchase dialog from a model: which buttons show, what they cost, and one of five
 * content panels chosen by the sub-type. The view keeps no model of its own; opening, language
 * changes, frame ticks and hiding are handed to the presenter, as are clicks. ShowModel has to
 * come before SetCountDown, because it picks the text node that the clock is written to. A
 * sub-type without a clock leaves that node empty, and SetCountDown then writes nothing.
 */
#include "ui/popups/ui_common_pop_up_view.h"

#include "ads_analytics/ui_authorization_tips_button.h"
#include "ads_analytics/ui_video_button.h"
#include "base/numbers.h"
#include "base/parse.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "core/game_server.h"
#include "platform/widgets/image.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/rect_layout.h"
#include "sprites/sprite_proxy.h"
#include "ui/popups/ui_common_pop_up_presenter.h"
#include "ui/widgets/ui_buy_button.h"
#include "ui/widgets/ui_image_size_helper.h"

namespace fern {
namespace {

using enum UICommonPopUpModel::SubType;
using platform::Image;
using TipsType = UIVideoButton::eVideoButtonTipsType;

// Panels are numbered from 1, so the nodes run from Panel_1 to Panel_5.
constexpr int kPanelCount = 5;
constexpr Vec2 kChestIconSize{150, 150};
constexpr Vec2 kUnlockIconSize{220, 220};

using Presenter = UICommonPopUpPresenter;

constexpr std::string_view kButtonGroup = "Panel/img_Bg_0/BtnGroup";
constexpr std::string_view kBuyButton = "Panel/img_Bg_0/BtnGroup/UIBuyButton";
constexpr std::string_view kVideoButton = "Panel/img_Bg_0/BtnGroup/UIVideoButton";

// OnLoaded binds the clicks from these rows, and SwitchButton shows and sizes the same nodes, so
// path and handler stay together for each button type.
struct ButtonPath {
  PopUpButtonType type;
  std::string_view path;
  void (Presenter::*onClick)();
};
constexpr ButtonPath kButtons[] = {
    {PopUpButtonType::BUY, kBuyButton, &Presenter::OnBuyBtnClick},
    {PopUpButtonType::VIDEO, kVideoButton, &Presenter::OnVideoBtnClick},
    {PopUpButtonType::BACK, "Panel/img_Bg_0/BtnGroup/btn_Back", &Presenter::OnBackBtnClick}};

// The spacing separates the buttons in their row, the size goes to each button, and priceSpacing
// is applied inside the buy button.
struct ButtonLayout {
  float spacing;
  Vec2 size;
  float priceSpacing;
};
// Three buttons need 3 * 240 + 2 * 35 = 790 units of width.
constexpr ButtonLayout kThreeButtons = {35, {240, 105}, 12};
// Two wider buttons need 2 * 310 + 90 = 710 units.
constexpr ButtonLayout kFewerButtons = {90, {310, 105}, 30};

// Also false while there is no sprite proxy at all, so callers need no check of their own.
bool IsOnMap(int spriteID) {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  return sprites && sprites->GetSprite(spriteID);
}

}  // namespace

void UICommonPopUpView::OnCtor() { m_presenter = MakePresenter<UICommonPopUpPresenter>(); }

// The handlers take the presenter's plain pointer, so OnCtor must have made it before this runs.
void UICommonPopUpView::OnLoaded() {
  for (const ButtonPath& button : kButtons) OnClick(button.path, {m_presenter.Get(), button.onClick});
  OnClick("Panel/img_Bg_0/btn_Close", {m_presenter.Get(), &Presenter::OnCloseBtnClick});
}

// Arguments of another kind leave the model empty: the presenter ignores it, and the test below
// keeps it from being read.
void UICommonPopUpView::OnOpen(const Ptr<IUIModel>& args) {
  const auto model = args.As<UICommonPopUpModel>();
  m_presenter->SetData(model);
  const auto consentHint = Get<UIAuthorizationTipsButton>("Panel/UIAuthorizationTipsButton");
  if (model && model->showAuthorizationTipsButton) {
    consentHint->ShowOrNot(UIName());
  } else {
    // Hidden explicitly, so that a hint shown by an earlier opening does not linger.
    consentHint->Hide();
  }
}

void UICommonPopUpView::RefreshLocalization() { m_presenter->RefreshLocalization(); }

void UICommonPopUpView::Update(float deltaTime) { m_presenter->RefreshTime(deltaTime); }

// The number is cast unchecked, so it must be a value of PayType.
void UICommonPopUpView::SetBuyButton(int payType, float price, float listPrice) const {
  Get<UIBuyButton>(kBuyButton)->SetButton(static_cast<PayType>(payType), price, listPrice);
}

void UICommonPopUpView::OnHide() { m_presenter->OnPanelHide(); }

void UICommonPopUpView::ShowModel(const UICommonPopUpModel& model) {
  // A discount of 0.8 passes costValue as the list price; 0 and 1 both count as no discount and
  // pass -1.
  const bool discounted = model.discount > 0 && model.discount != 1;
  SetBuyButton(static_cast<int>(model.costType), model.Price(), discounted ? static_cast<float>(model.costValue) : -1);
  SwitchButton(model.btnDic);
  // Only some sub-types set a tip below, so the last model's tip is cleared first; moved after the
  // switch, this would wipe the new one.
  Get<UIVideoButton>(kVideoButton)->SetTips(TipsType::NONE);

  // Full energy, unlocking and the questions set no clock. Without this reset, SetCountDown would
  // go on writing into the panel of the model shown before.
  countDown = nullptr;
  switch (model.subType) {
    case EPITAPH: return ShowChest(model);
    case PHYSICAL_POWER_FULL:
    case PHYSICAL_POWER_BUY: return ShowEnergy(model);
    case PHYSICAL_POEWR_NOT_ENOUGH: return ShowEnergyShortage(model);
    case UNLOCK_BOX:
    case UNLOCK_BUBLE:
    case UNLOCK_BALLOON: return ShowUnlock(model);
    case CONFIRM_SWITCH:
    case AWAKE_HERO: return ShowQuestion(model);
  }
}

// Returns the panel it has shown, so the callers' paths are relative to that panel. The number
// must lie between 1 and kPanelCount; any other would hide all five.
UIElement UICommonPopUpView::SwitchSubPanel(int number, std::string_view titleKey) const {
  SetLocalized("Panel/img_Bg_0/text_Title", titleKey);
  for (int i = 1; i <= kPanelCount; ++i) Show(Format("Panel/img_Bg_0/Content/Panel_{0}", i), i == number);
  return Part(Format("Panel/img_Bg_0/Content/Panel_{0}", number));
}

void UICommonPopUpView::SwitchButton(const UICommonPopUpModel::Buttons& buttons) const {
  // The layout follows the number of bound buttons, not which ones they are.
  const ButtonLayout& layout = buttons.Count() == 3 ? kThreeButtons : kFewerButtons;
  for (const ButtonPath& button : kButtons) {
    Show(button.path, buttons.Contains(button.type));
    // Hidden buttons are sized too, which does no harm: the next model sets every size again.
    Get<platform::RectLayout>(button.path)->SetSizeDelta(layout.size);
  }
  SetLocalized("Panel/img_Bg_0/BtnGroup/btn_Back", "按钮返回家园");
  Get<platform::Row>(kButtonGroup)->SetSpacing(layout.spacing);
  Get<UIBuyButton>(kBuyButton)->SetHorizontalLayOutSpacing(layout.priceSpacing);
}

void UICommonPopUpView::ShowChest(const UICommonPopUpModel& model) {
  const UIElement panel = SwitchSubPanel(1, "UI宝箱界面标题");
  panel.Show("text_UnlockTime", model.isShowCD);
  panel.SetLocalized("text_UnlockTime", "UI宝箱解锁时间");
  panel.SetLocalized("text_Desc", "弹窗UI宝箱购买");
  UIImageSizeHelper::SetImageSize(model.ID, panel.Get<Image>("img_Bg/img_Icon"), {}, kChestIconSize);
  // The clock is a child of the unlock label, so it disappears with the label when isShowCD is
  // false, even though its text is still written.
  countDown = panel.Child("text_UnlockTime/text_Count");
}

// Serves two sub-types on one panel: full energy shows a plain message, the other shows the clock
// and the video button's gain.
void UICommonPopUpView::ShowEnergy(const UICommonPopUpModel& model) {
  const UIElement panel = SwitchSubPanel(2, "弹框体力界面界面标题");
  const bool full = model.subType == PHYSICAL_POWER_FULL;
  panel.Show("text_Desc_Full", full);
  panel.Show("text_UnlockTime", !full);
  panel.SetLocalized("text_Desc_Full", "弹框体力界面界面内容1");
  panel.SetLocalized("text_UnlockTime", "弹框体力界面界面内容2");
  // With full energy, the empty clock and the cleared tip from ShowModel stay as they are.
  if (!full) StartEnergyCountDown(panel, model);
}

void UICommonPopUpView::ShowEnergyShortage(const UICommonPopUpModel& model) {
  const UIElement panel = SwitchSubPanel(3, "弹框体力不足界面标题");
  panel.SetLocalized("text_UnlockTime", "弹框体力不足界面内容1");
  panel.SetLocalized("text_Desc", "弹框体力不足界面内容2");
  StartEnergyCountDown(panel, model);
}

void UICommonPopUpView::StartEnergyCountDown(const UIElement& panel, const UICommonPopUpModel& model) {
  countDown = panel.Child("text_UnlockTime/text_Count");
  // A videoBtnDesc of "20" reads "+20" on the button.
  Get<UIVideoButton>(kVideoButton)->SetTips(TipsType::PHYSICAL, "+" + model.videoBtnDesc);
}

// Bubbles and balloons share one look; a chest has its own icon and text, and never shows the
// discount.
void UICommonPopUpView::ShowUnlock(const UICommonPopUpModel& model) const {
  const UIElement panel = SwitchSubPanel(4, "弹框解锁大泡泡界面标题");
  const bool chest = model.subType == UNLOCK_BOX;
  panel.Show("img_Icon_1", chest);
  panel.Show("trans_0", !chest);
  panel.Show("DiscountPart", !chest && model.discount < 1);
  // A discount of 0.75 fills in "75%".
  panel.SetLocalized("DiscountPart", "折扣通用文字", Format("{0}%", ToInt(model.discount * 100)));

  const auto article = [&](std::string_view field) { return TableDatas::GetDataArticle(model.ID, field); };
  // The chest's text takes two values, the level as "Lv3" and the localized name; a missing name
  // becomes an empty text.
  if (chest) {
    panel.SetLocalized("text_Desc", "弹窗解锁宝箱内容", Format("Lv{0}", article("ArticleLevel")),
                       Localize(OrEmpty(article("Namekey"))));
  } else {
    panel.SetLocalized("text_Desc", "弹框解锁大泡泡界面内容");
  }

  // The texts are already set here, so a sprite that is not on the map costs only the icon.
  if (!IsOnMap(model.spriteID)) return;
  if (chest) {
    // The UIShow cell may name another icon; when it holds no number, the item's own id is used.
    UIImageSizeHelper::SetImageSize(TryParseInt(article("UIShow")).value_or(model.ID), panel.Get<Image>("img_Icon_1"),
                                    {}, kUnlockIconSize);
  } else {
    UIImageSizeHelper::SetImageSize(model.ID, panel.Get<Image>("trans_0/img_Icon_0"), {}, kUnlockIconSize,
                                    panel.Child("trans_0/graphicRoot"));
  }
}

void UICommonPopUpView::ShowQuestion(const UICommonPopUpModel& model) const {
  const bool hero = model.subType == AWAKE_HERO;
  const UIElement panel = SwitchSubPanel(5, hero ? "弹窗英雄秒休息标题" : "弹窗切换订单标题");
  panel.Show("img_Bg/img_Icon_0", !hero);
  panel.Show("img_Bg/img_Icon_1", hero);
  panel.SetLocalized("text_Desc", hero ? "弹窗英雄秒休息内容" : "弹窗切换订单内容");
  // Replaces the cleared tip from ShowModel, and, unlike the energy tip, the text gets no plus
  // sign.
  if (hero) SetVideoTips(model.videoBtnDesc);
}

void UICommonPopUpView::SetCountDown(std::string_view text) const {
  // The empty path addresses the node itself. Callers may send the time for any sub-type, since
  // without a clock it is dropped.
  if (countDown) UIElement(countDown).SetText("", text);
}

void UICommonPopUpView::SetVideoTips(std::string_view text) const {
  Get<UIVideoButton>(kVideoButton)->SetTips(TipsType::PURE_TEXT, text);
}

}  // namespace fern
