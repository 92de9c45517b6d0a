#include "checkin_mail/check_in_control.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "account/notifications/native_notification_handler.h"
#include "account/notifications/notification_body.h"
#include "ads_analytics/ad_system.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "base/format.h"
#include "base/parse.h"
#include "checkin_mail/check_in_reply.h"
#include "checkin_mail/mail_post_controller.h"
#include "checkin_mail/messages.h"
#include "checkin_mail/views/ui_check_in_view.h"
#include "config/base_config.h"
#include "config/localization.h"
#include "core/bus/game_notifycation.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/messages.h"
#include "core/services/event_hub.h"
#include "core/time/date_time.h"
#include "core/time/scheduler.h"
#include "core/time/time_helper.h"
#include "core/util/json_member.h"
#include "net/net_work_helper.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "shop/grant_save.h"
#include "shop/messages.h"
#include "shop/shop_bubble_data.h"
#include "shop/shop_in_bubble_data.h"
#include "shop/views/ui_shop_bubble_view.h"
#include "tutorial/views/ui_system_open_icon_fly_model.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

using Json = nlohmann::json;
using Written = nlohmann::ordered_json;  // what the service is sent keeps its keys in the order written
using check_in_reply::CodeOf;
using check_in_reply::Envelope;
using Stage = NetworkConnect::ConnectStage;

constexpr int kTimeout = 5000;
constexpr int kAccepted = 200;
constexpr int kAdvertRow = 224;
constexpr char kDayChangedTip[] = "跨天奖励刷新飘字101";

bool leftClosed = false;  // the test driver's switch
int rewardsSent = 0;      // by SendReward: what a screen handed to the open map's shop bubble

bool CheckInWindowOpen() {
  UIManager& views = UIManager::GetInstance();
  return views.PanelIsOpen(UIDefine::UICheckInView) || views.PanelIsOpen(UIDefine::UICheckInSelectRewardView) ||
         views.PanelIsOpen(UIDefine::UICheckInMissingRewardView);
}
// The days changed behind an open window's back: a claim was settled that no screen of this opening sent, or the
// service refused what the window still offered. The window asks for them again, so that it shows them as they stand.
void ListTheWindowAgain() {
  UIManager& views = UIManager::GetInstance();
  if (!views.IsRegistered(UIDefine::UICheckInView)) return;
  const Ptr<UICheckInView> view = views.GetPanelView<UICheckInView>(UIDefine::UICheckInView);
  if (view && view->IsOpen()) view->Presenter().ListAgain();
}

constexpr int kShopBubble = 10;
constexpr int64_t kFlownIn = 1000;  // milliseconds for goods to fly into a shop bubble and bounce there

Written ToJson(const CheckInItemMsgData& item) {
  return {{"id_type", item.id_type},
          {"type", item.type},
          {"drop_id", item.drop_id},
          {"num", item.num},
          {"send_location", item.send_location}};
}

Written ToJson(const std::vector<CheckInItemMsgData>& items) {
  Written list = Written::array();
  for (const CheckInItemMsgData& item : items) list.push_back(ToJson(item));
  return list;
}

Written ToJson(const std::vector<CheckInRewardItemData>& days) {
  Written list = Written::array();
  for (const CheckInRewardItemData& day : days) {
    list.push_back({{"day_num", day.day_num},
                    {"day_id", day.day_id},
                    {"items", ToJson(day.items)},
                    {"can_pick_drop_num", day.can_pick_drop_num}});
  }
  return list;
}

void RefuseDayChanged() {
  UICommonTools::GetInstance().ShowCommonTips(Localize(kDayChangedTip));
  UIManager& views = UIManager::GetInstance();
  views.Close(UIDefine::UICheckInView);
  views.Close(UIDefine::UICheckInSelectRewardView);
}

// Seconds of the next local midnight.
int64_t NextMidnight(int64_t now) {
  const DateTime today = TimeHelper::ConvertLong2DT(now).Date();
  return TimeHelper::GetLocalUnixTimeStamp(today.AddDays(1));
}

}  // namespace

