/*
 * Runs the chest screen, whose three panels each start an unlock, hand over a finished chest or
 * sell the wait that is left. A panel changes the chest object that it shares with the proxy,
 * passes it back with the status it had before, saves, and then tells the tasks. The message that
 * carries the slots redraws all three panels. The screen has no clock of its own: the seconds left
 * come from the bar's count-down message, which it listens to only while it is open.
 */
#include "progression/views/ui_epitaph_view.h"

#include "ads_analytics/ad_system.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "ads_analytics/ui_authorization_tips_button.h"
#include "ads_analytics/ui_video_button.h"
#include "base/format.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/bi_parameters.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_helper.h"
#include "persistence/player.h"
#include "platform/draw/particle_system.h"
#include "progression/epitaph_proxy.h"
#include "progression/messages.h"
#include "shop/grant_save.h"
#include "shop/pay_type.h"
#include "tasks/messages.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/overlays/ui_little_tips_model.h"
#include "ui/popups/ui_common_pop_up_model.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

using Statu = TreasureBoxStatu;

constexpr char kName[] = "img_Bg/ItemName/text_Name";
constexpr char kShowButton[] = "img_Bg/ItemMsg/img_Show";
constexpr char kPicture[] = "img_Bg/ItemMsg/img_Show/img_Item";
constexpr char kLock[] = "img_Bg/ItemMsg/img_Show/img_Islock";
constexpr char kMsg[] = "img_Bg/ItemMsg/text_Msg";
constexpr char kTimerGroup[] = "img_Bg/ItemMsg/ItemTimer";
constexpr char kTimer[] = "img_Bg/ItemMsg/ItemTimer/text_Timer";
constexpr char kSlider[] = "img_Bg/ItemMsg/ItemTimer/Slider";
constexpr char kPay[] = "img_Bg/ItemBtns/One/btn_Receive";
constexpr char kPrice[] = "img_Bg/ItemBtns/One/btn_Receive/text_Num";
constexpr char kVideo[] = "img_Bg/ItemBtns/One/UIVideoButton";
constexpr char kReceive[] = "img_Bg/ItemBtns/Two/btn_Receive";
constexpr char kUnlock[] = "img_Bg/ItemBtns/Three/btn_UnLocked";
constexpr char kEmpty[] = "img_Bg/image_null";
constexpr char kLight[] = "Panel/Down/imgs_grass/ui_lightspot_big";

EpitaphProxy* Chests() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->epitaph.Get() : nullptr;
}

int64_t Now() { return TimeHelper::GetTimeStamp(false); }

// A chest handed over and its emptied slot, with the parcel and the diamonds paid, reach the disk together: a chest is
// never lost, nor opened twice.
void SaveChests() {
  SaveTablesNow(
      {GameConstants::STORAGE_TABLE_EPITAPH, GameConstants::STORAGE_TABLE_MAIL, GameConstants::STORAGE_TABLE_COIN});
}

}  // namespace

// ---- One panel

void UIEpitaphItemView::Init(const Ref<Node>& go, int index) {
  root = go;
  m_index = index;
  Hide(kLock);
  OnClick(kShowButton, {go.Get(), [this] { OnShowIconBtnClick(); }});
  OnClick(kReceive, {go.Get(), [this] { OnBtnClickReceived(); }});
  OnClick(kUnlock, {go.Get(), [this] { OnBtnClickUnLocked(); }});
  OnClick(kPay, {go.Get(), [this] { OnBtnClickReceivedByCurrency(); }});
  OnClick(kVideo, {go.Get(), [this] { OnBtnClickLookVideo(); }});
}

