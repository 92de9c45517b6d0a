#include "articles/miracle/na_supply_miracle_up_function.h"

#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "articles/inlay/interaction_na_tips.h"
#include "articles/messages.h"
#include "articles/miracle/na_miracle_function.h"
#include "config/table_datas.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "merge/normal_article.h"
#include "sprites/sprite_proxy.h"

namespace fern {

using namespace GameConstants;

void NASupplyMiracleUpFunction::Init(ISprite& sprite) {
  _normalArticle = &Require(dynamic_cast<NormalArticle*>(&sprite));
  _normalArticle->GetBTBase()->UpdateParameter(BTConstant::SupplyMiracleUp, true);
  const int next = _normalArticle->TableData().ArticleID + 1;
  _supplyMiracleId = TableDatas::HasId("table_article", std::to_string(next)) ? next : -1;
  interactionNATips = Make<InteractionNATips>(*_normalArticle, MSG_MIRACLE_OR_SUPPLY_MIRACLE_UP_ARTICLE_ADD,
                                              MSG_MIRACLE_OR_SUPPLY_MIRACLE_UP_ARTICLE_REMOVE);
  interactionNATips->SetCheckTableIdEvent([this](int tableId) { return tableId == _supplyMiracleId; });
}

void NASupplyMiracleUpFunction::OnDead() {
  Notify(MSG_MIRACLE_OR_SUPPLY_MIRACLE_UP_ARTICLE_REMOVE, _normalArticle->SpriteID(), _normalArticle->TableID());
  OnReleaseLevel();
}

void NASupplyMiracleUpFunction::OnReleaseLevel() {
  if (interactionNATips) interactionNATips->Release();
}

void NASupplyMiracleUpFunction::OnUpdate(float) {
  if (_isNotify) return;
  _isNotify = true;
  Notify(MSG_MIRACLE_OR_SUPPLY_MIRACLE_UP_ARTICLE_ADD, _normalArticle->SpriteID(), _normalArticle->TableID());
  interactionNATips->CheckTips();
}

bool NASupplyMiracleUpFunction::CheckMiracle() {
  BTConcrete& tree = *_normalArticle->GetBTBase();
  if (tree.Parameter(BTConstant::ArticleFlyToOther)) return false;
  const auto& sprites = GameServer::GetInstance().spriteProxy;
  if (!sprites) return false;
  for (const Ptr<NormalArticle>& article : sprites->GetAllNormalArticle()) {
    if (article->TableID() != _supplyMiracleId) continue;
    const auto miracle = article->GetFunction<NAMiracleFunction>(ARTICLE_FUNCTION_MIRACLE);
    if (!miracle || miracle->CheckEatResult(_normalArticle->SpriteID()) != EatResult::HasEaten) continue;
    tree.UpdateParameter(BTConstant::ArticleFlyToOther, true);
    miracle->AddFly(_normalArticle->TableData().ArticleID, _normalArticle->TransformPos());
    return true;
  }
  return false;
}

}  // namespace fern