void CheckInControlData::ListFields(FieldList& fields) {
  fields.Add("AdEndTimpStamp", AdEndTimpStamp);
  fields.Add("TodayIsWatchAd", TodayIsWatchAd);
  fields.Add("IsOpenNotifySuccess", IsOpenNotifySuccess);
  fields.Add("IsOpen", IsOpen);
}

CheckInControl::CheckInControl() = default;

int CheckInControl::AdId() const { return BaseSetting(kAdvertRow, -1); }

void CheckInControl::FirstCreateData() {
  data->AdEndTimpStamp = 0;
  data->TodayIsWatchAd = false;
  data->IsOpenNotifySuccess = false;
  data->IsOpen = false;
}

void CheckInControl::ParseData() {
  JudgeTadayStamp();
  StartTimeCountDown();
}

void CheckInControl::Save() { SyncAndMark(static_cast<int>(PlayerProxyType::CheckInControl)); }

void CheckInControl::RegisterEvent() {
  subscriptions.Clear();
  // The claims that a restart left open are settled with no window to show them.
  if (const Ptr<MailPostController>& mailbox = GameServer::GetInstance().mailPost) {
    mailbox->Claims().SettleWith("checkinNew/doCheckinAndGetItem", SettleDay(nullptr));
    mailbox->Claims().SettleWith("checkinNew/checkinMissing", SettleMakeUp(nullptr));
    mailbox->Claims().SettleWith("checkinNew/paid", SettlePaid(nullptr));
  }
  subscriptions.Add(MSG_CHECKIN_TERMINATERMISSING, {this, &CheckInControl::TerminateCheckInMissing});
  subscriptions.Add(MSG_SYSTEM_OPEN, {this, &CheckInControl::CheckInSystemOpenFunc});
  if (const Ptr<EventHub>& hub = GameServer::GetInstance().eventHub; hub && hub->notificationHandler) {
    hub->notificationHandler->AddListener({this, &CheckInControl::CheckInPush});
  }
}

void CheckInControl::UnregisterEvent() {
  subscriptions.Clear();
  if (const Ptr<EventHub>& hub = GameServer::GetInstance().eventHub; hub && hub->notificationHandler) {
    hub->notificationHandler->RemoveListener({this, &CheckInControl::CheckInPush});
  }
  Scheduler::GetInstance().Unschedule(std::exchange(schedulerId, -1));
}

// Requests.

void CheckInControl::GetIsCanCheckIn(const Action<std::optional<IsCanCheckInResultData>>& callback) {
  NetWorkHelper::UserGetRequest("checkinNew/isCanCheckin", kTimeout, {},
                                {this, [callback](Stage stage, const std::string& text, int64_t) {
                                   if (stage == Stage::Wait) return;
                                   Logger::LogWarning("GetIsCanCheckInStatus:    ", static_cast<int>(stage));
                                   if (stage != Stage::Success) {
                                     Logger::Log("请求失败或超时");
                                     return callback(std::nullopt);
                                   }
                                   Logger::LogWarning("GetIsCanCheckInJson:    ", text);
                                   try {
                                     const Json reply = Envelope(text);
                                     if (CodeOf(reply) != kAccepted) return callback(std::nullopt);
                                     callback(check_in_reply::CanCheckIn(reply.at("result")));
                                   } catch (const std::exception& error) {
                                     Logger::Log("CheckinControl -- GetIsCanCheckIn:::::", error.what());
                                     callback(std::nullopt);
                                   }
                                 }});
}

void CheckInControl::GetCheckInList(int type, const Action<GetCheckInListResultData>& callback,
                                    const Action<>& unreachable) {
  NetWorkHelper::UserGetRequest(
      "checkinNew/getList", kTimeout, {{"type", std::to_string(type)}},
      {this, [this, type, callback, unreachable](Stage stage, const std::string& text, int64_t) {
         if (stage == Stage::Wait) return;
         Logger::LogWarning("GetCheckInListInStatus:    ", static_cast<int>(stage));
         const auto away = [&] {
           if (unreachable) unreachable();
         };
         if (stage != Stage::Success) {
           Logger::Log("请求失败或超时");
           return away();
         }
         try {
           const Json reply = Envelope(text);
           const Action<> askAgain{
               this, [this, type, callback, unreachable] { GetCheckInList(type, callback, unreachable); }};
           if (CodeOf(reply) == kDayChanged && TellOpenedAgain(askAgain)) return;
           if (CodeOf(reply) != kAccepted) return away();
           const GetCheckInListResultData list = check_in_reply::List(reply.at("result"));
           callback(list);
         } catch (const std::exception& error) {
           Logger::LogError("CheckinControl -- GetCheckInList:::::", error.what());
           away();
         }
       }});
}

