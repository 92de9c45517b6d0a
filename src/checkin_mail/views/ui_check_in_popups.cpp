/*
 * Runs the choice of rewards and the paid make-up of missed days. For a day that can be taken now,
 * the choice popup sends the picks to the store and pays them out when the answer comes; for a
 * missed day it only adds them to the store's make-up data and tells the check-in window, which
 * opens the next choice or the make-up popup. The make-up popup reads that gathered data as it
 * opens, charges and pays after a successful answer, and reports back by message. Giving up goes
 * through a shared confirmation.
 */
#include "checkin_mail/views/ui_check_in_popups.h"

#include "ads_analytics/obtain_path.h"
#include "checkin_mail/messages.h"
#include "checkin_mail/views/ui_check_in_view.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "core/bus/game_notifycation.h"
#include "core/game_server.h"
#include "merge/drops/drop_input_drop_data.h"
#include "persistence/messages.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/coin_proxy.h"
#include "platform/scene/node.h"
#include "shop/pay_type.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"
#include "ui/widgets/ui_buy_button.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

// Matches the nodes Item_0 to Item_2 of the choice popup. A day that offers two rewards fills
// slots 0 and 1, and slot 2 gets null and stays hidden.
constexpr int kSlots = 3;

// Balance of one currency. Without a player or a coin proxy it is 0, so a price above 0 then
// counts as out of reach.
int Owned(int64_t type) {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player && player->coin ? player->coin->CoinValue(type) : 0;
}

// Callers must already have a player with a checkInControl.
CheckInControl& Store() { return *GameServer::GetInstance().player->checkInControl; }

// The popups gather the goods where the check-in window under them does, in the beaver's arms, so that the bubble
// that holds them, which stays on after a popup closes, does not stand over the days like one of the island's.
Vec3 CollectionPoint(const UIBaseView& popup) {
  // Only an open window lends its point; otherwise the popup's own endPos node serves.
  const Ptr<UICheckInView> window = UIManager::GetInstance().GetPanelView<UICheckInView>(UIDefine::UICheckInView);
  if (window && window->IsOpen()) return window->GetEndPos();
  return popup.Child("Panel/Bg/endPos")->Position();
}

// Asks before a make-up is given up; OK gives it up and closes the popup.
void ConfirmAbandon(std::string_view view) {
  const Ptr<UIPureTextPopUpModel> confirm = Make<UIPureTextPopUpModel>(UIPureTextPopUpModel::SubType::SHOW_TIP);
  confirm->title = Localize("退出补签二次确定弹窗标题文字101");
  confirm->desc = Localize("退出补签二次确定弹窗中心文字101");
  // The name is copied into a std::string because the button is pressed after the caller's
  // string_view may have gone. The message makes the check-in window drop its queued days, else
  // its next Update would open the choice popup again for the next missed day.
  confirm->AddButtonCB(PopUpButtonType::OK, Action<bool>::Unowned([name = std::string(view)](bool) {
                         Notify(MSG_CHECKIN_TERMINATERMISSING);
                         UIManager::GetInstance().Close(name);
                       }));
  confirm->AddButtonCB(PopUpButtonType::CANCLE, nullptr);
  Notify(MSG_UI_OPEN_POPUPPANEL, confirm);
}

}  // namespace

// Reward items.

void CheckInMissingRewardItem::SetData(const CheckInItemMsgData& reward, bool showName) {
  // Stays -1 for an unknown id_type or an empty roll; the node then keeps what it showed before.
  int id = -1;
  int64_t type = reward.type;
  int count = reward.num;
  int level = reward.send_location;
  if (reward.id_type == 2) {
    id = TableDatas::HasId("table_token", reward.type) ? reward.type : reward.drop_id;
  } else if (reward.id_type == 1) {
    // Only the first result of the roll is drawn, and its type, count and level replace those of
    // the reward.
    const TryDropData rolled = TryDropData::Ask(reward.drop_id);
    if (!rolled.dataList.empty()) {
      id = rolled.dataList.front().tableId;
      type = rolled.dataList.front().dropItemType;
      count = rolled.dataList.front().productCount;
      level = rolled.dataList.front().toLevelId;
    }
  }
  if (id == -1) return;
  SetItem("QualityBg", id, type);
  SetText("QualityBg/text_Num", Format("x{0}", count));
  Show("text_Name", showName);
  if (showName) SetLocalized("text_Name", OrEmpty(TableDatas::GetDataLevel(level, "NameKey")));
}

