#include "account/game_login.h"
#include "activitylevel/game_activity_level.h"
#include "app/game_setup.h"
#include "assets/startup/game_init_asset.h"
#include "core/game_constants.h"
#include "core/states/game_awake.h"
#include "core/states/game_control.h"
#include "core/states/game_initialize.h"
#include "core/states/game_logout.h"
#include "core/states/game_preparatory.h"
#include "debug/game_debug.h"
#include "heroes/pets/game_pets_eden.h"
#include "homeland/game_homeland.h"
#include "homeland/renovation/game_renovation.h"
#include "newhome/game_heroic_instance.h"
#include "outpost/game_outpost.h"
#include "outpost/game_world_map.h"
#include "persistence/loading/game_data_circulate.h"
#include "progression/game_level.h"
#include "progression/game_level_selection.h"
#include "progression/game_time_limit_level.h"

namespace fern {

// The game starts in the first. A transition to a state that is not listed here is left out.
void RegisterGameStates(GameControl& control) {
  using namespace GameConstants;
  control.AddState<GameAwake>(GAME_STATE_AWAKE);
  control.AddState<GameInitAsset>(GAME_STATE_INIT_ASSET);
  control.AddState<GameInitialize>(GAME_STATE_INITIALIZE);
  control.AddState<GameLogin>(GAME_STATE_LOGIN);
  control.AddState<GameDataCirculate>(GAME_STATE_DATA_CIRCULATE);
  control.AddState<GamePreparatory>(GAME_STATE_PREPARATORY);
  control.AddState<GameLogout>(GAME_STATE_LOGOUT);
  control.AddState<GameHeroicInstance>(GAME_STATE_HEROIC_INSTANCE);
  control.AddState<GameHomeland>(GAME_STATE_LEVEL_HOMELAND);
  control.AddState<GameWorldMap>(GAME_STATE_WORLDMAP);
  control.AddState<GameOutpost>(GAME_STATE_OUTPOST);
  control.AddState<GameLevelSelection>(GAME_STATE_LEVEL_SELECTION);
  control.AddState<GameLevel>(GAME_STATE_LEVEL);
  control.AddState<GameTimeLimitLevel>(GAME_STATE_LEVEL_TIMELIMIT);
  control.AddState<GameRenovation>(GAME_STATE_RENOVATION);
  control.AddState<GameActivityLevel>(GAME_STATE_ACTIVITYLEVEL);
  control.AddState<GamePetsEden>(GAME_STATE_PETS_EDEN);
  // Developers' builds have the state that starts the game again on a long press; nothing leads into it yet.
  if (DEBUG_MODEL_GM) control.AddState<GameDebug>(GAME_STATE_DEBUG);
}

}  // namespace fern