void CheckInControl::Paid(const PaidTrackPurchase& purchase, const Action<bool>& callback) {
  std::vector<CheckInRewardItemData> days;
  for (const CheckInItemData& day : purchase.days) {
    days.emplace_back(day.day_num, day.day_id, day.items, day.can_pick_drop_num);
  }
  const Written kept = {{"price", purchase.price},
                        {"price_type", purchase.priceType},
                        {"version", purchase.cycle},
                        {"today", purchase.today},
                        {"days", ToJson(days)}};
  Claim("checkinNew/paid", {}, SettlePaid(callback), kept.dump());
}

void CheckInControl::GetCheckInReward(int dayNum, int dayId, int64_t version, int type,
                                      const std::vector<CheckInItemMsgData>& items, const Action<bool>& callback,
                                      const std::string& multipleDesc) {
  const RequestFields fields = {{"day_num", std::to_string(dayNum)},
                                {"day_id", std::to_string(dayId)},
                                {"version", std::to_string(version)},
                                {"type", std::to_string(type)},
                                {"multiple", data->TodayIsWatchAd ? "2" : "1"},
                                {"multiple_desc", multipleDesc},
                                {"drops", ToJson(items).dump()}};
  Claim("checkinNew/doCheckinAndGetItem", fields, SettleDay(callback));
}

void CheckInControl::Claim(std::string_view path, const RequestFields& fields, const NetWorkHelper::Callback& settle,
                           std::string keep) {
  if (const Ptr<MailPostController>& mailbox = GameServer::GetInstance().mailPost) {
    return mailbox->Claims().Claim(path, fields, settle, std::move(keep));
  }
  NetWorkHelper::UserPostRequest(path, kTimeout, fields, settle);
}

