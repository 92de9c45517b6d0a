/*
 * Runs the world map as a state of its own. Entry opens the map's screen over the virtual main
 * view and starts its music, and Exit stops the music. A click never switches state itself: it
 * starts the main view's exit with a callback, and that callback writes the destination into
 * requests.
 */
#include "outpost/game_world_map.h"

#include "base/parse.h"
#include "checkin_mail/mail_post_controller.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/messages.h"
#include "core/sound/sound_manager.h"
#include "outpost/messages.h"
#include "outpost/world_map_control.h"
#include "progression/messages.h"
#include "tutorial/trigger.h"
#include "tutorial/tutorial.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;

// Both ways out hand this wait to VirtualMainViewExit along with their callback.
constexpr float kLeaveWait = 0.5f;
constexpr int kWorldMapMusicRow = 19;

}  // namespace

void GameWorldMap::Entry(GameControl& owner, const GameStateParameter& content) {
  PlayableState::Entry(owner, content);
  // OnOutpostClick sets this flag when the player leaves for an outpost, so it is cleared here
  // before a new visit can set it again.
  requests.IsToOutpostClick = false;
  Tutorial::GetInstance().ToTutorialScene(TriggerScene::OTHER, -1);
  UIManager& views = UIManager::GetInstance();
  views.ChangeVirtualMainView(GAME_STATE_WORLDMAP, true);
  views.VirtualMainViewEnter("");
  views.Open(UIDefine::UIWorldMapView, Make<UIWorldMapModel>(0, 0));
  SoundManager::GetInstance().PlayMusic(TableRow("table_sound_config", kWorldMapMusicRow).Text("SoundSource"));
  Notify(MSG_GAME_NOTIFY_CURRENTSTATE, GAME_STATE_WORLDMAP, -1);
  subscriptions.Add(MSG_EPITAPH_NOTiFY_RECEIVE, {this, &GameWorldMap::OnEpitaphReceive});
}

void GameWorldMap::Exit(GameControl& owner, const GameStateParameter& content) {
  PlayableState::Exit(owner, content);
  SoundManager::GetInstance().StopMusic();
}

// An id that is not a number is dropped before the exit starts, so the screen stays as it is.
void GameWorldMap::OnLevelClick(const std::string& levelId) {
  const std::optional<int> id = TryParseInt(levelId);
  if (!id) return;
  UIManager::GetInstance().VirtualMainViewExit(
      {this,
       [this, level = *id] {
         // Only a home map is a way out of here.
         const int type = TryParseInt(TableDatas::GetDataLevel(level, "Type").value_or("")).value_or(-1);
         // A level with a missing or non-numeric Type has become -1 by now, which never matches a
         // home map.
         if (type != GAME_LEVEL_TYPE_HOMELAND) return;
         requests.toLevelId = level;
         requests.toLevelName = TableDatas::GetDataLevel(level, "Map").value_or("");
         requests.toLevelType = type;
       }},
      kLeaveWait);
}

void GameWorldMap::OnOutpostClick(int outpostId) {
  UIManager::GetInstance().VirtualMainViewExit({this,
                                                [this, outpostId] {
                                                  requests.toOutpost =
                                                      OutpostEntry{outpostId, GAME_STATE_WORLDMAP, false};
                                                  requests.IsToOutpostClick = true;
                                                }},
                                               kLeaveWait);
}

// Does nothing while the server holds no mail controller.
void GameWorldMap::OnEpitaphReceive(int boxId) {
  if (const Ptr<MailPostController>& mail = GameServer::GetInstance().mailPost) {
    mail->SendMailByArticle(HomeLandLevelID, boxId, "Default", 3);
  }
}

}  // namespace fern
