/*
 * Ties the article work functions and the collecting widget to the constants under which the rest
 * of the game asks for them. Both calls only fill registries: one binds function classes for
 * sprite articles, the other a widget class for one HUD type.
 */
#include "articles/work/register_work.h"

#include "ai/functions/config_ai_function.h"
#include "articles/functions/na_build_function.h"
#include "articles/functions/na_build_no_bind_function.h"
#include "articles/functions/na_collect_function.h"
#include "articles/functions/na_crop_function.h"
#include "articles/functions/na_fast_forward_build_function.h"
#include "articles/functions/na_lop_function.h"
#include "articles/work/hud_collecting.h"
#include "core/game_constants.h"
#include "hud/core/hud_kind.h"
#include "hud/core/hud_type.h"

namespace fern {

using namespace GameConstants;

// The tree leaves look a function up by these same constants and ask for a certain type, so each
// class must stay paired with its constant. NAActionBuild, for instance, wants a NABuildFunction
// under ARTICLE_FUNCTION_BUILD.
void RegisterWorkAIFunctions(ConfigAIFunction& registry) {
  registry.Config<NACollectFunction>(GAMEOBJECT_SPRITE_ARTICLE, ARTICLE_FUNCTION_COLLECT);
  registry.Config<NABuildFunction>(GAMEOBJECT_SPRITE_ARTICLE, ARTICLE_FUNCTION_BUILD);
  registry.Config<NABuildNoBindFunction>(GAMEOBJECT_SPRITE_ARTICLE, ARTICLE_FUNCTION_BUILD_NO_BIND);
  registry.Config<NAFastForwardBuildFunction>(GAMEOBJECT_SPRITE_ARTICLE, ARTICLE_FUNCTION_FAST_FORWARD_BUILD_WORKER);
  registry.Config<NACropFunction>(GAMEOBJECT_SPRITE_ARTICLE, ARTICLE_FUNCTION_CROP);
  registry.Config<NALopFunction>(GAMEOBJECT_SPRITE_ARTICLE, ARTICLE_FUNCTION_LOP);
}

void RegisterWorkHUD() { HUDKind::Register<HUDCollecting>(HUDType::Collecting); }

}  // namespace fern