Vec3 CheckInMissingRewardItem::GetPos() const { return Child("QualityBg")->Position(); }

CheckInRewardItem::CheckInRewardItem(const Ref<platform::Node>& node, int index, const Action<bool, int>& selected,
                                     const Delegate<bool()>& canSelect)
    : CheckInMissingRewardItem(node), m_index(index), m_selectedCallBack(selected), m_canSelecteCallBack(canSelect) {
  OnClick("QualityBg", {this, &CheckInRewardItem::OnBtnSelecteClick});
}

void CheckInRewardItem::SetData(const CheckInItemMsgData* reward, bool showName) {
  // Resets first, so that a slot reused for another day loses its selected mark and a null reward
  // leaves it hidden.
  SetDefault();
  Show("text_Name", showName);
  if (!reward) return;
  root->SetActive(true);
  CheckInMissingRewardItem::SetData(*reward, showName);
}

void CheckInRewardItem::SetDefault() {
  // Set directly instead of through SetSelected, which would call the presenter back and change
  // its list of picks.
  isSelected = false;
  root->SetActive(false);
  Hide("img_Selected");
}

void CheckInRewardItem::OnBtnSelecteClick() {
  // Taking a mark off needs no permission. With one reward to pick and slot 0 marked, a tap on
  // slot 1 does nothing until slot 0 is tapped off.
  if (isSelected) return SetSelected(false);
  if (m_canSelecteCallBack && m_canSelecteCallBack()) SetSelected(true);
}

void CheckInRewardItem::SetSelected(bool selected) {
  isSelected = selected;
  Show("img_Selected", selected);
  if (m_selectedCallBack) m_selectedCallBack(selected, m_index);
}

// The reward-choice popup.

void UICheckInSelectRewardView::OnCtor() { m_presenter = MakePresenter<UICheckInSelectRewardPresenter>(); }

void UICheckInSelectRewardView::OnLoaded() {
  for (int i = 0; i < kSlots; ++i) {
    // The slots bind to the presenter, so OnCtor must have made it by now. The index handed over
    // is also the reward's place in the model's drops.
    items.push_back(
        Make<CheckInRewardItem>(Child("Panel/Bg/ItemPanel/Item_" + std::to_string(i)), i,
                                Action<bool, int>{m_presenter.Get(), &UICheckInSelectRewardPresenter::OnItemSelected},
                                Delegate<bool()>{m_presenter.Get(), &UICheckInSelectRewardPresenter::IsCanSelected}));
  }
  OnClick("Panel/Bg/btn_Start", {m_presenter.Get(), &UICheckInSelectRewardPresenter::OnBtnStartClick});
  OnClick("Panel/Bg/btn_Close", {m_presenter.Get(), &UICheckInSelectRewardPresenter::OnBtnCloseClick});
}

void UICheckInSelectRewardView::RefreshLocalization() {
  SetLocalized("Panel/Bg/TitlePanel/text_Title", "可选奖励弹窗标题文字101");
}

void UICheckInSelectRewardView::OnOpen(const Ptr<IUIModel>& args) {
  if (const Ptr<CheckInSelectedModel> model = args.As<CheckInSelectedModel>()) m_presenter->SetModel(model);
}

void UICheckInSelectRewardView::SetBtnDesc(const CheckInSelectedModel& model) {
  SetLocalized("Panel/Bg/btn_Start/text_Start", model.cometype == CheckInSelectedComeType::NormalCheckIn
                                                    ? "签到主界面签到按钮文字101"
                                                    : "签到主界面补签按钮文字101");
  SetLocalized("Panel/Bg/text_Msg", "可选奖励弹窗下方文字102", model.rewardNum);
}

Vec3 UICheckInSelectRewardView::GetEndPos() const { return CollectionPoint(*this); }

