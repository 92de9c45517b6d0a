/*
 * Handlers for production widgets over sprites, kept private because the rest of the game reaches
 * them by message and not by call. A handler is given the id of what the widget belongs to and the
 * values to show, and where the player can act it also takes the action to run, so what a tap does
 * is decided by whoever sends the message. The two helpers at the end serve the marks that are
 * tapped.
 */
#pragma once

#include "hud/handlers/hud_handlers.h"
#include "hud/messages.h"

namespace fern {

// Declared without its values, which is enough to pass it by value below and spares this header an
// include. A scoped enum declared this way has int beneath it, so its definition must keep int as
// well.
enum class ReapStatus;

// Answers the messages of building, felling, crops, harvests and orders, and puts up the marks that are there to be tapped.
class HUDProductionHandlers : public HUDHandlers {
 public:
  explicit HUDProductionHandlers(HUDManager& owner);

 private:
  // Building.
  void BuildingPanel_Heroic(int spriteId, bool isShow, float buildingTime, float origionLeftTime, int64_t costType, int costValue, const Action<>& startBuild, const Action<>& startBuildWithRedWorker);
  void BuildingMark_Heroic(int spriteId, bool isShow);
  void BuildingCD_Heroic(int spriteId, bool isShow, bool isFast, float buildingLeftTime, float freeTime, const Action<>& completeRightNow);
  void BuildingTipsMark_Heroic(int spriteId, bool isShow, const Action<>& openTipsPanel);
  void RedWorker_Click_Heroic(int spriteId, float totleTime, float workTime);
  void RedWorker_StatusChanged_Heroic(int spriteId, float totleTime, float workTime);
  // Takes the same three values as the two handlers above, with clicked as the one thing they do
  // not pass.
  void ShowRedWorker(int spriteId, float totleTime, float workTime, bool clicked);

  // Felling.
  void FellPreview_Heroic(bool show, int spriteId, int leftFellTimes, int totleFellTimes);
  // The show flag comes before the sprite id here, the reverse of BuildingMark_Heroic. A bool and
  // an int convert to each other silently, so a swapped pair would still compile.
  void FellPanel_Heroic(bool show, int spriteId, int leftFellTimes, int totleFellTimes, std::pair<int64_t, int> physicalTypeValue, int articleId, bool showLeftTime, float leftTimeOfFell, const Action<>& startFellCB);
  void FellCD_Heroic(bool show, int spriteId, bool showLeftTime, float freeTime, float leftTimeOfFell, const Action<>& completeRightNowCB);

  // Crops and miracle harvests.
  void CropsAppearFunc(int spriteId, bool produceDone, int articleId, const Action<>& clickCallback);
  void CropsProducdDone(int spriteId, int articleId, const Action<>& clickCallback);
  void ClickCrops(int spriteId, int currentHarvestTimes, int totleHarvestTimes, float producingLeftTime, float producingTotleTime, int articleId, const Action<>& completeRightNow);
  void ClickMiracleArticle_Heroic(int spriteId, float physicalValue, int a, int b, const Action<>& startProductCB);
  void MiracleProductDone_Heroic(int spriteId, float iconArticleId, const Action<>& getCB);
  void MiracleProductDone_EnterScene_Heroic(int spriteId, ReapStatus reapStatus, float iconArticleId, const Action<>& getCB);

  // Marks.
  void ShowCommonMark(int spriteId, int articleId, const Action<>& click);
  void HideMark(int spriteId);
  void OrderForm_Heroic(bool show, int spriteId, int formState, int iconArticleID, const Action<>& clickCB);
  void DropInfo(int spriteId, int64_t itemType, int tableId, int bgType, const Action<>& clickCallBack);
  void PestBackPack(int spriteId, const Action<>& clickCallBack);
  void FeedHud(int spriteId, const std::string& name, const Action<>& clickCallBack);
  // Takes a table id where the other marks take a sprite id, and its callback receives an int.
  void OnReceiveMultiIconMark(int tableID, MultiIconMark_Type type, const std::vector<std::pair<int, int>>& itemList, const Action<int>& clickCallback);
  void OnReceive_OrderArticle_Tips_Msg(int spriteID, bool show);
  void SuperMine_CD(int spriteID, float timer);

  // A mark with an article's picture that goes when it is tapped.
  Ptr<HUDModel> CommonMark(int spriteId, int articleId, const Action<>& click);
  // Needs the type beside the sprite id because one sprite can carry widgets of several types.
  Action<> ClickAndClose(int spriteId, HUDType type, const Action<>& click);
};

}  // namespace fern
