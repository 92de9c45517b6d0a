#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include "base/delegate.h"
#include "base/geometry.h"
#include "base/object.h"
#include "config/article_cost_type.h"
#include "core/bus/subscriptions.h"
#include "hud/core/hud_model.h"
#include "hud/messages.h"

namespace fern {

class CellProxy;
class HUDBase;
class HUDManager;
struct CloudShowTableData;
enum class ReapStatus;

// Turns each heads-up message of the bus into a model, and hands it to the manager's dispatcher.
class HUDHandlers : public Object {
 public:
  explicit HUDHandlers(HUDManager& manager);

 private:
  // Sprite life.
  void SpriteDeadFunc(int spriteID);
  void OnAllHideOnSprite(int spriteID);
  void OnAllShowOnSprite(int spriteID);
  void OnAllHide();
  void OnAllShow();
  // Puts the showing widgets of every sprite on the map out of sight, or back.
  void ShowWidgetsOfEverySprite(bool show);

  // Creature work and the preview under a dragged creature.
  void RefreshAIHUDFunc(int passiveID, int64_t passiveFunctionType, int activeID, int64_t activeFunctionType,
                        const ProgressArgs& progressArgs, const Action<std::string>& callback);
  bool ShowsWork(const HUDBase& widget, int followed, const Ptr<BaseSprite>& sprite, const ProgressArgs& progressArgs,
                 const Action<std::string>& callback, int64_t activeFunctionType);
  static void FillWork(HUDModel& model, const Ptr<BaseSprite>& sprite, const ProgressArgs& progressArgs,
                       const Action<std::string>& callback, int64_t activeFunctionType);
  void HideAIHUDFunc(int passiveSpriteID, int64_t passiveFunctionType, int activeID, int64_t activeFunctionType);
  void OperatorPreviewFunc(int behindSpriteId, int64_t type);
  void ReleaseChooseSprite();

  // Offers, guidance and speech over a sprite.
  void EnableUpGradeFunc(int spriteID, ArticleCostType costType, int costValue, Action<std::string> callback);
  void EnableClickFunc(int spriteID, bool show, float hideCountdown, float hoverTime, float loopTimeSpace,
                       std::string iconName);
  void PureTextFunc(int spriteID, bool show, std::string tipKey, float hoverTime);

  // Gauges and marks that follow a sprite.
  void GoldRedundancyFunc(int spriteID, int count);
  void ReloadFunc(int spriteID, ProgressArgs args);
  void TimeDropFunc(int spriteID, ProgressArgs args);
  void ThunderCountdownFunc(int spriteID, float remaindTime, float totleTime);
  void CountDown2Func(int spriteId, ProgressArgs progress, std::string name);
  void StarLevel(int spriteID, int t1, float t2, int index, float scale);
  void ClickDropPupopConfirm(int spriteID, int64_t itemType, int count);
  void HintArrowFunc(int spriteID, bool show, std::string iconName);
  void SpineActFunc(int spriteID, bool isShow, std::string image, std::string actName);
  void HudWithSpriteId(HUDType hudType, int spriteId, bool isShow, Action<> callBack);

  // Map cells and fixed positions.
  void ClickMapFunc(Cell coord, const CellProxy* cellModel);
  void TreatFunc(Cell coord, int cureValue);
  void PolluteFunc(Cell coord, float progress);
  void PolluteBreakFunc(Cell coord);
  void TextSign(std::string key, Vec3 pos);
  void CloudShow(bool show, CloudShowTableData tableData);
  // Locked plots have widgets of their own, which the map's plot logic keeps.
  void UnlockPlotFunc(std::vector<int> unlockGroupDatas);
  void BubbleBigInfoFunc(int spriteID, int articleID, ArticleCostType costType, int costValue, int countdown,
                         int totleTime);
  void IconMark_Renovation(bool show, int spriteId, int iconID, RenovationMarkType iconMarkType, Action<> clickCB);