void UICheckInSelectRewardView::OnHide() { m_presenter->Release(); }

void UICheckInSelectRewardPresenter::SetModel(const Ptr<CheckInSelectedModel>& model) {
  // Comes first, so that picks from an earlier day do not count towards this one and isCanSelecte
  // is true again.
  Release();
  m_model = model;
  View().SetBtnStartCanClick(false);
  View().SetBtnDesc(*model);
  for (int i = 0; i < kSlots; ++i) {
    const CheckInItemMsgData* offered = i < static_cast<int>(model->drops.size()) ? &model->drops[i] : nullptr;
    // Names are shown only where dayNum equals curDayNum; a missed day gets pictures and counts
    // alone.
    View().Slot(i).SetData(offered, model->dayNum == model->curDayNum);
  }
  // Picks the first reward in advance by the same path as a tap. With rewardNum 1 this already
  // enables start; with rewardNum 2 start waits for another pick.
  View().Slot(0).OnBtnSelecteClick();
}

void UICheckInSelectRewardPresenter::Release() {
  isCanSelecte = true;
  m_model = nullptr;
  indexs.clear();
  ids.clear();
  // Without a view there are no slots to clear. Slots reset without a callback, which is why
  // indexs is emptied separately above.
  if (!m_uiPanelView) return;
  for (int i = 0; i < kSlots; ++i) View().Slot(i).Release();
}

void UICheckInSelectRewardPresenter::OnItemSelected(bool selected, int index) {
  if (selected) {
    indexs.push_back(index);
  } else if (const auto found = std::find(indexs.begin(), indexs.end(), index); found != indexs.end()) {
    indexs.erase(found);
  }
  // With rewardNum 2, one pick gives 1 < 2, so another can be marked and start is off; the second
  // gives 2 < 2, which locks the remaining slot and turns start on.
  isCanSelecte = m_model && static_cast<int>(indexs.size()) < m_model->rewardNum;
  View().SetBtnStartCanClick(!isCanSelecte);
}

void UICheckInSelectRewardPresenter::OnBtnStartClick() {
  if (!m_model) return;
  ids.clear();
  for (const int index : indexs) ids.push_back(m_model->drops.at(index));
  if (m_model->cometype == CheckInSelectedComeType::NormalCheckIn) {
    const CheckInSelectedModel& model = *m_model;
    // The picks are captured as a copy, because Release clears indexs when the popup hides.
    Store().GetCheckInReward(model.dayNum, model.dayId, model.curVersion, model.type, ids,
                             {this, [this, picked = indexs, type = model.type](bool success) {
                                // The flag is spent right after this answer; a free day taken after the advert pays
                                // double, however many it gives.
                                OnReceiveSuccess(success, picked,
                                                 type == CheckInControl::kTrackFree && Store().Data().TodayIsWatchAd);
                              }});
    return;
  }
  // Stored before the message goes out: after the last queued day the check-in window responds by
  // opening the make-up popup, which reads this data.
  Store().AddCheckInMissingData(m_model->dayNum, m_model->dayId, ids, m_model->rewardNum);
  Notify(MSG_CHECKIN_SELECTEMISSINHREWARDCOMPLETE);
  UIManager::GetInstance().Close(UIDefine::UICheckInSelectRewardView);
}

void UICheckInSelectRewardPresenter::OnReceiveSuccess(bool success, std::vector<int> picked, bool doubled) {
  if (!success || !m_model) return;
  // Copied, because the message and the close below can end in Release, which sets m_model to
  // null.
  const CheckInSelectedModel model = *m_model;
  if (model.type == CheckInControl::kTrackFree) Store().SendCheckInBI(model.dayNum, 1);
  if (model.type == CheckInControl::kTrackPaid) Store().SendCheckInBI(model.dayNum, 6);
  for (const int index : picked) {
    // Paid before the close, while the slots still give the points that the rewards fly from.
    CheckInControl::SendReward(model.drops.at(index), View().GetEndPos(), View().Slot(index).GetPos(), doubled);
  }
  Notify(MSG_CHECKIN_CHECKINCOMPLETE_REFRESHCHECKINVIEW, CheckInSelectedComeType::NormalCheckIn, model.type);
  UIManager::GetInstance().Close(UIDefine::UICheckInSelectRewardView);
}