void UIEpitaphItemView::SetData(const Ptr<TreasureBoxData>& data) {
  if (!data || data->BoxId == 0) {
    // Dropping the chest makes later ticks and advert updates skip this panel.
    m_data = nullptr;
    for (const char* path : {kPay, kReceive, kUnlock, kVideo, kName, kPicture, kLock, kTimerGroup}) Hide(path);
    SetLocalized(kMsg, "UI宝箱说明");
    Show(kEmpty);
    return;
  }
  m_data = data;
  Hide(kEmpty);
  const TableRow row("table_article", data->BoxId);
  Show(kName);
  Show(kPicture);
  SetLocalized(kName, row.Text("Namekey"));
  SetLocalized(kMsg, row.Text("DescriptKey"));
  SetItem(kPicture, data->BoxId);

  const Statu statu = data->statu;
  const int price = GetPrice();
  // A chest whose row gives no seconds per diamond is not for sale.
  Show(kPay, (statu == Statu::Unlocking || statu == Statu::ReceivedByDimond) && price >= 0);
  // Hidden until SetAdInfo, at the end, finds an advert ready for a chest that is unlocking.
  Hide(kVideo);
  Show(kReceive, statu == Statu::CanReceive);
  Show(kUnlock, statu == Statu::Locked);
  Show(kTimerGroup, statu == Statu::Unlocking);
  // The label holds the price as of this redraw, since ticks don't touch it. A tap works the price
  // out again from the time left then.
  if (price >= 0) SetText(kPrice, price);
  // Fills in the timer at once instead of leaving it stale until the next count-down message.
  if (statu == Statu::Unlocking) SetTime(m_index, GetCountTime());
  if (const EpitaphProxy* chests = Chests()) SetAdInfo(chests->AdId);
}

void UIEpitaphItemView::SetAdInfo(int adId) const {
  const EpitaphProxy* chests = Chests();
  // Readiness of an advert other than the chests' own says nothing about this button.
  if (!chests || adId != chests->AdId || !m_data) return;
  AdSystem& adverts = AdSystem::GetInstance();
  const bool shown = m_data->statu == Statu::Unlocking && adverts.AdIsReady(adId);
  Show(kVideo, shown);
  if (!shown) return;
  adverts.NotifyBI(adId, eBI_AD_STEP::入口展示);
  // Whole minutes, with the rest cut off: 1800 s and 1859 s both read "-30min".
  Get<UIVideoButton>(kVideo)->SetTips(UIVideoButton::eVideoButtonTipsType::PURE_TEXT,
                                      Format("-{0}min", m_data->Advertisement / 60), adId);
}

// UnLockTime means two things: a duration while the chest waits, and the moment of its end once it
// unlocks. A waiting chest with 3600 gives 3600; an unlocking one that ends at 10,000 gives 600
// when the clock reads 9,400, and a negative number once it is past.
int UIEpitaphItemView::GetCountTime() const {
  if (!m_data) return 0;
  int64_t left = static_cast<int32_t>(m_data->UnLockTime & 0xffffffff);
  if (m_data->statu == Statu::Unlocking) left -= Now();
  return static_cast<int>(left);
}

// UnLockPay is the number of seconds one diamond buys, and a begun unit costs a whole diamond: at
// 60, 125 s cost 3 and 120 s cost 2. Returns -1 for a chest that isn't for sale, which callers
// test before they show or charge anything.
int UIEpitaphItemView::GetPrice() const {
  if (!m_data || m_data->UnLockPay <= 0) return -1;
  const int left = GetCountTime();
  return left / m_data->UnLockPay + (left % m_data->UnLockPay > 0 ? 1 : 0);
}

// Each tick goes to all three panels, and the index picks the one it is for. The slider shows the
// share still to wait, so it empties: 900 s left of 3600 gives 0.25.
void UIEpitaphItemView::SetTime(int index, int seconds) const {
  if (index != m_index || !m_data) return;
  const int most = m_data->UnlockMaxTimer;
  SetProgress(kSlider, most > 0 ? static_cast<float>(seconds) / static_cast<float>(most) : 0);
  SetText(kTimer, TimeHelper::GetHaveHourTimeFormat(seconds > 0 ? seconds : 0));
}

void UIEpitaphItemView::OnBtnClickUnLocked() {
  if (!m_data) return;
  EpitaphProxy* chests = Chests();
  // One chest unlocks at a time. While one does, a tap on another offers to buy its wait instead,
  // at the price of its full duration.
  if (int unlocking = -1; chests && chests->JudgeEpitaphHaveUnlock(unlocking)) return OnBtnClickReceivedByCurrency();
  // Only a waiting chest starts: the end time is the duration from now, once.
  if (!chests || m_data->statu != Statu::Locked) return;
  NotifyBI("解锁");
  // Turns the duration into an end time: 3600 at a clock of 10,000 becomes 13,600. The status has
  // to change with it, because GetCountTime reads the field by the status; running this twice
  // would add the clock twice.
  m_data->UnLockTime += Now();
  SetProgress(kSlider, 1);
  m_data->statu = Statu::Unlocking;
  SoundManager::GetInstance().PlayOneshotSound(m_data->UnlockSound);
  chests->SetEpitaphDatas(m_data, m_index, Statu::Locked);
  SaveChests();
  Notify(MSG_TASK_NOTIFYTASK_RECEIVEDEPITAPH);
}

