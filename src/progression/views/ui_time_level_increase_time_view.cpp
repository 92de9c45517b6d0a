/*
 * Sells extra time for a time-limited level, gives the level up when the offer is closed with no
 * time left, and runs the small menu that leads to the offer, the shop or the exit screen. Opening
 * the offer sets the level id, then looks up a price and a number of seconds, which the presenter
 * keeps so that a purchase charges what was shown. Bought seconds go to the level's remaining time
 * in LevelActivityControl, and the level's purchase count picks the next price. Too few diamonds
 * lead to the shop, whose hide callback can bring the offer back.
 */
#include "progression/views/ui_time_level_increase_time_view.h"

#include <algorithm>
#include <cstdlib>

#include "ads_analytics/obtain_path.h"
#include "base/format.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "level/messages.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/player_data_helper.h"
#include "progression/level_control.h"
#include "progression/views/ui_level_complete_model.h"
#include "ranking/level_activity_control.h"
#include "shop/messages.h"
#include "shop/shop_tab_type.h"
#include "shop/views/ui_shop_model_new.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"

namespace fern {
namespace {

Player* ThePlayer() { return GameServer::GetInstance().player.Get(); }

// The first tab and the callback travel in the model with the message; without a callback, nothing
// here runs when the shop hides.
void OpenShop(ShopTabType tab, Action<> onHide = nullptr) {
  const Ptr<UIShopModel_new> model = Make<UIShopModel_new>();
  model->ShopTab_FirstShow = tab;
  model->OnHideCB = std::move(onHide);
  Notify(MSG_UI_SHOP_OPEN, model);
}

}  // namespace

// Takes a price type from the level's stars, then the row of that type whose Buytime is closest to
// the purchase count. With steps 1, 2 and 3 and a count of 5, step 3 wins, so the last price holds
// for all later purchases. No player, no type or no matching row gives a price of 0 and 0 seconds.
int UITimeLevelIncreaseTimeMsgPresenter::GetPrice(int& seconds) const {
  seconds = 0;
  const Player* player = ThePlayer();
  if (!player) return 0;
  // The columns run from 1 to 3: a level with 0 stars uses TimeBoughtType1, and a total above 3
  // uses TimeBoughtType3.
  const int stars = std::clamp(player->levelActivityControl->GetLevelTotalStarNum(LevelId), 1, 3);
  const int type = TableRow("table_level", LevelId).Int(Format("TimeBoughtType{0}", stars));
  if (type < 1) return 0;
  const LevelControl& levels = *player->levelControl;
  // A level without saved data is priced as if its count were 1.
  const int count = levels.Data().HasLevel(LevelId) ? levels.Data().GetLevelData(LevelId).TimeLevelBuyTimes : 1;
  int price = 0;
  int nearest = -1;
  for (const TableRow& row : TableRow::All("table_level_bugtime")) {
    if (row.Int("Type") != type) continue;
    const int distance = std::abs(count - row.Int("Buytime"));
    // -1 means no row has been taken yet. On a tie the earlier row stays: for a count of 2 between
    // steps 1 and 3, the one read first wins.
    if (nearest != -1 && distance >= nearest) continue;
    nearest = distance;
    price = row.Int("Diamond");
    seconds = row.Int("Addtime");
  }
  return price;
}

void UITimeLevelIncreaseTimeMsgPresenter::RequestData() {
  // GetPrice fills _buyTime through its reference, so price and seconds come from the same row.
  _price = GetPrice(_buyTime);
  View().SetData(_price, _buyTime);
}

void UITimeLevelIncreaseTimeMsgPresenter::OnBuyClick() {
  Player* player = ThePlayer();
  UIManager& views = UIManager::GetInstance();
  if (!player || !views.PanelIsOpen(UIDefine::UITimeLevelIncreaseTimeView)) return;
  // Nothing is charged or added on this path; OnShopHideCB decides whether the offer returns.
  if (player->coin->Diamond() < _price) {
    OpenShop(ShopTabType::DiamondTab, {this, &UITimeLevelIncreaseTimeMsgPresenter::OnShopHideCB});
    views.Close(UIDefine::UITimeLevelIncreaseTimeView);
    return;
  }
  views.Close(UIDefine::UITimeLevelIncreaseTimeView);
  // Payment comes before the count and the time, so a refused charge leaves both as they were.
  if (!CoinHelper::OperationNumber(GameConstants::GAMEOBJECT_FIGURE_DIAMOND, _price, MonitorOperation::Minus,
                                   BI::ObtainPath::时间关卡购买)) {
    return;
  }
  // Raised only after payment, so the next opening looks up the following step. A level without
  // saved data gets the time but no count.
  if (player->levelControl->Data().HasLevel(LevelId))
    ++player->levelControl->Data().GetLevelData(LevelId).TimeLevelBuyTimes;
  player->levelActivityControl->SetAddLevelRemainingTime(LevelId, static_cast<float>(_buyTime));
}

// Reopens the offer whether or not diamonds were bought, but only while the level's time is still
// up. Opening it again also looks the price up afresh.
void UITimeLevelIncreaseTimeMsgPresenter::OnShopHideCB() const {
  const Player* player = ThePlayer();
  if (!player || player->levelActivityControl->GetLevelRemainingTime(LevelId) > 0) return;
  UIManager::GetInstance().Open(UIDefine::UITimeLevelIncreaseTimeView, Make<UILevelModel>(LevelId));
}

void UITimeLevelIncreaseTimeMsgView::OnCtor() { m_presenter = MakePresenter<UITimeLevelIncreaseTimeMsgPresenter>(); }

void UITimeLevelIncreaseTimeMsgView::OnLoaded() {
  OnClick("Panel/CloseBtn", {this, &UITimeLevelIncreaseTimeMsgView::Close});
  OnClick("Panel/btn_BuyTime", {m_presenter.Get(), &UITimeLevelIncreaseTimeMsgPresenter::OnBuyClick});
}

void UITimeLevelIncreaseTimeMsgView::OnOpen(const Ptr<IUIModel>& args) {
  const Ptr<UILevelModel> level = args.As<UILevelModel>();
  if (!level) return;
  // Must precede RequestData, which looks up the price by this id.
  m_presenter->LevelId = level->levelId;
  m_presenter->RequestData();
}

void UITimeLevelIncreaseTimeMsgView::SetData(int price, int seconds) const {
  SetText("Panel/btn_BuyTime/text_Cost", price);
  // 30 seconds are put into the localized text as "30S".
  SetLocalized("Panel/text_Add", "弹框补充时间界面内容1", Format("{0}S", seconds));
}

// Closed with time left, it only closes; closed with the time up, the level is lost.
void UITimeLevelIncreaseTimeMsgView::Close() {
  // A press while the screen is still animating is dropped, so it cannot run the loss steps below.
  if (animationState != AnimationState::None) return;
  UIManager& views = UIManager::GetInstance();
  const int levelId = m_presenter->LevelId;
  Player* player = ThePlayer();
  views.Close(UIDefine::UITimeLevelIncreaseTimeView);
  if (!player || player->levelActivityControl->GetLevelRemainingTime(levelId) > 0) return;
  // The run is ended first, then the level is told to reset, and only the result screen receives
  // Failed, with no stars.
  player->levelActivityControl->SetOnGoingLevel(false, levelId);
  Notify(MSG_LEVEL_COMPLETE, LevelCompleteStuta::Reset);
  const Ptr<UILevelCompleteModel> model = Make<UILevelCompleteModel>();
  model->state = LevelCompleteStuta::Failed;
  model->levelId = levelId;
  model->star = 0;
  views.Open(UIDefine::UILevelCompleteView, model);
}

void UITimeLevelIncreaseTimeMsgView::RefreshLocalization() {
  SetLocalized("Panel/text_Title", "弹框补充时间界面标题");
  SetLocalized("Panel/text_Desc", "弹框补充时间界面内容2");
}

void UITimeLevelStumpedMsgPresenter::OnCancleClick() const {
  UIManager::GetInstance().Close(UIDefine::UITimeLevelStumpedView);
}

void UITimeLevelStumpedMsgPresenter::OnBuyTimeClick() const {
  UIManager& views = UIManager::GetInstance();
  views.Close(UIDefine::UITimeLevelStumpedView);
  // The level id has to travel in the model, because the purchase screen ignores an opening
  // without one.
  views.Open(UIDefine::UITimeLevelIncreaseTimeView, Make<UILevelModel>(LevelId));
}

void UITimeLevelStumpedMsgPresenter::OnShopClick() const {
  UIManager::GetInstance().Close(UIDefine::UITimeLevelStumpedView);
  // No callback is passed, so hiding the shop brings neither this menu nor the offer back.
  OpenShop(ShopTabType::LevelTab);
}

// Only leads on to the exit screen; the run itself is not ended here.
void UITimeLevelStumpedMsgPresenter::OnExitClick() const {
  UIManager& views = UIManager::GetInstance();
  views.Close(UIDefine::UITimeLevelStumpedView);
  views.Open(UIDefine::UIExitLevelView, Make<UILevelModel>(LevelId));
}

void UITimeLevelStumpedMsgView::OnCtor() { m_presenter = MakePresenter<UITimeLevelStumpedMsgPresenter>(); }

void UITimeLevelStumpedMsgView::OnLoaded() {
  OnClick("Panel/CloseBtn", {m_presenter.Get(), &UITimeLevelStumpedMsgPresenter::OnCancleClick});
  OnClick("Panel/buy_TimeBtn", {m_presenter.Get(), &UITimeLevelStumpedMsgPresenter::OnBuyTimeClick});
  OnClick("Panel/shop_Btn", {m_presenter.Get(), &UITimeLevelStumpedMsgPresenter::OnShopClick});
  OnClick("Panel/btn_ExitBtn", {m_presenter.Get(), &UITimeLevelStumpedMsgPresenter::OnExitClick});
}

void UITimeLevelStumpedMsgView::OnOpen(const Ptr<IUIModel>& args) {
  // This id is what the buy and exit buttons pass on. Opened without a level model, the menu keeps
  // the previous one.
  if (const Ptr<UILevelModel> level = args.As<UILevelModel>()) m_presenter->LevelId = level->levelId;
}

void UITimeLevelStumpedMsgView::RefreshLocalization() {
  SetLocalized("Panel/text_Title", "弹框时间关卡退出界面标题");
  SetLocalized("Panel/btn_ExitBtn", "按钮退出关卡");
}

}  // namespace fern