// Leaving a missed day's choice abandons the whole make-up, so it asks first; a normal day closes
// at once.
void UICheckInSelectRewardPresenter::OnBtnCloseClick() {
  if (m_model && m_model->cometype == CheckInSelectedComeType::MissingCheckIn) {
    return ConfirmAbandon(UIDefine::UICheckInSelectRewardView);
  }
  UIManager::GetInstance().Close(UIDefine::UICheckInSelectRewardView);
}

// The make-up popup.

void UICheckInMissingRewardView::OnCtor() { m_presenter = MakePresenter<UICheckInMissingRewardPresenter>(); }

void UICheckInMissingRewardView::OnLoaded() {
  m_itemOne = Make<CheckInMissingRewardItem>(Child("Panel/Bg/OneRewardPanel/Item"));
  items.Bind(Child("Panel/Bg/MoreRewardPanel/Scroll View/Viewport/Content/Item"));
  OnClick("Panel/Bg/UIBuyButton", {m_presenter.Get(), &UICheckInMissingRewardPresenter::OnBtnBuyClick});
  OnClick("Panel/Bg/btn_Close", {m_presenter.Get(), &UICheckInMissingRewardPresenter::OnBtnCloseClick});
  OnClick("Panel/Bg/btn_Cancel", {m_presenter.Get(), &UICheckInMissingRewardPresenter::OnBtnCloseClick});
}

void UICheckInMissingRewardView::RefreshLocalization() {
  SetLocalized("Panel/Bg/TitlePanel/text_Title", "补签弹窗标题文字101");
  SetLocalized("Panel/Bg/btn_Cancel/text", "按钮取消");
}

void UICheckInMissingRewardView::OnOpen(const Ptr<IUIModel>& args) {
  m_presenter->SetModel(args.As<CheckInMissingRewardModel>());
}

void UICheckInMissingRewardView::OnHide() { m_presenter->Release(); }

void UICheckInMissingRewardView::SetDatas(const std::vector<CheckInItemMsgData>& rewards) {
  Hide("Panel/Bg/OneRewardPanel");
  Hide("Panel/Bg/MoreRewardPanel");
  shown = static_cast<int>(rewards.size());
  // One reward uses the single item, more use the list, and an empty set leaves both panels
  // hidden.
  if (rewards.size() == 1) {
    Show("Panel/Bg/OneRewardPanel");
    m_itemOne->SetData(rewards.front(), false);
  } else if (rewards.size() > 1) {
    Show("Panel/Bg/MoreRewardPanel");
    items.Fill(rewards,
               [](CheckInMissingRewardItem& item, const CheckInItemMsgData& reward) { item.SetData(reward, false); });
  }
}

void UICheckInMissingRewardView::SetPrice(int priceType, int price) {
  Get<UIBuyButton>("Panel/Bg/UIBuyButton")->SetButton(PayType::DIAMOND, static_cast<float>(price));
  const int owned = Owned(priceType);
  // With a price of 50, owning 30 picks the first sentence and owning 50 the second. The texts of
  // both panels are written, whichever is on show.
  SetLocalized("Panel/Bg/OneRewardPanel/text_Desc", owned < price ? "补签弹窗下方文字101" : "补签弹窗下方文字102",
               price, owned);
  SetLocalized("Panel/Bg/MoreRewardPanel/text_Desc", "补签多个奖励弹窗下方文字101", price);
}

// Cancel and close are switched together with the buy button, so the popup's own buttons cannot
// leave it while a payment waits for its answer.
void UICheckInMissingRewardView::SetBtnInter(bool usable) {
  for (const char* button : {"Panel/Bg/UIBuyButton", "Panel/Bg/btn_Cancel", "Panel/Bg/btn_Close"}) {
    SetInteractable(button, usable);
  }
}

Vec3 UICheckInMissingRewardView::GetEndPos() const { return CollectionPoint(*this); }