void UIEpitaphItemView::OnBtnClickReceived() {
  EpitaphProxy* chests = Chests();
  if (!m_data || !chests || m_data->statu != Statu::CanReceive) return;
  NotifyBI("领取");
  // Held in a local because a redraw set off by the calls below may replace or clear m_data.
  const Ptr<TreasureBoxData> chest = m_data;
  // Sent while the chest still has its BoxId, which says what to hand over. The id is cleared
  // right after, which marks the slot as empty, and the save comes last so that it covers both.
  Notify(MSG_EPITAPH_NOTiFY_RECEIVE, chest->BoxId);
  chest->BoxId = 0;
  chest->statu = Statu::Locked;
  chests->SetEpitaphDatas(chest, m_index, Statu::CanReceive);
  SaveChests();
  Notify(MSG_TASK_NOTIFYTASK_RECEIVEDEPITAPH);
}

void UIEpitaphItemView::OnBtnClickReceivedByCurrency() {
  if (!m_data) return;
  const int price = GetPrice();
  if (price < 0) return;
  const Ptr<TreasureBoxData> chest = m_data;
  // Remembered now because the chest may finish unlocking while the popup is open. OnPaid reports
  // this status to the proxy as the earlier one.
  const Statu statu = chest->statu;
  const auto popup = Make<UICommonPopUpModel>(UICommonPopUpModel::SubType::EPITAPH);
  popup->CoinObtainPath = BI::ObtainPath::秒UI宝箱时间;
  popup->costType = static_cast<int64_t>(PayType::DIAMOND);
  popup->costValue = price;
  popup->isShowCD = statu == Statu::Unlocking;
  popup->countDownTime = GetCountTime();
  popup->ID = chest->BoxId;
  popup->showAuthorizationTipsButton = false;
  popup->AddButtonCB(PopUpButtonType::BUY,
                     {root.Get(), [this, chest, statu](bool paid) { OnPaid(paid, chest, static_cast<int>(statu)); }});
  Notify(MSG_UI_OPEN_POPUPPANEL, popup);
}

// The chest is handed over once: a second answer, or one for a slot that has changed since, does nothing.
void UIEpitaphItemView::OnPaid(bool paid, const Ptr<TreasureBoxData>& chest, int statu) {
  if (!paid) return UICommonTools::GetInstance().ShowCommonTips(Localize("屏幕文字精灵粉尘不足"));
  EpitaphProxy* chests = Chests();
  // A BoxId of 0 means that the chest was handed over already, and a different pointer means that
  // the slot holds another chest by now. The size is checked before the slot is read.
  if (!chests || chest->BoxId == 0 || m_index >= static_cast<int>(chests->Datas().size()) ||
      chests->Datas()[m_index] != chest) {
    return;
  }
  // A redraw during the popup may have changed m_data, and NotifyBI reads the chest from it. It
  // also needs the BoxId, so it runs before the id is cleared.
  m_data = chest;
  NotifyBI("秒时间");
  Notify(MSG_EPITAPH_NOTiFY_RECEIVE, chest->BoxId);
  chest->BoxId = 0;
  chest->statu = Statu::Locked;
  chests->SetEpitaphDatas(chest, m_index, static_cast<Statu>(statu));
  SaveChests();
  Notify(MSG_TASK_NOTIFYTASK_RECEIVEDEPITAPH);
}

void UIEpitaphItemView::OnBtnClickLookVideo() const {
  UIManager::GetInstance().Close(UIDefine::UIEpitaphView);
  // Only the slot's number is passed on; what the advert brings is left to the proxy.
  if (EpitaphProxy* chests = Chests()) chests->PlayEpitaphAd(m_index);
}

