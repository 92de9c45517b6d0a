/*
 * Carries a creature through gathering at an article, with a looping sound from the moment it is
 * ready until it is unbound. The article's progress is stored by TaskProgress and read through
 * Collect(). The loop is keyed by the creature's sprite ID, so start and stop must use the same
 * one.
 */
#include "ai/characters/cs_collect_function.h"

#include "ai/characters/cs_transport_function.h"
#include "ai/messages.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/sound/sound_manager.h"
#include "map/global_grid.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/creatures/creature_table_data.h"
#include "sprites/data/character_sprite_data.h"
#include "sprites/sprite_proxy.h"

namespace fern {

using namespace GameConstants;

void CSCollectFunction::Init(ISprite& sprite) {
  targetID = -1;
  owner = dynamic_cast<CharacterSprite*>(&sprite);
  exceptedTargetID = -1;
  if (owner) owner->GetBTBase()->UpdateParameter(BTConstant::CanCollect, true);
  IsReady = false;
}

FunctionResultType CSCollectFunction::Collect() {
  // TaskProgress only stores the result; the stamina is charged here, when the result is read as
  // Done.
  if (result == FunctionResultType::Done && owner) owner->UseSP(CHARACTER_FUNCTION_COLLECT);
  return result;
}

void CSCollectFunction::BindCA(int id, DecisionReason reason) { BindWork(id, reason); }

// The variants of an article's gathering sound are its name with _1, _2 and so on; one is picked at each start.
std::string CSCollectFunction::CollectSound(int articleId) const {
  const Ptr<BaseSprite> article = GameServer::GetInstance().spriteProxy->GetSprite(articleId);
  if (!article) return {};
  const TableRow row("table_article", article->TableID());
  const std::string name = row.Text("CollectSound");
  const int variants = row.Int("CollectSoundGroupCount", 0);
  // Returning the plain name here also keeps the modulo below from dividing by zero.
  if (name.empty() || variants < 1) return name;
  // The creature's ID picks the variant, so it does not change between starts: ID 7 with 3
  // variants gives 7 % 3 + 1 = 2, hence the suffix _2.
  return Logger::StrConcat(name, "_", owner ? owner->SpriteID() % variants + 1 : 1);
}

void CSCollectFunction::ReadyCA(int id) {
  if (!Binds(id, "CSCollect ReadyCA : ID error:")) return;
  result = FunctionResultType::Doing;
  IsReady = true;
  if (owner) SoundManager::GetInstance().PlayLoopSound(owner->SpriteID(), CollectSound(id));
}

void CSCollectFunction::UnBindCA(int id) {
  if (!UnbindWork(id, "CSCollect UnBindCA : Target ID error")) return;
  // IsReady tells whether ReadyCA got as far as starting the loop; a creature unbound on its way
  // has no sound to stop.
  if (IsReady && owner) SoundManager::GetInstance().StopLoopSound(owner->SpriteID());
  IsReady = false;
}

void CSCollectFunction::TaskProgress(int, int, const ProgressArgs&, FunctionResultType res) { result = res; }

void CSCollectFunction::Interrupt() {
  if (!owner) return;
  if (targetID != -1) {
    Notify(MSG_UNBIND_CHARACTER_ARTICLE, owner->SpriteID(), CHARACTER_FUNCTION_COLLECT, targetID,
           ARTICLE_FUNCTION_COLLECT);
  }
  // Checked apart from the binding, so a creature that only carries a load still puts it down, in
  // the cell where it stands.
  if (owner->CharacterData->CollectArticleId >= 1) {
    CSTransportFunction::HelperToDropTransportArticle(*owner, owner->CharacterData->CollectArticleId,
                                                      GlobalGrid::ConvertWorldToCell(owner->Position()));
  }
}

bool CSCollectFunction::CanDoCollect() const {
  return owner && (owner->ArticleFunction & CHARACTER_FUNCTION_COLLECT) != 0 &&
         owner->IsType(SPRITE_CHARACTER_PERSON | SPRITE_CHARACTER_HERO) &&
         owner->CharacterData->SP >= owner->TableData->CollectExpend;
}

}  // namespace fern