Vec3 UICheckInMissingRewardView::GetItemPos(int index) const {
  if (shown == 1) return m_itemOne->GetPos();
  // An index outside the list falls back to the collection point, so the reward starts where it
  // ends.
  if (index < 0 || index >= items.Count()) return GetEndPos();
  return items[index].GetPos();
}

void UICheckInMissingRewardPresenter::SetModel(const Ptr<CheckInMissingRewardModel>& model) {
  m_model = model;
  View().SetBtnInter(true);
  m_dropIds.clear();
  // Flattens the gathered days into one list. Two days with 2 and 1 rewards give indexes 0, 1 and
  // 2, and the same indexes later find the cells that the rewards fly from.
  for (const CheckInRewardItemData& day : Store().GetCheckInMissingData()) {
    for (const CheckInItemMsgData& reward : day.items) m_dropIds.push_back(reward);
  }
  View().SetDatas(m_dropIds);
  if (m_model) View().SetPrice(m_model->priceType, m_model->price);
  // Cleared before adding, so that a second SetModel without a hide in between does not subscribe
  // twice.
  subscriptions.Clear();
  subscriptions.Add(MSG_COIN_MODIFY_VALUE, {this, &UICheckInMissingRewardPresenter::CoinModifyFunc});
}

void UICheckInMissingRewardPresenter::Release() {
  subscriptions.Clear();
  m_dropIds.clear();
  m_model = nullptr;
}

void UICheckInMissingRewardPresenter::CoinModifyFunc(int64_t type, int) {
  if (m_model && type == m_model->priceType) View().SetPrice(m_model->priceType, m_model->price);
}

// Paid only once the web service has made the days up; a cycle that ran out while the window was open makes nothing
// up, so it is refused like the window's other actions.
void UICheckInMissingRewardPresenter::OnBtnBuyClick() {
  if (!m_model) return;
  if (Owned(m_model->priceType) < m_model->price) return UICommonTools::GetInstance().ShowLackOfDustView(false);
  if (Store().isRefreshReward) {
    // The message empties the window's queue, this popup closes, and RefuseRefreshed then shows
    // the tip and closes the check-in window underneath.
    Notify(MSG_CHECKIN_TERMINATERMISSING);
    UIManager::GetInstance().Close(UIDefine::UICheckInMissingRewardView);
    UICheckInPresenter::RefuseRefreshed();
    return;
  }
  View().SetBtnInter(false);
  // Taken by value along with the rewards: the answer charges and pays what stood at the tap, even
  // if Release has emptied the members by then.
  const CheckInMissingRewardModel model = *m_model;
  Store().CheckinMissing(
      model.curVersion, model.type,
      {this, [this, rewards = m_dropIds, model](
                 bool success) { CheckInMissingSuccess(success, rewards, model.priceType, model.price, model.type); }},
      std::nullopt, {model.priceType, model.price});
}

void UICheckInMissingRewardPresenter::CheckInMissingSuccess(bool success, std::vector<CheckInItemMsgData> rewards,
                                                            int priceType, int price, int type) {
  if (!success) {
    // Nothing has been charged yet, so an open popup gets its buttons back for another try.
    if (View().IsOpen()) View().SetBtnInter(true);
    return;
  }
  CoinHelper::OperationNumber(priceType, price, MonitorOperation::Minus, BI::ObtainPath::签到补签);
  for (int i = 0; i < static_cast<int>(rewards.size()); ++i) {
    CheckInControl::SendReward(rewards[i], View().GetEndPos(), View().GetItemPos(i), false);
  }
  Store().TerminateCheckInMissing();
  // The check-in window responds by turning the Retroactive days of this track into Received.
  Notify(MSG_CHECKIN_CHECKINCOMPLETE_REFRESHCHECKINVIEW, CheckInSelectedComeType::MissingCheckIn, type);
  UIManager::GetInstance().Close(UIDefine::UICheckInMissingRewardView);
}

void UICheckInMissingRewardPresenter::OnBtnCloseClick() { ConfirmAbandon(UIDefine::UICheckInMissingRewardView); }

}  // namespace fern
