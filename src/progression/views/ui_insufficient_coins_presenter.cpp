/*
 * Turns a shortfall of gold into a diamond price and carries out the exchange. RequestData has to
 * load the rate before SetModel, which compares the price in the model with the gold owned, keeps
 * both results and pushes them to the view. The buy button then spends and grants exactly those
 * kept figures, and both buttons end by closing the view.
 */
#include "progression/views/ui_insufficient_coins_presenter.h"

#include <cmath>

#include "ads_analytics/obtain_path.h"
#include "base/routine.h"
#include "config/base_config.h"
#include "config/localization.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/util/game_coroutine_util.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/player_data_helper.h"
#include "progression/messages.h"
#include "progression/views/ui_insufficient_coins_model.h"
#include "progression/views/ui_insufficient_coins_view.h"
#include "shop/pay_proxy.h"
#include "shop/pay_type.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

using GameConstants::GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT;

constexpr int kRateRow = 434;

// SetModel runs while the view is still in OnOpen, so the close waits for the next frame instead
// of cutting into the opening.
Routine CloseView_YieldOneFrame() {
  co_await NextFrame();
  UIManager::GetInstance().Close(UIDefine::UIInsufficientCoinsView);
}

}  // namespace

void UIInsufficientCoinsPresenter::RequestData() {
  // A rate once loaded is kept; one that is not above 0 is read again on the next opening.
  if (m_ratio_gold2diamond > 0) return;
  m_ratio_gold2diamond = Localization::ParseFloat(BaseConfig(kRateRow).Get("Parameter1"));
}

void UIInsufficientCoinsPresenter::SetModel(const Ptr<UIInsufficientCoinsModel>& model) {
  m_model = model;
  const int owned = GameServer::GetInstance().player->coin->Gold_Heroic();
  m_missingQuantity = model->coinQuantityOfRequired - owned;
  if (m_missingQuantity <= 0) {
    if (const auto host = GameCoroutineUtil::Instance()) host->StartCoroutine(CloseView_YieldOneFrame());
    return;
  }
  // Without a rate there is no price, and the gold is not for sale.
  if (m_ratio_gold2diamond > 0) {
    // Rounds up, so part of a diamond costs a whole one: 250 missing at 100 gold per diamond is
    // 2.5, and the price is 3.
    m_priceOfDiamond = static_cast<int>(std::ceil(static_cast<float>(m_missingQuantity) / m_ratio_gold2diamond));
  } else {
    m_priceOfDiamond = 0;
    Logger::LogError("UIInsufficientCoinsPresenter: table_baseconfig 434 gives no gold per diamond");
  }
  View().SetCount(m_missingQuantity);
  View().SetUIBuyButton(m_priceOfDiamond);
}

void UIInsufficientCoinsPresenter::OnClickBuyButton() {
  // PayCoin is reached only with a positive amount and price, so a missing rate ends in the tip
  // below and charges nothing.
  const bool paid = m_missingQuantity > 0 && m_priceOfDiamond > 0 &&
                    PayProxy::PayCoin(ToNumber(PayType::DIAMOND), static_cast<float>(m_priceOfDiamond), "",
                                      BI::ObtainPath::钻石兑换金豆);
  if (paid) {
    CoinHelper::OperationNumber(GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT, m_missingQuantity, MonitorOperation::Plus,
                                BI::ObtainPath::钻石兑换金豆);
    const Vec2 size = UIManager::GetInstance().GetUIRootSizeData();
    Notify(MSG_COIN_MODIFY_VALUE_ANIMATION, GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT, m_missingQuantity,
           Vec3(size.x / 2, size.y / 2, 0), Action<float>());
  } else {
    UICommonTools::GetInstance().ShowCommonTips(Localize("钻石购买差值金豆系统飘字101"));
  }
  UIManager::GetInstance().Close(UIDefine::UIInsufficientCoinsView);
}

void UIInsufficientCoinsPresenter::OnClickCloseButton() const {
  UIManager::GetInstance().Close(UIDefine::UIInsufficientCoinsView);
}

}  // namespace fern
