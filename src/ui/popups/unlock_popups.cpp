/*
 * Turns unlock requests for chests, big bubbles and balloons into popup requests. Each listener
 * packs its arguments into an Offer. Chests go through AskToBuy whatever the cost type; bubbles
 * and balloons do so unless the cost is PlayAds, which takes a model from AdvertRequest instead.
 * The requester's callback travels in the model, and no state is kept between requests.
 */
#include "ui/popups/unlock_popups.h"

#include "ads_analytics/obtain_path.h"
#include "articles/messages.h"
#include "articles/views/ui_time_limit_pop_up_model.h"
#include "articles/views/ui_unlock_treasure_box_pop_up_model.h"
#include "base/enums.h"
#include "base/parse.h"
#include "config/table_datas.h"
#include "core/game_server.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "sprites/sprite_proxy.h"
#include "ui/messages.h"
#include "ui/popups/ui_common_pop_up_model.h"

namespace fern {
namespace {

using CostType = NormalArticleTableData::CostType;
using SubType = UICommonPopUpModel::SubType;

// What a locked article asks, and whom to tell whether it was paid.
struct Offer {
  int spriteID;
  int articleID;
  CostType costType;
  int costValue;
  // A reference, so an Offer must not be kept after the listener that built it returns.
  const Action<bool>& callback;
};

// Fits any model type that has these fields. It also sends the request, so fields particular to
// one model must be set before the call.
template <class Model>
void AskToBuy(const Ptr<Model>& model, const Offer& offer, BI::ObtainPath path) {
  model->CoinObtainPath = path;
  model->ID = offer.articleID;
  model->spriteID = offer.spriteID;
  model->costType = ToNumber(offer.costType);
  model->costValue = offer.costValue;
  model->AddButtonCB(PopUpButtonType::BUY, offer.callback);
  Notify(MSG_UI_OPEN_POPUPPANEL, model);
}

// Fills only what bubbles and balloons share; the caller completes the model and sends it.
Ptr<UITimeLimitPopUpModel> AdvertRequest(const Offer& offer, const Action<bool>& pauseCountdownCB) {
  const auto model = Make<UITimeLimitPopUpModel>();
  model->spriteID = offer.spriteID;
  model->tableID = offer.articleID;
  model->playAdCallback = offer.callback;
  model->pauseCountdownCB = pauseCountdownCB;
  return model;
}

void UnLockBoxFunc(int spriteID, int articleID, CostType costType, int costValue, const Action<bool>& callback) {
  AskToBuy(Make<UIUnlockTreasureBoxPopUpModel>(), {spriteID, articleID, costType, costValue, callback},
           BI::ObtainPath::付费宝箱解锁);
}

void UnLockBubbleFunc(int spriteID, int articleID, CostType costType, int costValue, int countdown, int totleTime,
                      const Action<bool>& callback, const Action<bool>& pauseCountdownCB) {
  const Offer offer = {spriteID, articleID, costType, costValue, callback};
  // A purchase has no running time to show, so countdown, totleTime and pauseCountdownCB are used
  // only on the advert path below.
  if (costType != CostType::PlayAds) {
    return AskToBuy(Make<UICommonPopUpModel>(SubType::UNLOCK_BUBLE), offer, BI::ObtainPath::付费大泡泡);
  }
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  if (!sprites) return;
  // The bubble's table row is found through the article itself. If spriteID does not lead to a
  // NormalArticle, no popup is requested and the callback is not run.
  const auto article = sprites->GetSprite(spriteID).As<NormalArticle>();
  if (!article) return;

  const auto model = AdvertRequest(offer, pauseCountdownCB);
  const int bubbleId = article->ArticleData().bubbleBigId;
  model->totleTimes = TryParseInt(TableDatas::GetData("table_bubble_big", bubbleId, "UnLockPrice")).value_or(0);
  // The cost is what remains of the table's total: with a total of 3 and a costValue of 1,
  // currentTimes is 2. A table value that is not a number counts as a total of 0.
  model->currentTimes = model->totleTimes - costValue;
  model->countdown = countdown;
  model->totleTime = totleTime;
  Notify(MSG_UI_OPEN_POPUPPANEL, model);
}

void UnlockBalloonFunc(int spriteID, int articleID, CostType costType, int costValue, float discount,
                       const Action<bool>& callback, const Action<bool>& pauseCountdownCB) {
  const Offer offer = {spriteID, articleID, costType, costValue, callback};
  if (costType == CostType::PlayAds) {
    const auto model = AdvertRequest(offer, pauseCountdownCB);
    // The balloon message carries no countdown, unlike the bubble's, so the time part is switched
    // off.
    model->ShowTimePart = false;
    return Notify(MSG_UI_OPEN_POPUPPANEL, model);
  }
  const auto model = Make<UICommonPopUpModel>(SubType::UNLOCK_BALLOON);
  // Set before AskToBuy, which sends the model.
  model->discount = discount;
  AskToBuy(model, offer, BI::ObtainPath::付费大泡泡);
}

}  // namespace

void ListenForUnlockRequests() {
  AddEventListener(MSG_TREASURE_UNLOCK, &UnLockBoxFunc);
  AddEventListener(MSG_BUBBLE_BIG_UNLOCK, &UnLockBubbleFunc);
  AddEventListener(MSG_BALLOON_UNLOCK, &UnlockBalloonFunc);
}

}  // namespace fern
