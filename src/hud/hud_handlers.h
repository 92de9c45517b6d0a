#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>
#include "base/delegate.h"
#include "base/geometry.h"
#include "base/object.h"
#include "core/bus/subscriptions.h"
#include "hud/core/hud_model.h"
#include "hud/messages.h"

namespace fern {

class HUDBase;
class HUDManager;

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

  // Creature work and the preview under a dragged creature.
  void RefreshAIHUDFunc(int passiveID, int64_t passiveFunctionType, int activeID, int64_t activeFunctionType,
                        ProgressArgs progressArgs, Action<std::string> callback);
  void HideAIHUDFunc(int passiveSpriteID, int64_t passiveFunctionType, int activeID, int64_t activeFunctionType);
  void OperatorPreviewFunc(int behindSpriteId, int64_t type);
  void ReleaseChooseSprite();

  // Offers, guidance and speech over a sprite.
  void EnableUpGradeFunc(int spriteID, NormalArticleTableData::CostType costType, int costValue,
                         Action<std::string> callback);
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
  void TreatFunc(Cell coord, int cureValue);
  void PolluteFunc(Cell coord, float progress);
  void PolluteBreakFunc(Cell coord);
  void TextSign(std::string key, Vec3 pos);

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

  HUDManager& manager;
  Subscriptions subscriptions;
};

}  // namespace fern
