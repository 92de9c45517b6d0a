/*
 * Lists the creature functions and tree leaves in their two registries. Functions are entered
 * under an object type and a function id, leaves by their class alone. The two lists depend on
 * each other, because leaves fetch the functions they drive by id while the tree runs.
 */
#include "ai/characters/register_characters.h"

#include "ai/characters/cs_build_function.h"
#include "ai/characters/cs_collect_function.h"
#include "ai/characters/cs_drag_function.h"
#include "ai/characters/cs_drop_function.h"
#include "ai/characters/cs_idle_function.h"
#include "ai/characters/cs_sleep_function.h"
#include "ai/characters/cs_transport_function.h"
#include "ai/characters/idle_leaves.h"
#include "ai/characters/move_leaves.h"
#include "ai/characters/sleep_leaves.h"
#include "ai/characters/sprite_move_function.h"
#include "ai/characters/touch_leaves.h"
#include "ai/characters/work_leaves.h"
#include "ai/functions/config_ai_function.h"
#include "ai/tree/behavior_config_node.h"
#include "core/game_constants.h"

namespace fern {

// The id and the class must stay paired as the leaves expect. CSActionMove, for one, asks for
// CHARACTER_FUNCTION_MOVE as a SpriteMoveFunction, and the sleep leaves ask for
// CHARACTER_FUNCTION_SLEEP as an IAIFunctionCSSleep. All the entries share the type
// GAMEOBJECT_SPRITE_BIOLOGY, so the id alone tells them apart.
void RegisterCharacterAIFunctions(ConfigAIFunction& registry) {
  using namespace GameConstants;
  registry.Config<CSCollectFunction>(GAMEOBJECT_SPRITE_BIOLOGY, CHARACTER_FUNCTION_COLLECT);
  registry.Config<CSTransportFunction>(GAMEOBJECT_SPRITE_BIOLOGY, CHARACTER_FUNCTION_TRANSPORT);
  registry.Config<CSBuildFunction>(GAMEOBJECT_SPRITE_BIOLOGY, CHARACTER_FUNCTION_BUILD);
  registry.Config<CSDragFunction>(GAMEOBJECT_SPRITE_BIOLOGY, CHARACTER_FUNCTION_DRAG);
  registry.Config<CSDropFunction>(GAMEOBJECT_SPRITE_BIOLOGY, CHARACTER_FUNCTION_DROP);
  registry.Config<CSIdleFunction>(GAMEOBJECT_SPRITE_BIOLOGY, CHARACTER_FUNCTION_IDLE);
  registry.Config<SpriteMoveFunction>(GAMEOBJECT_SPRITE_BIOLOGY, CHARACTER_FUNCTION_MOVE);
  registry.Config<CSSleepFunction>(GAMEOBJECT_SPRITE_BIOLOGY, CHARACTER_FUNCTION_SLEEP);
  registry.Config<CSStayHomeFunction>(GAMEOBJECT_SPRITE_BIOLOGY, CHARACTER_FUNCTION_STAY_HOME);
}

// Leaves carry no id here, and one call takes several classes. The calls group them by walking,
// idling, working, touch and sleeping.
void RegisterCharacterLeaves(BehaviorConfigNode& registry) {
  registry.Config<CSActionMove>();
  registry.Config<CSActionIdle, CSActionIdleControlTime, CSActionIdleDecision, CSActionIdleFunctionDecision,
                  CSActionIdleStroll, CSActionDecision>();
  registry.Config<CSActionBuild, CSActionCollect, CSActionTransportFindCell, CSActionTransportWaitting,
                  CSActionTransport>();
  registry.Config<CSActionClick, CSActionDrag, CSActionDrop, CSActionGuide>();
  registry.Config<CSActionSleepFindHome, CSActionSleep, CSActionSleepLoadingGame, CSActionStayHome>();
}

}  // namespace fern
