#pragma once

#include "hud/handlers/hud_handlers.h"
#include "hud/messages.h"

namespace fern {

// Answers the messages about a sprite's life, its work, its gauges and what it has to say.
class HUDSpriteHandlers : public HUDHandlers {
 public:
  explicit HUDSpriteHandlers(HUDManager& owner);

 private:
  // All of a sprite's widgets.
  void SpriteDeadFunc(int spriteID);
  void OnRenovationSpriteDisplay(int spriteID, bool show);
  void OnAllHideOnSprite(int spriteID);
  void OnAllShowOnSprite(int spriteID);
  void OnAllHide();
  void OnAllShow();

  // A creature (active) at work on an article (passive).
  void RefreshAIHUDFunc(int passiveID, int64_t passiveFunctionType, int activeID, int64_t activeFunctionType, const ProgressArgs& progressArgs, const Action<std::string>& callback);
  void HideAIHUDFunc(int passiveSpriteID, int64_t passiveFunctionType, int activeID, int64_t activeFunctionType);

  // What a dragged creature would do with the article beneath it.
  void OperatorPreviewFunc(int behindSpriteId, int64_t type);
  void ReleaseChooseSprite();

  // Offers, guidance and speech.
  void EnableUpGradeFunc(int spriteID, NormalArticleTableData::CostType costType, int costValue, const Action<std::string>& callback);
  void EnableClickFunc(int spriteID, bool show, float hideCountdown, float hoverTime, float loopTimeSpace, const std::string& iconName);
  void HintArrowFunc(int spriteID, bool show, const std::string& iconName);
  void SpineActFunc(int spriteID, bool isShow, const std::string& image, const std::string& actName);
  void ClickDropPupopConfirm(int spriteID, int64_t itemType, int count);
  void HudWithSpriteId(HUDType hudType, int spriteId, bool isShow, const Action<>& callBack);
  void PureTextFunc(int spriteID, bool show, const std::string& tipKey, float hoverTime);
  void IconMark_Renovation(bool show, int spriteId, int iconID, RenovationMarkType iconMarkType, const Action<>& clickCB);

  // Gauges.
  void GoldRedundancyFunc(int spriteID, int count);
  void ReloadFunc(int spriteID, const ProgressArgs& args);
  void TimeDropFunc(int spriteID, const ProgressArgs& args);
  void ThunderCountdownFunc(int spriteID, float remaindTime, float totleTime);
  void CountDown2Func(int spriteId, const ProgressArgs& progress, const std::string& name);
  void StarLevel(int spriteID, int stars, float fill, int index, float scale);
  void BubbleBigInfoFunc(int spriteID, int articleID, NormalArticleTableData::CostType costType, int costValue, int countdown, int totleTime);

  int previewedSpriteID = -1;
};

}  // namespace fern
