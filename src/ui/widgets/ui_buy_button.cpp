/*
 * Draws a price by switching on the few parts of a button template that suit the way to pay. Init
 * finds those parts once; Start and the setters call it first, so a caller may set the button
 * before Start has run. SetButton hides the parts, then shows the background, icon and label of
 * the pay type, with SetCount writing the amounts and ShowReplacement laying a struck-out look and
 * a new price over the result. Release drops references to parts and turns later SetButton calls
 * into no-ops.
 */
#include "ui/widgets/ui_buy_button.h"

#include "assets/resource_manager.h"
#include "base/numbers.h"
#include "config/localization.h"
#include "config/messages.h"
#include "core/logger.h"
#include "platform/draw/material.h"
#include "platform/input/input_module.h"
#include "platform/scene/node.h"
#include "platform/widgets/image.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/text.h"
#include "shop/pay_type.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

using enum PayType;

constexpr std::string_view kFreeKey = "按钮免费";

template <class T>
void Show(const Ref<T>& part, bool shown) {
  // The node is reached through the part, so a part that the template lacks must be skipped before
  // that step.
  if (part) UICommonTools::SetActive(&part->GetNode(), shown);
}

void Show(const Ref<platform::Node>& part, bool shown) { UICommonTools::SetActive(part, shown); }

void Write(const Ref<platform::Text>& label, std::string_view text) {
  if (label) label->SetText(text);
}

}  // namespace

void UIBuyButton::Start() {
  Init();
  // The greying material is fetched here or at the first SetButtonDisableShowing, whichever comes
  // first, and then kept.
  if (!m_matDisable) m_matDisable = ResourceManager::GetInstance().GetUIDesaturateMaterial();
}

void UIBuyButton::Init() {
  // The exchange reads the old flag and sets it in one step, so the first call goes on and later
  // ones return here. A second pass would append the backgrounds to the lists again and add the
  // listener twice.
  if (std::exchange(m_initialized, true)) return;
  const platform::Node& button = GetNode();
  m_goBg_Green = button.Find("img_BuyBg_0");
  m_goBg_Yellow = button.Find("img_BuyBg_1");
  m_goBg_Purple = button.Find("img_BuyBg_2");
  m_goIcon_Gold = button.Find("Layout/img_Icon_0");
  m_goIcon_Ore = button.Find("Layout/img_Icon_1");
  m_goIcon_Diamond = button.Find("Layout/img_Icon_2");
  m_goIcon_Gold_Heroic = button.Find("Layout/img_Icon_3");
  m_rectTransLayout_V = button.Find("Layout/Layout_V");
  m_textCount = button.Find<platform::Text>("Layout/Layout_V/text_Count");
  m_textCountUp = button.Find<platform::Text>("Layout/Layout_V/text_Count_up");
  m_textRealMonty = button.Find<platform::Text>("Layout/text_RealMoney");
  m_textFree = button.Find<platform::Text>("Layout/text_Free");
  m_layout = button.Find<platform::Row>("Layout");
  m_layout_V = button.Find<platform::Column>("Layout/Layout_V");
  m_goImgDeleteLine_DFPT = button.Find("Layout/img_DeleteLine");
  m_goPriceNow_DFPT = button.Find("Layout/Price_Now");
  m_goIcon_Gold_DFPT = button.Find("Layout/Price_Now/img_Icon_0");
  m_goIcon_Ore_DFPT = button.Find("Layout/Price_Now/img_Icon_1");
  m_goIcon_Diamond_DFPT = button.Find("Layout/Price_Now/img_Icon_2");
  m_goIcon_Gold_Heroic_DFPT = button.Find("Layout/Price_Now/img_Icon_3");
  m_textCount_DFPT = button.Find<platform::Text>("Layout/Price_Now/text_Count");
  for (const Ref<platform::Node>& background : {m_goBg_Green, m_goBg_Yellow, m_goBg_Purple}) {
    const auto image = background ? background->GetComponent<platform::Image>() : nullptr;
    // An entry is added even for a missing background, so that one index names the same background
    // in both lists.
    m_bgImages.push_back(image);
    m_defaultMaterials.push_back(image ? image->GetMaterial() : nullptr);
  }
  RefreshFreeText();
  // The word for a free item is the one label here that comes from the language tables and
  // outlives a SetButton call, so it is written again when the language changes.
  AddEventListener(MSG_LOCALIZATION_CHANGE_LANGUAGE_TYPE, {this, &UIBuyButton::RefreshFreeText});
}

void UIBuyButton::RefreshFreeText() { Write(m_textFree, Localize(kFreeKey)); }

