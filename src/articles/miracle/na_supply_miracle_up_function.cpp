/*
 * Works out which miracle a supply article feeds and sends the article there on a tap. The base
 * class gets the messages, the tree parameter and the target id; CheckMiracle adds the test of
 * each candidate and starts the flight.
 */
#include "articles/miracle/na_supply_miracle_up_function.h"

#include "ai/tree/bt_constant.h"
#include "articles/messages.h"
#include "articles/miracle/na_miracle_function.h"
#include "config/table_datas.h"
#include "core/game_constants.h"
#include "merge/normal_article.h"

namespace fern {

using namespace GameConstants;

NASupplyMiracleUpFunction::NASupplyMiracleUpFunction()
    : NAFlyInPieceFunction(MSG_MIRACLE_OR_SUPPLY_MIRACLE_UP_ARTICLE_ADD,
                           MSG_MIRACLE_OR_SUPPLY_MIRACLE_UP_ARTICLE_REMOVE) {}

void NASupplyMiracleUpFunction::Init(ISprite& sprite) {
  const NormalArticle& article = Require(dynamic_cast<NormalArticle*>(&sprite));
  const int next = article.TableData().ArticleID + 1;
  // Article 41 feeds 42, provided the table has a row 42.
  _supplyMiracleId = TableDatas::HasId("table_article", std::to_string(next)) ? next : -1;
  Setup(sprite, BTConstant::SupplyMiracleUp, _supplyMiracleId);
}

bool NASupplyMiracleUpFunction::CheckMiracle() {
  return FlyInto(_supplyMiracleId, [this](NormalArticle& article) {
    const auto miracle = article.GetFunction<NAMiracleFunction>(ARTICLE_FUNCTION_MIRACLE);
    // A miracle that could eat this article but not now is turned down as well.
    if (!miracle || miracle->CheckEatResult(_normalArticle->SpriteID()) != EatResult::HasEaten) return false;
    miracle->AddFly(_normalArticle->TableData().ArticleID, _normalArticle->TransformPos());
    return true;
  });
}

}  // namespace fern