  // The new homeland's building sites, trees, fields and miracle articles.
  void BuildingPanel_Heroic(int spriteId, bool isShow, float buildingTime, float origionLeftTime, int64_t costType,
                            int costValue, Action<> StartBuildFunc, Action<> StartBuildWithRedWorkerFunc);
  void BuildingMark_Heroic(int spriteId, bool isShow);
  void BuildingCD_Heroic(int spriteId, bool isShow, bool isFast, float buildingLeftTime, float freeTime,
                         Action<> compelteRightNow);
  void BuildingTipsMark_Heroic(int spriteId, bool isShow, Action<> openTipsPanel);
  void RedWorker_Click_Heroic(int spriteId, float totleTime, float workTime);
  void RedWorker_StatusChanged_Heroic(int spriteId, float totleTime, float workTime);
  void FellPreview_Heroic(bool show, int spriteId, int leftFellTimes, int totleFellTimes);
  void FellPanel_Heroic(bool show, int spriteId, int leftFellTimes, int totleFellTimes,
                        std::pair<int64_t, int> physicalTypeValue, int articleId, bool showLeftTime,
                        float leftTimeOfFell, Action<> startFellCB);
  void FellCD_Heroic(bool show, int spriteId, bool showLeftTime, float freeTime, float leftTimeOfFell,
                     Action<> completeRightNowCB);
  void FellDone_Heroic(int spriteId, int iconArticleId, Action<> harvestProductsCB);
  void FellProductsCollectDone(int spriteId);
  void CropsAppearFunc(int spriteId, bool produceDone, int articleId, Action<> clickCallback);
  void CropsProducdDone(int spriteId, int articleId, Action<> clickCallback);
  void ClickCrops(int spriteId, int currentHarvestTimes, int totleHarvestTimes, float producingLeftTime,
                  float producingTotleTime, int articleId, Action<> completeRightNow);
  void CropsCollectDone(int spriteId);
  void MiracleProductDone_Heroic(int spriteId, float iconArticleId, Action<> getCB);
  void MiracleProductDone_EnterScene_Heroic(int spriteId, ReapStatus reapStatus, float iconArticleId, Action<> getCB);
  void MiracleCollectDone(int spriteId);
  void ClickMiracleArticle_Heroic(int spriteId, float physicalValue, int a, int b, Action<> startProductCB);

  // Marks to tap over an article.
  void OrderForm_Heroic(bool show, int spriteId, int formState, int icon_ArticleID, Action<> clickCB);
  void ArticleReplace(int spriteId, int targetId, Action<> clickCallback);
  void DropInfo(int spriteId, int64_t itemType, int tableId, int bgType, Action<> clickCallBack);
  void PestBackPack(int spriteId, Action<> clickCallBack);
  void FeedHud(int spriteId, std::string name, Action<> clickCallBack);
  void OnReceiveMultiIconMark(int tableID, MultiIconMark_Type type, std::vector<std::pair<int, int>> itemList,
                              Action<int> clickCallback);
  void OnReceive_OrderArticle_Tips_Msg(int spriteID, bool show);
  void SuperMine_CD(int spriteID, float timer);
  void SubscribeProduction();
  // Runs the action, then closes the sprite's widget of that kind.
  Action<> ClickAndClose(int spriteId, HUDType type, const Action<>& action);
  // A widget over a sprite, which may have gone: then the request does nothing.
  Ptr<HUDModel> AnyModel(int spriteID, HUDType type);
  // The plain mark over a sprite with an article's icon, which a tap takes away after running the action.
  void ShowCommonMark(int spriteId, int iconArticleId, const Action<>& onTap,
                      std::optional<int> background = std::nullopt);
  void HideIconMark(int spriteId);
  void ShowRedWorker(int spriteId, float totleTime, float workTime, bool clicked);
  // The model of a steady widget of that kind over the sprite, or null.
  HUDModel* SteadyModel(int spriteID, HUDType type);
  void ProveSteady(int spriteID, HUDType type);

  // Floating labels.
  void PopulationAddFunc(int num, Vec3 pos);
  void ScoreAddFunc(int num, int articleID, Cell coord, uint8_t changedWay);
  void ActivityScoreAddFunc(int activityID, int num, Cell coord, Vec3 screenPosition);
  void OtherValueAddFunc(int64_t type, int num, int articleID, Cell coord);
  void ReduceBuilding_FellingTime(int num, int spriteId);
  // The label's model and view: an idle one from the pool, or a new model and no view.
  std::pair<Ptr<HUDModel>, Ptr<HUDBase>> TakeLabel(HUDType type);

  // A gauge's model for a live sprite, or empty when the sprite is gone.
  Ptr<HUDModel> SpriteModel(int spriteID, HUDType type);
  // True for a hide of a widget that the sprite does not have. Such a hide has nothing to do, and a model made for it
  // would only wait for the frame's end to be freed: a long time away, caught up in one frame, sends many.
  bool NothingToHide(bool show, int spriteID, HUDType type) const;
  // The sprite on the open map, or none.
  static Ptr<BaseSprite> FindSprite(int spriteID);

  HUDManager& manager;
  Subscriptions subscriptions;
  // A refill of a work widget's model, held against the model by a build with assertions.
  Ptr<HUDModel> workDraft = Make<HUDModel>();
};

}  // namespace fern
