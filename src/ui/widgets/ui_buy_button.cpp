#include "ui/widgets/ui_buy_button.h"

#include "assets/resource_manager.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "config/localization.h"
#include "config/messages.h"
#include "core/logger.h"
#include "platform/draw/material.h"
#include "platform/scene/node.h"
#include "platform/widgets/image.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/text.h"
#include "shop/pay_type.h"

namespace fern {
namespace {

using enum PayType;

constexpr std::string_view kGreen = "img_BuyBg_0";
constexpr std::string_view kYellow = "img_BuyBg_1";
constexpr std::string_view kPurple = "img_BuyBg_2";
constexpr std::string_view kFreeKey = "按钮免费";
// In the order of their icons.
constexpr PayType kCurrencies[] = {GOLD, ORE, DIAMOND, GOLD_HEROIC};

// A template may leave any part out.
void Show(const platform::Node& button, std::string_view path, bool shown) {
  if (const auto part = button.Find(path)) part->SetActive(shown);
}

void Write(const platform::Node& button, std::string_view path, std::string_view text) {
  if (const auto label = button.Find<platform::Text>(path)) label->SetText(text);
}

void ShowIcon(const platform::Node& button, std::string_view group, PayType payType) {
  for (int i = 0; i < Count(kCurrencies); ++i) {
    Show(button, Format("{0}/img_Icon_{1}", group, i), kCurrencies[i] == payType);
  }
}

}  // namespace

void UIBuyButton::Init() {
  if (std::exchange(m_initialized, true)) return;
  for (std::string_view path : {kGreen, kYellow, kPurple}) {
    if (const auto image = GetNode().Find<platform::Image>(path)) m_bgImages.push_back({image, image->GetMaterial()});
  }
  RefreshFreeText();
  AddEventListener(MSG_LOCALIZATION_CHANGE_LANGUAGE_TYPE, {this, &UIBuyButton::RefreshFreeText});
}

void UIBuyButton::RefreshFreeText() { Write(GetNode(), "Layout/text_Free", Localize(kFreeKey)); }

void UIBuyButton::SetButton(PayType payType, float price, float disusePrice,
                            const std::optional<DisuseData_DFPT>& disuse) {
  Init();
  if (released) return;
  if (payType == m_lastSetPayType && price == m_lastSetPrice_float && disusePrice == m_lastSetDisusePrice_float) return;
  m_lastSetPayType = payType;
  m_lastSetPrice_float = price;
  m_lastSetDisusePrice_float = disusePrice;
  ShowPrice(payType, price, disusePrice);
  ShowReplacement(disuse.value_or(DisuseData_DFPT()));
}

void UIBuyButton::ShowPrice(PayType payType, float price, float disusePrice) {
  const platform::Node& button = GetNode();
  const bool currency = Contains(kCurrencies, payType);
  Show(button, kGreen, payType == FREE || payType == USD);
  Show(button, kYellow, currency && payType != DIAMOND);
  Show(button, kPurple, payType == DIAMOND);
  ShowIcon(button, "Layout", payType);
  Show(button, "Layout/text_Free", payType == FREE);
  Show(button, "Layout/text_RealMoney", payType == USD);
  Show(button, "Layout/Layout_V", currency);
  if (payType == USD) Write(button, "Layout/text_RealMoney", Format("${0}", price));
  if (!currency) return;

  Logger::Log(Logger::StrFormat("@UIBuyButton count = {0}, disuseCount = {1}", price, disusePrice));
  Write(button, "Layout/Layout_V/text_Count", ToText(ToInt(price)));
  Write(button, "Layout/Layout_V/text_Count_up", ToText(ToInt(disusePrice)));
  Show(button, "Layout/Layout_V/text_Count_up", disusePrice > 0);
}

void UIBuyButton::ShowReplacement(const DisuseData_DFPT& disuse) {
  const platform::Node& button = GetNode();
  const PayType type = disuse.newPayType;
  const bool shown = disuse.exitDisusePrice && type != VIDEO_AD && type != MAGIC_HEROIC;
  Show(button, "Layout/img_DeleteLine", shown);
  Show(button, "Layout/Price_Now", shown);
  if (!disuse.exitDisusePrice) return;

  std::string amount;
  if (type == FREE) amount = Localize(kFreeKey);
  if (type == USD) amount = Format("${0}", disuse.newPrice);
  if (Contains(kCurrencies, type)) amount = ToText(disuse.newPrice);
  ShowIcon(button, "Layout/Price_Now", type);
  Write(button, "Layout/Price_Now/text_Count", amount);
  Show(button, "Layout/Price_Now/text_Count", !amount.empty());
  Logger::Log(Logger::StrFormat("@UIBuyButton DisuseData_DFPT exitDisusePrice={0}, newPayType={1}, newPrice={2}",
                                disuse.exitDisusePrice, type, disuse.newPrice));
}

void UIBuyButton::SetButtonDisableShowing(bool enable) {
  Init();
  const auto grey = enable ? nullptr : ResourceManager::GetInstance().GetUIDesaturateMaterial();
  for (const Background& background : m_bgImages) {
    background.image->SetMaterial(enable ? background.defaultMaterial : grey);
  }
}

void UIBuyButton::SetHorizontalLayOutSpacing(float spacing) {
  if (const auto layout = GetNode().Find<platform::Row>("Layout")) layout->SetSpacing(spacing);
}

}  // namespace fern