namespace {

// Goods of an answer that no screen handed over, with no map to show them: to their map's mailbox, for the map's
// shop-bubble kind.
void ParcelItem(const CheckInItemMsgData& item, int times) {
  const Ptr<MailPostController>& mailbox = GameServer::GetInstance().mailPost;
  if (!mailbox) return;
  if (item.id_type == 2) {
    mailbox->Claims().Parcel(item.send_location, item.drop_id, item.type, item.num * times, kShopBubble);
  } else if (item.id_type == 1) {
    for (int i = 0; i < times; ++i) mailbox->Claims().ParcelDrop(-1, item.drop_id, kShopBubble);
  }
}

// Whether a map is loaded, whose shop bubbles can take goods: its save holds what they carry.
bool AMapTakesGoods() {
  if (!UIManager::GetInstance().IsRegistered(UIDefine::UIShopBubbleView)) return false;
  bool loaded = false;
  Notify(MSG_SHOP_BUBBLE_DATA,
         Action<Ptr<ShopInBubbleData>>::Unowned([&](Ptr<ShopInBubbleData> record) { loaded = !!record; }));
  return loaded;
}

// Whether a shop bubble over the map still takes goods: a giving window is open, which ends it as it closes.
bool AShopBubbleTakesGoods() {
  const Ptr<UIShopBubbleView> view =
      UIManager::GetInstance().GetPanelView<UIShopBubbleView>(UIDefine::UIShopBubbleView);
  if (!view || !view->IsOpen()) return false;
  return std::ranges::any_of(view->Bubbles(), [](const Ptr<ShopBubble>& bubble) { return !bubble->BuyEnd(); });
}

// The check-in's button on the main screen that shows, in the interface's world space.
std::optional<Vec3> CheckInButton() {
  static constexpr std::pair<std::string_view, std::string_view> kButtons[] = {
      {UIDefine::UIHeroicPlayerLevelView, "Panel/LeftUp/FunctionArea/btn_CheckInGate"},
      {UIDefine::UIHomelandView, "Panel/Content_RM/btn_CheckInGate"}};
  for (const auto& [name, path] : kButtons) {
    const Ptr<UIBaseView> screen = UIManager::GetInstance().GetPanelView(name);
    if (!screen || !screen->IsOpen() || !screen->Root()) continue;
    const Ref<platform::Node> button = screen->TryChild(path);
    if (button && button->ActiveInHierarchy()) return button->Position();
  }
  return std::nullopt;
}

// Goods of an answer that no screen handed over (it settled after a restart, or after the window had closed). While a
// map is loaded they take the window's road, so that the player sees them come: they fly out of the check-in's button
// into a shop bubble, which, once they are in, floats to the middle of the screen and lands there. They are in the
// map's save from that moment, written with the settled claim. Without a map they wait in their map's mailbox. Goods
// that an earlier run asked for (`ofAnEarlierRun`) come as the island opens again, while its saved bubbles still float
// into place: their bubble comes down where the map alone says that it is in reach, as goods left in flight do.
void HandOverUnshown(Object* owner, const std::vector<std::pair<CheckInItemMsgData, int>>& goods, bool ofAnEarlierRun) {
  if (goods.empty()) return;
  if (!AMapTakesGoods()) {
    for (const auto& [item, times] : goods) ParcelItem(item, times);
    return;
  }
  UIManager& views = UIManager::GetInstance();
  const Ref<platform::Camera>& camera = views.UICamera();
  const Vec2 screen = platform::Screen::Size();
  const auto world = [&](Vec2 point) { return camera ? camera->ScreenToWorldPoint(Vec3(point, 0)) : Vec3(point, 0); };
  const Vec3 from = CheckInButton().value_or(world(Vec2(screen.x * 0.5f, screen.y * 0.85f)));
  const Vec3 centre = world(screen * 0.5f);
  Vec3 stand = from + (centre - from) * 0.4f;
  stand.z = from.z;
  // A bubble that an open window collects into is that window's to end; the check-in's own ends as it closes.
  const bool endedByAWindow = AShopBubbleTakesGoods() || views.PanelIsOpen(UIDefine::UICheckInView);
  const bool bubbleOfTheirOwn = !views.PanelIsOpen(UIDefine::UIShopBubbleView);
  bool handed = false;
  for (const auto& [item, times] : goods) {
    if (item.id_type == 2) {
      Notify(MSG_SHOP_BUBBLE, UIShopBubbleType::SPRITE, item.drop_id, static_cast<int64_t>(item.type), item.num * times,
             item.send_location, stand, from);
    } else if (item.id_type == 1) {
      Notify(MSG_SHOP_BUBBLE, UIShopBubbleType::DROP, item.drop_id, int64_t{-1}, times, -1, stand, from);
    } else {
      continue;
    }
    // The bubbles' window opens with the first goods; where it could not, the map's mailbox keeps them.
    if (views.PanelIsOpen(UIDefine::UIShopBubbleView)) {
      handed = true;
    } else {
      ParcelItem(item, times);
    }
  }
  // No window gave these goods, so their bubble belongs to the map: it passes under any window that is open, as the
  // check-in that opens by itself after a restart, rather than hanging over it until the window closes.
  if (handed && bubbleOfTheirOwn) {
    if (const Ptr<UIShopBubbleView> view = views.GetPanelView<UIShopBubbleView>(UIDefine::UIShopBubbleView)) {
      view->ChangePanelLayer(UIPanelLayer::Main);
      if (ofAnEarlierRun) view->LandInReach();
    }
  }
  if (!handed || endedByAWindow) return;
  Scheduler::GetInstance().Schedule(kFlownIn, {owner, [] { Notify(MSG_SHOP_BUBBLE_END); }},
                                    TimeType::LocalTimeIngorePause);
}

// The track of the day whose claim settles, from the fields it was sent with; the free track when none is known.
int SettlingTrack() {
  const Ptr<MailPostController>& mailbox = GameServer::GetInstance().mailPost;
  const GrantClaimData* claim = mailbox ? mailbox->Claims().Settling() : nullptr;
  if (!claim) return CheckInControl::kTrackFree;
  const Json fields = Json::parse(claim->Fields, nullptr, false);
  if (!fields.is_object()) return CheckInControl::kTrackFree;
  return TryParseInt(JsonMember(fields, "type", std::string())).value_or(CheckInControl::kTrackFree);
}

// The envelope and code of a settled claim's answer. Nothing while it waits, nor when it failed or could not be read;
// then the caller has been told no already. `what` names the request in the log.
std::optional<std::pair<Json, int>> SettledReply(Stage stage, const std::string& text, std::string_view what,
                                                 const Action<bool>& callback) {
  if (stage == Stage::Wait) return std::nullopt;
  const auto no = [&] {
    if (callback) callback(false);
    return std::nullopt;
  };
  if (stage != Stage::Success) {
    Logger::Log("请求失败或超时");
    return no();
  }
  Logger::LogWarning(Format("{0}Json:    ", what), text);
  try {
    Json reply = Envelope(text);
    const int code = CodeOf(reply);
    return std::pair{std::move(reply), code};
  } catch (const std::exception& error) {
    Logger::LogError(Format("CheckinControl -- {0}:::::", what), error.what());
    return no();
  }
}

}  // namespace

