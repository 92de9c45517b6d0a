/*
 * Prepares the logged-in player's services on entry, then moves straight on, since its only guard
 * always holds. Two web requests run behind that: registration first, and the grayscale request
 * from its reply. Their callbacks can arrive after this state has been left, so they touch only
 * analytics, logging and the network, not the state's own data.
 */
#include "core/states/game_preparatory.h"

#include <nlohmann/json.hpp>

#include "account/login_statistics.h"
#include "account/notifications/notification_push_proxy.h"
#include "account/ui_replace_head_icon_control.h"
#include "account/user.h"
#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/bi_user_rank.h"
#include "ads_analytics/messages.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/util/json_member.h"
#include "core/util/json_text.h"
#include "debug/check_show_with_white_list.h"
#include "map/clouds/cloud_show_system.h"
#include "net/net_work_helper.h"
#include "packs/ui_system_shop_control.h"
#include "persistence/player.h"
#include "persistence/player/general_game_proxy.h"
#include "persistence/player/information_proxy.h"
#include "persistence/player/user_data_proxy.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"

namespace fern {
namespace {

using nlohmann::json;

constexpr int kGrayscaleTimeout = 5000;

// Null when the value is not an object, or lacks the member.
json Member(const json& value, const char* name) { return value.contains(name) ? value[name] : json(); }

}  // namespace

void GamePreparatory::Entry(GameControl& owner, const GameStateParameter& content) {
  GameState::Entry(owner, content);
  Logger::Log("GamePreparatory Entry");
  // The player must exist by now, with infoProxy and generalGameProxy set, as they are used
  // unchecked. Only notificationPushProxy may be missing.
  const Player& player = *GameServer::GetInstance().player;
  CheckShowWithWhiteList::CheckInit();
  BIUserRank::GetInstance().SetCanReadTable(true);
  player.infoProxy->CheckNewPlayer();
  Notify(MSG_BI_EVENT_LOGIN_ENTER_GAME);
  player.generalGameProxy->LoginGame();
  if (player.notificationPushProxy) player.notificationPushProxy->LoginOrNewDay();
  CloudShowSystem::GetInstance().Init();
  UISystemShopControl::GetInstance().Init(true);
  UIReplaceHeadIconControl::GetInstance().Init();
  // Grayscale starts as off; OnGrayscaleSet reports it on if the service agrees, and a failed
  // request leaves it off.
  Notify(MSG_BI_EVENT_GRAY, false);
  RegisterPlayer();
}

void GamePreparatory::Exit(GameControl& owner, const GameStateParameter& content) {
  GameState::Exit(owner, content);
  UIManager::GetInstance().VirtualMainViewExit();
  Notify(MSG_UI_OPEN_WAITING_VIEW, false, nullptr);
}

void GamePreparatory::BindStateTransiform() {
  // The third argument supplies the level id as the entry parameter; it is asked for when the
  // transition is taken, before the next state's Entry runs.
  AddTransition(
      GameConstants::GAME_STATE_HEROIC_INSTANCE, [] { return true; },
      []() -> GameStateParameter { return GameConstants::HeroicInstanceLevelID; });
}

void GamePreparatory::RegisterPlayer() {
  const GameServer& server = GameServer::GetInstance();
  const RequestFields form = {
      {"created_at", ToText(server.loginStatistics->FirstLoginGameTimeStamp() / 1000)},
      {"login_platform", EnumName(User::GetPlatformType())},
      {"nickname", server.player->userDataProxy->GetUserHomeName()},
  };
  NetWorkHelper::UserPostRequest("gamer/add", GameConstants::REQUEST_TIMEOUT, form,
                                 {this, &GamePreparatory::OnPlayerRegistered});
}

void GamePreparatory::OnPlayerRegistered(ConnectStage stage, const std::string& text, int64_t) {
  if (stage != ConnectStage::Success) return;
  const json reply = ParseReply(text, false);
  if (!reply.is_object()) return;
  // Member gives null for a missing name or a value that is not an object, so the nested lookup
  // needs no checks between. A reply without the list merely sends no market events, and the
  // grayscale request still follows.
  if (const json events = Member(Member(reply, "result"), "nuclearport"); events.is_array()) {
    for (const json& event : events) BIEventHelper::SendMarketEvent(JsonText(event));
  }
  NetWorkHelper::UserPostRequest("gamer/setGrayscale", kGrayscaleTimeout, {}, {this, &GamePreparatory::OnGrayscaleSet});
}

void GamePreparatory::OnGrayscaleSet(ConnectStage stage, const std::string& text, int64_t) {
  if (stage != ConnectStage::Success) return;
  const std::string code = JsonText(Member(ParseReply(text, false), "code"));
  // The code is compared as text, and both values count as agreement. Any other, or a reply
  // without a code, is only logged.
  if (code == "200" || code == "200011") {
    Notify(MSG_BI_EVENT_GRAY, true);
  } else {
    Logger::Log(Logger::StrConcat("gamer/setGrayscale req = ", text));
  }
}

}  // namespace fern
