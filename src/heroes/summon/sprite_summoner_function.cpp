/*
 * Lets a summoner article bring people of the homeland onto its map. Init sets the number of calls
 * and copies it into the behaviour tree; the tree's leaf then makes all of them through
 * SummonerDragon. Each call picks a person from the homeland's saved characters, skipping those
 * the summon proxy lists as summoned, and sends a drop message. The two register functions at the
 * end make the function and the leaf known to the AI.
 */
#include "heroes/summon/sprite_summoner_function.h"

#include "ai/functions/ai_instance.h"
#include "ai/functions/config_ai_function.h"
#include "ai/tree/behavior_config_node.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "base/parse.h"
#include "config/table_datas.h"
#include "core/bus/message.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/sound/sound_manager.h"
#include "heroes/summon/summon_proxy.h"
#include "level/level_persistent_controller.h"
#include "level/level_persistent_data.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/messages.h"
#include "merge/normal_article.h"
#include "merge/normal_article_table_data.h"
#include "persistence/levels/level_cache_manager.h"
#include "persistence/player.h"
#include "sprites/base_sprite.h"
#include "sprites/data/base_sprite_data.h"
#include "sprites/data/character_sprite_data.h"
#include "sprites/data/sprite_archive_data.h"

namespace fern {
namespace {

using namespace GameConstants;

// Missing or unreadable text counts as 0, so an article without a CallDragonCount makes no calls.
int64_t Long(MaybeText text) { return TryParseLong(text.value_or("")).value_or(0); }

bool Away(int64_t storageId) {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  // Without a player or summon proxy nobody counts as away.
  return player && player->summonProxy && player->summonProxy->IsSummonerByStorage(storageId);
}

}  // namespace

void SpriteSummonerFunction::Init(ISprite& baseSprite) {
  _sprite = dynamic_cast<BaseSprite*>(&baseSprite);
  _iSpriteData = &baseSprite;
  _iAiInstance = dynamic_cast<IAIInstance*>(&baseSprite);
  if (_iAiInstance && _iAiInstance->GetBTBase()) {
    _iAiInstance->GetBTBase()->UpdateParameter(BTConstant::EnableSummonerDragon, true);
  }
  // Stays 0 for an article loaded from a save, so loading the map again does not repeat its calls.
  _callDragonCount = 0;
  const Ptr<BaseSpriteData>& record = _iSpriteData->Record();
  if (record && record->IsNewData) {
    _callDragonCount = static_cast<int>(Long(TableDatas::GetDataArticle(baseSprite.TableID(), "CallDragonCount")));
  }
  ResetSummonerCount();
}

bool SpriteSummonerFunction::SummonerDragon() {
  // Copied because DropDragon lowers the member. Testing against the member itself would end the
  // loop early: of 3 calls only 2 would be made.
  const int calls = _callDragonCount;
  if (calls < 1) return false;
  for (int i = 0; i < calls; ++i) DropDragon();
  // True means that calls were made, even if none of them found a person.
  return true;
}

void SpriteSummonerFunction::ResetSummonerCount() {
  if (_iAiInstance && _iAiInstance->GetBTBase()) {
    _iAiInstance->GetBTBase()->UpdateParameter(BTConstant::EnableSummonerCount, _callDragonCount);
  }
}

// A call is used up whether or not someone comes.
void SpriteSummonerFunction::DropDragon() {
  --_callDragonCount;
  // The tree keeps its own copy of the count, so it has to be told after each change.
  ResetSummonerCount();
  auto* article = dynamic_cast<NormalArticle*>(_sprite);
  if (!article) return;
  Ptr<CharacterSpriteData> person;
  if (!CalculateCharacterID(article->TableData().CallDragonGroup, person)) return;
  DropEntityData drop(article->SpriteID(), SPRITE_SOURCE_SUMMONER, article->Coordinate(), -1, -1);
  drop.DropItem(Long(TableDatas::GetDataSprite(person->ID, "Type")), person->ID, 1);
  // The drop names the person only by table id, which several people may share; the storage id
  // tells which one it is.
  drop.msgData = std::vector<std::any>{std::any(person->StorageSpriteID)};
  Notify(MSG_DROP_ITEM_EVENT, drop);
  SoundManager::GetInstance().PlayOneshotSound(TableDatas::GetDataArticle(article->TableID(), "CallDragon"));
}

bool SpriteSummonerFunction::CalculateCharacterID(int callDragonGroup, Ptr<CharacterSpriteData>& characterSpriteData) {
  const Ptr<ILevelCacheProxy>& levels = GameServer::GetInstance().levelPersist;
  // The candidates come from the homeland's saved data, so no one can be called until it is
  // loaded. These early returns leave the output argument as it was.
  if (!levels || !levels->homelandLoaded()) return false;
  const Ptr<LevelPersistentController> homeland = levels->homeland();
  if (!homeland || !homeland->data || !homeland->data->spriteArchiveData) return false;
  const auto& people = homeland->data->spriteArchiveData->CharacterDataList;
  const auto best = [&](bool ofTheGroup) -> Ptr<CharacterSpriteData> {
    Ptr<CharacterSpriteData> chosen;
    int64_t bestLevel = -1;
    for (const Ptr<CharacterSpriteData>& person : people) {
      if (!person || Long(TableDatas::GetDataCreature(person->ID, "CreatureType")) != SPRITE_CHARACTER_PERSON) continue;
      if (Away(person->StorageSpriteID)) continue;
      if (ofTheGroup && Long(TableDatas::GetDataMerge(person->ID, "CallDragonGroup")) != callDragonGroup) continue;
      const int64_t level = Long(TableDatas::GetDataCreature(person->ID, "CreatureLevel"));
      // Only a higher level replaces the choice, so the earlier person wins a tie: of levels 3, 5,
      // 5 the second is taken.
      if (!chosen || level > bestLevel) {
        chosen = person;
        bestLevel = level;
      }
    }
    return chosen;
  };
  characterSpriteData = best(true);
  // The group is a preference, not a condition. The second pass takes anyone free, and the result
  // is false only if that finds nobody either.
  if (!characterSpriteData) characterSpriteData = best(false);
  return static_cast<bool>(characterSpriteData);
}

void SpriteActionSummoner::OnEnter() {
  _iAiInstance = OwnerAs<IAIInstance>();
  // Finds the function by the same id that RegisterSummonerFunctions registers it under. An owner
  // without it leaves this null, and DoAction then fails.
  function = _iAiInstance ? _iAiInstance->GetFunction<SpriteSummonerFunction>(ARTICLE_FUNCTION_SUMMON) : nullptr;
}

ResultType SpriteActionSummoner::DoAction() {
  return function && function->SummonerDragon() ? ResultType::Success : ResultType::Fail;
}

void RegisterSummonerFunctions(ConfigAIFunction& registry) {
  registry.Config<SpriteSummonerFunction>(GAMEOBJECT_SPRITE_ARTICLE, ARTICLE_FUNCTION_SUMMON);
}

void RegisterSummonerLeaves(BehaviorConfigNode& registry) {
  // The text is the leaf's registered key, so it must not be translated or reworded.
  registry.Config<SpriteActionSummoner>("Merge/通用/召唤巨龙");
}

}  // namespace fern