NetWorkHelper::Callback CheckInControl::SettleDay(const Action<bool>& callback) {
  return {this, [this, callback](Stage stage, const std::string& text, int64_t) {
            auto settled = SettledReply(stage, text, "GetCheckInReward", callback);
            if (!settled) return;
            const auto& [reply, code] = *settled;
            const auto answer = [&](bool success) {
              if (callback) callback(success);
            };
            if (code == kAccepted) {
              Notify(MSG_CHECKIN_REFRESHCHECKGATEREDPOINT);
              const int sent = rewardsSent;
              // A window that has closed since the tap shows nothing: the day comes as an answer after a restart does.
              answer(CheckInWindowOpen());
              if (rewardsSent == sent) {
                try {
                  const Json& handed = check_in_reply::Handed(reply);
                  // The advert doubles a free day only; a golden day asked for while its flag was up pays once,
                  // as the window pays it.
                  const int times = SettlingTrack() == kTrackFree ? JsonMember(handed, "multiple", 1) : 1;
                  std::vector<std::pair<CheckInItemMsgData, int>> goods;
                  for (const CheckInItemMsgData& item : check_in_reply::Items(handed.at("drops"))) {
                    goods.emplace_back(item, times);
                  }
                  HandOverUnshown(this, goods, !callback);
                } catch (const std::exception& error) {
                  Logger::LogError("CheckinControl -- GetCheckInReward:::::", error.what());
                }
              }
              data->TodayIsWatchAd = false;
              data->AdEndTimpStamp = 0;
              Save();
              // The service has handed the day out: it is the player's from now on.
              SaveGrantNow();
              if (!callback) ListTheWindowAgain();
              return;
            }
            if (code == kTakenToday) Logger::Log("当天已签到");
            answer(false);
            if (code == kDayChanged) RefuseDayChanged();
            if (code == kTakenToday) ListTheWindowAgain();
          }};
}

void CheckInControl::ShowCheckInMissing(int64_t version, int type,
                                        const Action<std::optional<ShowCheckInMissingItemResultData>>& callback) {
  NetWorkHelper::UserGetRequest("checkinNew/showCheckinMissingItem", kTimeout,
                                {{"version", std::to_string(version)}, {"type", std::to_string(type)}},
                                {this, [this, callback](Stage stage, const std::string& text, int64_t) {
                                   if (stage == Stage::Wait) return;
                                   if (stage != Stage::Success) {
                                     Logger::Log("请求失败或超时");
                                     return callback(std::nullopt);
                                   }
                                   Logger::LogWarning("ShowCheckInMissingJson:    ", text);
                                   try {
                                     const Json reply = Envelope(text);
                                     const int code = CodeOf(reply);
                                     if (code != kAccepted) {
                                       if (code == kNotPaid) Logger::Log("玩家未购买付费奖励");
                                       return callback(std::nullopt);
                                     }
                                     const ShowCheckInMissingItemResultData missing =
                                         check_in_reply::Missing(reply.at("result"));
                                     MissingRewardDatas.clear();
                                     callback(missing);
                                   } catch (const std::exception& error) {
                                     Logger::Log("CheckinControl -- ShowCheckInMissing:::::", error.what());
                                     callback(std::nullopt);
                                     UICommonTools::GetInstance().ShowCommonTips(Localize(kDayChangedTip));
                                     UIManager::GetInstance().Close(UIDefine::UICheckInView);
                                   }
                                 }});
}

