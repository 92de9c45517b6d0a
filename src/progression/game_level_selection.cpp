#include "progression/game_level_selection.h"

#include "base/format.h"
#include "base/parse.h"
#include "config/table_datas.h"
#include "core/game_constants.h"
#include "core/logger.h"
#include "core/messages.h"
#include "level/messages.h"
#include "tutorial/trigger.h"
#include "tutorial/tutorial.h"

namespace fern {

using namespace GameConstants;

void GameLevelSelection::Entry(GameControl& owner, const GameStateParameter& content) {
  PlayableState::Entry(owner, content);
  Tutorial::GetInstance().ToTutorialScene(TriggerScene::OTHER, -1);
  Notify(MSG_GAME_NOTIFY_CURRENTSTATE, GAME_STATE_LEVEL_SELECTION, -1);
  // A level's start screen, opened over this state, asks for its level as it does from a home map.
  subscriptions.Add(MSG_GAME_LEVELTOLEVEL, {this, [this](int levelId) { OnLevelClick(ToText(levelId)); }});
}

void GameLevelSelection::Exit(GameControl& owner, const GameStateParameter& content) {
  PlayableState::Exit(owner, content);
}

// The level states take the level by its id; the row's Map names it in the log.
void GameLevelSelection::OnLevelClick(const std::string& levelId) {
  const std::optional<int> id = TryParseInt(levelId);
  const std::optional<int> type =
      id ? TryParseInt(TableDatas::GetDataLevel(*id, "Type").value_or("")) : std::optional<int>();
  if (!id || !type) {
    Logger::LogWarning(Format("GameLevelSelection: level {0} has no row with a Type", levelId));
    return;
  }
  requests.toLevelId = *id;
  requests.toLevelName = TableDatas::GetDataLevel(*id, "Map").value_or("");
  requests.toLevelType = *type;
}

}  // namespace fern
