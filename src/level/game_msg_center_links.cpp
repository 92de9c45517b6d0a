// Who works on what: the relay keeps the map's relations in step with the trees, feeds progress to both ends of a
// link, and lets go of an article's workers when the article is moved, replaced or taken by thunder.

#include <initializer_list>
#include <vector>

#include "ai/functions/ai_function.h"
#include "ai/functions/ai_function_roles.h"
#include "ai/functions/ai_instance.h"
#include "ai/messages.h"
#include "ai/relations/ai_action_relation_proxy.h"
#include "articles/functions/na_substitute_function.h"
#include "base/parse.h"
#include "config/base_config.h"
#include "config/table_datas.h"
#include "core/game_constants.h"
#include "core/game_lookups.h"
#include "core/game_server.h"
#include "hud/core/progress_args.h"
#include "hud/messages.h"
#include "level/game_msg_center.h"
#include "merge/normal_article.h"
#include "merge/relations/group_relation.h"
#include "sprites/base_sprite.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/sprite_proxy.h"
#include "tutorial/messages.h"
#include "tutorial/trigger.h"

namespace fern {

using namespace GameConstants;

namespace {

AIActionRelationProxy* Relations() { return GameServer::GetInstance().aiRelationProxy.Get(); }

SpriteProxy* Sprites() { return GameServer::GetInstance().spriteProxy.Get(); }

// The functions whose widget stays up while anyone still works on them.
bool IsSharedWork(int64_t passiveFunctionType) {
  return passiveFunctionType == ARTICLE_FUNCTION_SLEEP || passiveFunctionType == ARTICLE_FUNCTION_BEATTACK ||
         passiveFunctionType == ARTICLE_FUNCTION_BUILD || passiveFunctionType == ARTICLE_FUNCTION_STEAL ||
         passiveFunctionType == ARTICLE_FUNCTION_ALTAR;
}

// On every article of the map that can be exchanged: the function decides what each flag means to it.
void SetSubstituteFlags(std::initializer_list<SubstituteType> types) {
  if (!Sprites()) return;
  for (const Ptr<NormalArticle>& article : Sprites()->GetAllNormalArticle()) {
    const auto substitute = article->GetFunction<IAIFunctionSubstitute>(ARTICLE_FUNCTION_SUBSTITUTE);
    if (!substitute) continue;
    for (const SubstituteType type : types) substitute->SetFlag(type);
  }
}

}  // namespace

// Every working sprite reports each frame, so the registry and the sprite give what they cast when they were made.
IAITaskProgress* GameMsgCenter::GetTaskProgress(int spriteID, int64_t functionType) {
  if (!Sprites()) return nullptr;
  const IAIInstance* sprite = Sprites()->GetAIInstance(spriteID);
  return sprite ? sprite->GetTaskProgress(functionType) : nullptr;
}

template <class T>
std::pair<T*, int64_t> GameMsgCenter::TrySelectSpriteAndFunctionType(int activeSpriteID, int64_t activeFunctionType,
                                                                     int passiveSpriteID,
                                                                     int64_t passiveFunctiontType) {
  if (!Sprites()) return {nullptr, 0};
  if (T* active = Sprites()->PeekSprite<T>(activeSpriteID)) return {active, activeFunctionType};
  T* passive = Sprites()->PeekSprite<T>(passiveSpriteID);
  return {passive, passive ? passiveFunctiontType : 0};
}

int GameMsgCenter::ArticleDoingCount(int activeSpriteID, int64_t activeFunctionType, int passiveSpriteID,
                                     int64_t passiveFunctionType) {
  const auto [article, functionType] = TrySelectSpriteAndFunctionType<NormalArticle>(
      activeSpriteID, activeFunctionType, passiveSpriteID, passiveFunctionType);
  return article && Relations() ? Relations()->DoingCount(article->SpriteID(), functionType) : 0;
}

void GameMsgCenter::OnBindSprite(int activeSpriteID, int64_t activeFunctionType, int passiveSpriteID,
                                 int64_t passiveFunctionType, DecisionReason reason) {
  if (Relations()) {
    Relations()->OnBindMission(activeSpriteID, activeFunctionType, passiveSpriteID, passiveFunctionType, reason);
  }
}

void GameMsgCenter::OnReadyToStartFunction(int activeSpriteID, int64_t activeFunctionType, int passiveSpriteID,
                                           int64_t passiveFunctionType) {
  if (Relations())
    Relations()->OnReadyMission(activeSpriteID, activeFunctionType, passiveSpriteID, passiveFunctionType);
}

// The widget over the work goes, unless it is work that others still share.
void GameMsgCenter::OnUnBindSprite(int activeSpriteID, int64_t activeFunctionType, int passiveSpriteID,
                                   int64_t passiveFunctionType) {
  if (Relations()) {
    Relations()->OnUnbindMission(activeSpriteID, activeFunctionType, passiveSpriteID, passiveFunctionType);
  }
  const int count = ArticleDoingCount(activeSpriteID, activeFunctionType, passiveSpriteID, passiveFunctionType);
  if (IsSharedWork(passiveFunctionType) && count >= 1) return;
  Notify(MSG_HUD_NOTIFYHUD_HIDE, passiveSpriteID, passiveFunctionType, activeSpriteID, activeFunctionType);
}

// Both ends hear the progress as it came; the widget shows how many wait their turn.
void GameMsgCenter::OnSpriteTaskProgress(int activeSpriteID, int64_t activeFunctionType, int passiveSpriteID,
                                         int64_t passiveFunctionType, const ProgressArgs& progressArgs,
                                         FunctionResultType result, const Action<std::string>& completeRightNow) {
  if (IAITaskProgress* active = GetTaskProgress(activeSpriteID, activeFunctionType)) {
    active->TaskProgress(passiveSpriteID, activeSpriteID, progressArgs, result);
  }
  if (IAITaskProgress* passive = GetTaskProgress(passiveSpriteID, passiveFunctionType)) {
    passive->TaskProgress(passiveSpriteID, activeSpriteID, progressArgs, result);
  }
  const int waiting = ArticleDoingCount(activeSpriteID, activeFunctionType, passiveSpriteID, passiveFunctionType);
  if (result != FunctionResultType::Doing) return;
  ProgressArgs shown = progressArgs;
  shown.waitingNum = waiting;
  Notify(MSG_HUD_NOTIFYHUD_REFRESH, passiveSpriteID, passiveFunctionType, activeSpriteID, activeFunctionType, shown,
         completeRightNow);
}

void GameMsgCenter::OnArticleSoftUnBind(int articleSpriteID) {
  Notify(MSG_ARTICLE_UNBIND, articleSpriteID, ARTICLE_UNBIND_FUNCTION_DIC_IN_OPEARATION,
         ARTICLE_UNBIND_NOT_READY_FUNCTION_DIC_IN_OPEARATION);
}

void GameMsgCenter::OnThunderAdhereMoveSprite(int spriteID) {
  Notify(MSG_ARTICLE_UNBIND, spriteID, THUNDER_ADHERE_ARTICLE_STOP_FUNCTION_DIC,
         THUNDER_ADHERE_ARTICLE_STOP_NOT_READY_FUNCTION_DIC);
}

void GameMsgCenter::OnSpriteBeReplace(int spriteID, Cell, Cell) { Notify(MSG_ARTICLE_SOFT_UNBIND, spriteID); }

// An article lets its workers go. For the functions in `unbindDic` every partner goes, and its widget is hidden; for
// those in `notReadyUnbindDic` only the partners still on their way go, so that a creature asleep in a house stays.
void GameMsgCenter::OnArticleUnBind(int articleSpriteID, const OrderedMap<int64_t, int64_t>& unbindDic,
                                    const OrderedMap<int64_t, int64_t>& notReadyUnbindDic) {
  AIActionRelationProxy* relations = Relations();
  if (!relations) return;
  for (const auto& [articleFunction, characterFunction] : unbindDic) {
    const std::vector<RelationItem> partners = relations->GetMissionRelation(articleSpriteID, articleFunction);
    for (auto item = partners.rbegin(); item != partners.rend(); ++item) {
      Notify(MSG_HUD_NOTIFYHUD_HIDE, articleSpriteID, articleFunction, item->SpriteId, characterFunction);
    }
    relations->OnUnbindMissionByType(articleSpriteID, articleFunction);
  }
  for (const auto& [articleFunction, characterFunction] : notReadyUnbindDic) {
    const std::vector<RelationItem> partners = relations->GetMissionRelation(articleSpriteID, articleFunction);
    for (auto item = partners.rbegin(); item != partners.rend(); ++item) {
      if (item->State != RelationState::UNREADY) continue;
      relations->OnUnbindMission(articleSpriteID, articleFunction, item->SpriteId, item->FunctionType);
    }
  }
}

void GameMsgCenter::OnCharacterUnBindAll(int characterSpriteID) {
  if (!Relations()) return;
  const std::vector<int64_t> functions = CHARACTER_TO_BINDER_FUNCTION_DIC.Keys();
  Relations()->OnUnbindMissionByTypes(characterSpriteID, functions);
}

// When every home character has gone to bed, the resting guide may start; the house's arrow guide always may.
void GameMsgCenter::OnCharacterSleepReady(int, int houseId) {
  bool allRest = true;
  if (Sprites() && Relations()) {
    for (const Ptr<CharacterSprite>& creature : Sprites()->GetAllCharacter()) {
      if ((creature->SpriteType() & SPRITE_CHARACTER_PERSON) == 0) continue;
      if (Relations()->DoingCount(creature->SpriteID(), CHARACTER_FUNCTION_SLEEP) != 1) {
        allRest = false;
        break;
      }
    }
  }
  if (allRest) Notify(MSG_TUTORIAL_TRIGGER, TutorialTriggerKind::ALL_REST, 0, 0);
  Notify(MSG_TUTORIAL_TRIGGER, TutorialTriggerKind::ARROW_HUD, 0, houseId);
}

void GameMsgCenter::OnChainAchieve(int chainID) {
  const int groupId = TryParseInt(TableDatas::GetDataEncyclopaedia(chainID, "MergeGroupID").value_or("")).value_or(0);
  const bool wholeGroup = groupId >= 1 && GroupRelation::Get().IsAllAchieveInGroup(groupId);
  if (wholeGroup) {
    SetSubstituteFlags({SubstituteType::Chain, SubstituteType::ChainGroup});
  } else {
    SetSubstituteFlags({SubstituteType::Chain});
  }
}

void GameMsgCenter::OnHeroInstanceLevelChanged(int, int currentLevel) {
  const int seasonLevel = BaseConfig(2001).Int("Parameter2", 0);
  if (currentLevel > seasonLevel) SetSubstituteFlags({SubstituteType::Season});
  SetSubstituteFlags({SubstituteType::HomeLevel});
}

}  // namespace fern