void CheckInControl::CheckinMissing(int64_t version, int type, const Action<bool>& callback,
                                    const std::optional<std::vector<CheckInRewardItemData>>& days,
                                    std::pair<int, int> price) {
  const RequestFields fields = {{"version", std::to_string(version)},
                                {"type", std::to_string(type)},
                                {"drops", ToJson(days.value_or(MissingRewardDatas)).dump()}};
  Claim("checkinNew/checkinMissing", fields, SettleMakeUp(callback),
        Json{{"price_type", price.first}, {"price", price.second}}.dump());
}

NetWorkHelper::Callback CheckInControl::SettleMakeUp(const Action<bool>& callback) {
  return {this, [this, callback](Stage stage, const std::string& text, int64_t) {
            auto settled = SettledReply(stage, text, "CheckinMissing", callback);
            if (!settled) return;
            const auto& [reply, code] = *settled;
            const auto answer = [&](bool success) {
              if (callback) callback(success);
            };
            if (code == kAccepted) {
              Notify(MSG_CHECKIN_REFRESHCHECKGATEREDPOINT);
              const int sent = rewardsSent;
              answer(CheckInWindowOpen());
              // The popup that pays the price and hands the days over has gone: this store does both.
              if (rewardsSent == sent) {
                try {
                  const Json& handed = check_in_reply::Handed(reply);
                  std::vector<std::pair<CheckInItemMsgData, int>> goods;
                  for (const CheckInRewardItemData& day : check_in_reply::Days(handed.at("drops"))) {
                    for (const CheckInItemMsgData& item : day.items) goods.emplace_back(item, 1);
                  }
                  HandOverUnshown(this, goods, !callback);
                } catch (const std::exception& error) {
                  Logger::LogError("CheckinControl -- CheckinMissing:::::", error.what());
                }
                const Ptr<MailPostController>& mailbox = GameServer::GetInstance().mailPost;
                const GrantClaimData* claim = mailbox ? mailbox->Claims().Settling() : nullptr;
                const Json kept = claim ? Json::parse(claim->Keep, nullptr, false) : Json();
                if (kept.is_object() && kept.value("price", 0) > 0) {
                  CoinHelper::OperationNumber(kept.value("price_type", 0), kept.value("price", 0),
                                              MonitorOperation::Minus, BI::ObtainPath::签到补签);
                }
              }
              SaveGrantNow();
              if (!callback) ListTheWindowAgain();
              return;
            }
            if (code == kMadeUpAlready) Logger::Log("玩家已补签过");
            if (code == kNotPaid) Logger::Log("玩家未购买付费奖励");
            answer(false);
            if (code == kMadeUpAlready) ListTheWindowAgain();
          }};
}

// A reply that cannot be read answers false, so that the screens waiting on it free their buttons.
NetWorkHelper::Callback CheckInControl::SettlePaid(const Action<bool>& callback) {
  return {this, [this, callback](Stage stage, const std::string& text, int64_t) {
            auto settled = SettledReply(stage, text, "Paid", callback);
            if (!settled) return;
            if (settled->second != kAccepted) {
              if (callback) callback(false);
              return;
            }
            Notify(MSG_CHECKIN_REFRESHCHECKGATEREDPOINT);
            // The window that bought it charges and takes the days; once it has gone, this store does.
            if (callback) return callback(true);
            const Ptr<MailPostController>& mailbox = GameServer::GetInstance().mailPost;
            if (const GrantClaimData* claim = mailbox ? mailbox->Claims().Settling() : nullptr) {
              TakeBoughtTrack(claim->Keep);
            }
            ListTheWindowAgain();
          }};
}