void UIEpitaphItemView::OnShowIconBtnClick() const {
  if (!m_data) return;
  const auto tips = Make<UILittleTipsModel>(UILittleTipsModel::TipsType::ARTICLE);
  tips->trans = Child(kPicture);
  tips->ID = m_data->BoxId;
  Notify(MSG_UI_TIPSPANEL_OPEN, tips);
}

// Has to run before the chest is emptied, since it reads the BoxId. Slots are reported from 1.
void UIEpitaphItemView::NotifyBI(const std::string& action) {
  if (!m_data) return;
  BIParameters parameters;
  parameters.Add("positionid", std::to_string(m_index + 1));
  parameters.Add("chestid", std::to_string(m_data->BoxId));
  parameters.Add("action", action);
  parameters.Add("needtime", std::to_string(m_data->UnlockMaxTimer) + "秒");
  // For an unlock under way this is the time since it began: 3600 s in all, an end at 13,600 and a
  // clock at 10,600 give 600.
  parameters.Add("time", std::to_string(m_data->UnlockMaxTimer + Now() - m_data->UnLockTime) + "秒");
  const EpitaphProxy* chests = Chests();
  parameters.Add("empty_chest", std::to_string(chests ? chests->HasEmptyNum() : 0));
  Notify(MSG_BI_EVENT, std::string("level_chest"), parameters);
}

// ---- The screen

void UIEpitaphPresenter::RequestData() {
  // Without a player the list stays empty, and all three panels show as empty slots.
  Datas.clear();
  if (const EpitaphProxy* chests = Chests()) Datas.assign(chests->Datas().begin(), chests->Datas().end());
  View().SetEpitaphData(Datas);
}

void UIEpitaphView::OnCtor() { m_presenter = MakePresenter<UIEpitaphPresenter>(); }

void UIEpitaphView::OnLoaded() {
  for (int i = 0; i < 3; ++i) items[i].Init(Child("Panel/Down/EpitaphItem_" + std::to_string(i)), i);
  SetupParticle(Child(kLight));
  // Added once at load and kept while the screen is hidden, unlike the count-down below.
  always.Add(MSG_EPITAOH_MODIFY_VALUE, {this, &UIEpitaphView::SetEpitaphData});
}

void UIEpitaphView::OnOpen(const Ptr<IUIModel>&) {
  RefreshLocalization();
  m_presenter->RequestData();
  // Added at each opening, so OnHide must clear it; otherwise every reopening would add another
  // handler for the same tick.
  whileOpen.Add(MSG_EPUTAPH_NOTIFY_COUNTDOWN, {this, [this](int index, int seconds) {
                                                 for (const UIEpitaphItemView& item : items)
                                                   item.SetTime(index, seconds);
                                               }});
  if (const auto consent = Get<UIAuthorizationTipsButton>("Panel/UIAuthorizationTipsButton")) {
    consent->ShowOrNot(UIDefine::UIEpitaphView);
  }
}

void UIEpitaphView::OnHide() { whileOpen.Clear(); }

void UIEpitaphView::SetEpitaphData(const std::vector<Ptr<TreasureBoxData>>& datas) {
  // A slot beyond the end of the list gets null, which SetData shows as empty.
  for (size_t i = 0; i < 3; ++i) items[i].SetData(i < datas.size() ? datas[i] : nullptr);
}

// Covers only the fixed labels. The chests' names and descriptions are set in SetData.
void UIEpitaphView::RefreshLocalization() {
  SetLocalized("Panel/Up/text_EpitaphName", "UI宝箱界面标题");
  for (int i = 0; i < 3; ++i) {
    const std::string panel = "Panel/Down/EpitaphItem_" + std::to_string(i);
    SetLocalized(panel + "/img_Bg/ItemBtns/Three/btn_UnLocked/text_UnLocked", "按钮解锁");
    SetLocalized(panel + "/img_Bg/ItemBtns/Two/btn_Receive/textReceive", "按钮领取");
  }
}

void UIEpitaphView::OnOpenAnimationDone() {
  // The light is looked up at each use instead of being kept, and a null result is skipped.
  if (const Ref<platform::ParticleSystem> light = SetupParticle(Child(kLight))) light->Play();
}

void UIEpitaphView::OnCloseAnimationDone() {
  if (const Ref<platform::ParticleSystem> light = SetupParticle(Child(kLight))) light->Stop();
}

}  // namespace fern
