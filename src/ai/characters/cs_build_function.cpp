/*
 * Runs a creature's part in building, from binding to a site until it is let go. ReadyCA sets the
 * result to Doing, TaskProgress stores what the site reports, and Build() hands that back. Stamina
 * is checked in CanDoBuild but charged only when Done arrives.
 */
#include "ai/characters/cs_build_function.h"

#include "ai/messages.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "core/game_constants.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/creatures/creature_table_data.h"
#include "sprites/data/character_sprite_data.h"

namespace fern {

using namespace GameConstants;

void CSBuildFunction::Init(ISprite& sprite) {
  owner = dynamic_cast<CharacterSprite*>(&sprite);
  exceptedTargetID = -1;
  targetID = -1;
  if (owner) owner->GetBTBase()->UpdateParameter(BTConstant::CanBuild, true);
}

void CSBuildFunction::BindCA(int id, DecisionReason reason) { BindWork(id, reason); }

void CSBuildFunction::ReadyCA(int id) {
  if (Binds(id, "CSBuild ReadyCA : ID error:")) result = FunctionResultType::Doing;
}

void CSBuildFunction::UnBindCA(int id) { UnbindWork(id, "CSBuild UnBindCA : Target ID error"); }

void CSBuildFunction::TaskProgress(int, int, const ProgressArgs&, FunctionResultType res) {
  result = res;
  if (res == FunctionResultType::Done && owner) owner->UseSP(CHARACTER_FUNCTION_BUILD);
}

void CSBuildFunction::Interrupt() {
  if (targetID == -1 || !owner) return;
  Notify(MSG_UNBIND_CHARACTER_ARTICLE, owner->SpriteID(), CHARACTER_FUNCTION_BUILD, targetID, ARTICLE_FUNCTION_BUILD);
}

void CSBuildFunction::OnDead() {
  // Comes before the owner is cleared, as the unbind message needs the creature's ID.
  Interrupt();
  owner = nullptr;
}

bool CSBuildFunction::CanDoBuild() const {
  // Stamina equal to the price is enough: with BuildExpend 5, an SP of 5 passes and 4 does not.
  return owner && (owner->ArticleFunction & CHARACTER_FUNCTION_BUILD) != 0 && owner->IsType(SPRITE_CHARACTER_PERSON) &&
         owner->CharacterData->SP >= owner->TableData->BuildExpend;
}

}  // namespace fern