// The price, then today's day of the paid track and the earlier ones, each a claim of its own, whose goods come as any
// answer's that no window shows.
void CheckInControl::TakeBoughtTrack(const std::string& kept) {
  const Json purchase = Json::parse(kept, nullptr, false);
  if (!purchase.is_object()) return Logger::LogError("CheckinControl -- Paid: the purchase kept cannot be read");
  const int price = JsonMember(purchase, "price", 0);
  if (price > 0) {
    CoinHelper::OperationNumber(JsonMember(purchase, "price_type", 0), price, MonitorOperation::Minus,
                                BI::ObtainPath::空);
  }
  const int64_t cycle = JsonMember(purchase, "version", int64_t{0});
  const int today = JsonMember(purchase, "today", 0);
  std::vector<CheckInRewardItemData> earlier;
  for (const CheckInRewardItemData& day : check_in_reply::Days(JsonMember(purchase, "days", Json::array()))) {
    if (day.day_num == today) GetCheckInReward(day.day_num, day.day_id, cycle, kTrackPaid, day.items, nullptr);
    if (day.day_num < today) earlier.push_back(day);
  }
  CheckinMissing(cycle, kTrackPaid, nullptr, earlier);
}

// The service answers a list with "the day has changed" also when it has no record that check-in opened for this
// player, though the store heard it had (its records were lost, or it knows the player by another id): told again, it
// lists the days, and the lists that waited are asked again. Without this the window stayed empty for good.
bool CheckInControl::TellOpenedAgain(const Action<>& askAgain) {
  // Once a load: a service that keeps refusing is not asked round and round.
  if (!data->IsOpen || toldOpenedAgain) return false;
  waitingForOpen.push_back(askAgain);
  if (!data->IsOpenNotifySuccess) return true;
  data->IsOpenNotifySuccess = false;
  Save();
  CheckInSystemOpen({this,
                     [this] {
                       toldOpenedAgain = true;
                       for (const Action<>& ask : std::exchange(waitingForOpen, {})) {
                         if (ask) ask();
                       }
                     }},
                    false);
  return true;
}

void CheckInControl::CheckInSystemOpen(const Action<>& action, bool notify) {
  if (!data->IsOpen || data->IsOpenNotifySuccess) return;
  NetWorkHelper::UserPostRequest("checkinNew/open", kTimeout, {},
                                 {this, [this, action](Stage stage, const std::string& text, int64_t) {
                                    if (stage != Stage::Success) return;
                                    try {
                                      if (CodeOf(Envelope(text)) != kAccepted) return;
                                    } catch (const std::exception& error) {
                                      return Logger::Log("CheckinControl -- CheckInSystemOpen:::::", error.what());
                                    }
                                    data->IsOpenNotifySuccess = true;
                                    Save();
                                    if (action) action();
                                    OpenCheckInView();
                                  }});
  if (notify) Notify(MSG_CHECKIN_CHECKSYSTEMOPEN);
}

// Opening and the automatic window.

void CheckInControl::LeaveClosed(bool value) { leftClosed = value; }

void CheckInControl::CheckInSystemOpenFunc(int systemId, int64_t) {
  if (systemId != CheckInSystemOpenId) return;
  if (data->IsOpen) return CheckInSystemOpen(nullptr, true);
  if (leftClosed) return;
  // The icon waits in the popup queue behind the island's own start-up popups; when it lands, the button shows.
  UIManager& views = UIManager::GetInstance();
  const bool flies = views.IsRegistered(UIDefine::UISystemOpenIconFlyView);
  if (flies) {
    views.Open(UIDefine::UISystemOpenIconFlyView,
               Make<UISystemOpenIconFlyModel>(Enum_UISystemOpenFlyIcon_Type::CheckIn));
  }
  data->IsOpen = true;
  Save();
  CheckInSystemOpen(nullptr, false);
  // Where no icon flies to the button, the button shows at once.
  if (!flies) Notify(MSG_CHECKIN_CHECKSYSTEMOPEN);
}

// Each load of a home map asks for the window; one still waiting in the map's queue from an earlier load (the player
// left before its turn came) is not asked for again, or the player would meet the window twice.
void CheckInControl::OpenCheckInView() const {
  UIManager& views = UIManager::GetInstance();
  if (!views.IsRegistered(UIDefine::UICheckInView) || views.PanelIsOpen(UIDefine::UICheckInView) ||
      views.IsPopupWaiting(UIDefine::UICheckInView)) {
    return;
  }
  const Ptr<UICheckInModel> model = Make<UICheckInModel>();
  model->toCache = true;
  model->IsAutomatic = true;
  views.Open(UIDefine::UICheckInView, model);
}