void UIBuyButton::SetButton(PayType payType, float price, float disusePrice,
                            const std::optional<DisuseData_DFPT>& disuse) {
  Init();
  if (released) return;
  if (payType == m_lastSetPayType && price == m_lastSetPrice_float && disusePrice == m_lastSetDisusePrice_float) return;
  // A price that changes in sight, as a purchase raises the next one, must not take the rest of the taps that bought.
  if (m_lastSetPrice_float >= 0 && GetNode().ActiveInHierarchy()) {
    // Skipped at the first setting, when the last price is still -1, and while the button is
    // hidden, since no price then changes before the player's eyes.
    platform::InputModule::TakeNoTapsYet(&GetNode());
  }
  m_lastSetPayType = payType;
  m_lastSetPrice_float = price;
  m_lastSetDisusePrice_float = disusePrice;

  // Hiding the parts first keeps those of an earlier pay type from staying beside the new ones;
  // the switch below then only has to show.
  for (const Ref<platform::Node>& part :
       {m_goBg_Green, m_goBg_Yellow, m_goBg_Purple, m_goIcon_Gold, m_goIcon_Ore, m_goIcon_Diamond, m_goIcon_Gold_Heroic,
        m_rectTransLayout_V, m_goImgDeleteLine_DFPT, m_goPriceNow_DFPT, m_goIcon_Gold_DFPT, m_goIcon_Ore_DFPT,
        m_goIcon_Diamond_DFPT, m_goIcon_Gold_Heroic_DFPT}) {
    Show(part, false);
  }
  // The two count labels are not listed: they sit under Layout_V, which is hidden above, and
  // SetCount runs whenever that is shown again.
  for (const Ref<platform::Text>& text : {m_textRealMonty, m_textFree, m_textCount_DFPT}) Show(text, false);

  // The in-game currencies differ only in background and icon; the amounts go through SetCount for
  // each of them.
  const auto currency = [&](const Ref<platform::Node>& background, const Ref<platform::Node>& icon) {
    Show(background, true);
    Show(icon, true);
    Show(m_rectTransLayout_V, true);
    SetCount(price, disusePrice);
  };
  switch (payType) {
    case FREE:
      Show(m_goBg_Green, true);
      Show(m_textFree, true);
      break;
    case GOLD: currency(m_goBg_Yellow, m_goIcon_Gold); break;
    case ORE: currency(m_goBg_Yellow, m_goIcon_Ore); break;
    case DIAMOND: currency(m_goBg_Purple, m_goIcon_Diamond); break;
    case GOLD_HEROIC: currency(m_goBg_Yellow, m_goIcon_Gold_Heroic); break;
    case USD:
      Show(m_goBg_Green, true);
      Show(m_textRealMonty, true);
      Write(m_textRealMonty, Format("${0}", price));
      break;
    default: break;  // the caller shows its own button, as for an advert
  }
  // Comes after the switch because it adds to the price already shown there. The data counts only
  // with exitDisusePrice set.
  if (disuse && disuse->exitDisusePrice) ShowReplacement(*disuse);
}

void UIBuyButton::SetCount(float price, float disusePrice) {
  Logger::Log(Logger::StrFormat("@UIBuyButton count = {0}, disuseCount = {1}", price, disusePrice));
  // With price 80 and disusePrice 100, text_Count reads 80 and text_Count_up reads 100 above it.
  // With the default disusePrice of -1 the upper label is still written, but stays hidden.
  Write(m_textCount, ToText(ToInt(price)));
  Write(m_textCountUp, ToText(ToInt(disusePrice)));
  Show(m_textCountUp, disusePrice > 0);
}

void UIBuyButton::ShowReplacement(const DisuseData_DFPT& disuse) {
  Show(m_goImgDeleteLine_DFPT, true);
  Show(m_goPriceNow_DFPT, true);
  // SetButton has hidden this label, so whoever writes an amount must show it too.
  const auto amount = [&](std::string_view text) {
    Write(m_textCount_DFPT, text);
    Show(m_textCount_DFPT, true);
  };
  const auto currency = [&](const Ref<platform::Node>& icon) {
    Show(icon, true);
    amount(Format("{0}", disuse.newPrice));
  };
  switch (disuse.newPayType) {
    // A free or a real-money replacement has no icon: the word or the dollar sign says enough.
    case FREE: amount(Localize(kFreeKey)); break;
    case GOLD: currency(m_goIcon_Gold_DFPT); break;
    case ORE: currency(m_goIcon_Ore_DFPT); break;
    case DIAMOND: currency(m_goIcon_Diamond_DFPT); break;
    case GOLD_HEROIC: currency(m_goIcon_Gold_Heroic_DFPT); break;
    case USD: amount(Format("${0}", disuse.newPrice)); break;
    case VIDEO_AD:
    case MAGIC_HEROIC:
      // These two ways to pay have no amount to put beside the old price, so the line and the new
      // price are taken away again and the first price stands as it was.
      Show(m_goImgDeleteLine_DFPT, false);
      Show(m_goPriceNow_DFPT, false);
      break;
    default: break;
  }
  Logger::Log(Logger::StrFormat("@UIBuyButton DisuseData_DFPT exitDisusePrice={0}, newPayType={1}, newPrice={2}",
                                disuse.exitDisusePrice, disuse.newPayType, disuse.newPrice));
}

void UIBuyButton::SetButtonDisableShowing(bool enable) {
  Init();
  if (!m_matDisable) m_matDisable = ResourceManager::GetInstance().GetUIDesaturateMaterial();
  for (size_t i = 0; i < m_bgImages.size(); ++i) {
    // True gives each background its own material back, as Init recorded it, because the three
    // need not share one.
    if (m_bgImages[i]) m_bgImages[i]->SetMaterial(enable ? m_defaultMaterials[i] : m_matDisable);
  }
}

void UIBuyButton::SetHorizontalLayOutSpacing(float spacing) {
  Init();
  if (m_layout) m_layout->SetSpacing(spacing);
}

void UIBuyButton::Release() {
  released = true;
  // Show and Write skip an empty reference, so a language change that still reaches
  // RefreshFreeText after this writes nothing.
  for (Ref<platform::Node>* part :
       {&m_goBg_Green, &m_goBg_Yellow, &m_goBg_Purple, &m_goIcon_Gold, &m_goIcon_Ore, &m_goIcon_Diamond}) {
    *part = nullptr;
  }
  for (Ref<platform::Text>* text : {&m_textCount, &m_textRealMonty, &m_textFree}) *text = nullptr;
}

}  // namespace fern