void CheckInControl::SetCheckInViewOpen(const Action<>& then) {
  if (!data->IsOpen) {
    if (then) then();
    return;
  }
  GetIsCanCheckIn({this, [this, then](std::optional<IsCanCheckInResultData> result) {
                     if (result && (result->normal || result->paid)) OpenCheckInView();
                     if (then) then();
                   }});
}

// The doubling advert, and its flag, which lasts until the next local midnight.

void CheckInControl::PlayCheckInAd(const Action<>& action) {
  adCallBack = action;
  AdSystem::GetInstance().PlayAd(AdId(), {this, &CheckInControl::PlayAdCallBack});
}

void CheckInControl::PlayAdCallBack(int adID, bool success) {
  if (adID != AdId() || !success) return;
  data->TodayIsWatchAd = true;
  Save();
  if (const Action<> action = std::exchange(adCallBack, nullptr)) action();
}

void CheckInControl::JudgeTadayStamp() {
  const int64_t now = TimeHelper::GetTimeStamp(false);
  if (data->AdEndTimpStamp >= now) return;
  data->TodayIsWatchAd = false;
  data->AdEndTimpStamp = NextMidnight(now);
}

// One timer to the midnight, re-armed there for the next.
void CheckInControl::StartTimeCountDown() {
  Scheduler& scheduler = Scheduler::GetInstance();
  scheduler.Unschedule(std::exchange(schedulerId, -1));
  const int64_t seconds = std::max<int64_t>(1, data->AdEndTimpStamp - TimeHelper::GetTimeStamp(false));
  schedulerId =
      scheduler.Schedule(seconds * 1000, {this, [this] { UpdateDayTime(0); }}, TimeType::LocalTimeIngorePause);
}

void CheckInControl::UpdateDayTime(int left) {
  if (left != 0) return;
  schedulerId = -1;
  data->TodayIsWatchAd = false;
  data->AdEndTimpStamp = 0;
  JudgeTadayStamp();
  StartTimeCountDown();
  // A new day can be taken: the home button asks again, rather than waiting for its screen to open anew, and a window
  // left open over midnight lists the days again, to offer the new one.
  Notify(MSG_CHECKIN_REFRESHCHECKGATEREDPOINT);
  ListTheWindowAgain();
}

// Rewards.

void CheckInControl::SendReward(const CheckInItemMsgData& item, Vec3 endPos, Vec3 startPos, bool doubled) {
  ++rewardsSent;
  if (item.id_type == 2) {
    Notify(MSG_SHOP_BUBBLE, UIShopBubbleType::SPRITE, item.drop_id, static_cast<int64_t>(item.type),
           doubled ? item.num * 2 : item.num, item.send_location, endPos, startPos);
  } else if (item.id_type == 1) {
    Notify(MSG_SHOP_BUBBLE, UIShopBubbleType::DROP, item.drop_id, int64_t{-1}, doubled ? 2 : 1, -1, endPos, startPos);
  }
}

void CheckInControl::AddCheckInMissingData(int dayNum, int dayId, const std::vector<CheckInItemMsgData>& items,
                                           int pickNum) {
  MissingRewardDatas.emplace_back(dayNum, dayId, items, pickNum);
}

void CheckInControl::SendCheckInBI(int days, int click) {
  Notify(MSG_BI_EVENT, "sign_in", BIParameters{{"days", std::to_string(days)}, {"click", std::to_string(click)}});
}

// At noon each day, whether or not the day was taken.
void CheckInControl::CheckInPush(NotificationBody& body) {
  const DateTime noon = DateTime::Now().Date().AddSeconds(12 * 3600);
  body.AddMsg({.title = Localize("推送每日签到奖励领取标题"),
               .message = Localize("推送每日签到奖励领取描述"),
               .dateTime = noon.ToUniversalTime(),
               .isRepeat = true});
}

void CheckInControl::ClearForTest() {
  data->IsOpenNotifySuccess = false;
  data->TodayIsWatchAd = false;
  data->AdEndTimpStamp = 0;
  Save();
  if (data->IsOpen) CheckInSystemOpen(nullptr, true);
}

}  // namespace fern
