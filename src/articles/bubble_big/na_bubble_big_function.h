#pragma once

#include <string>
#include <vector>

#include "ai/functions/ai_function.h"
#include "config/table_row.h"
#include "core/bi_parameters.h"
#include "merge/normal_article_table_data.h"

namespace fern {

class NormalArticle;

// An article that arrives wrapped in a big bubble, with a life of its own: the player unlocks it in time, for a price
// or advert by advert, and the tree then opens it into an ordinary article with a drop of its row.
class NABubbleBigFunction : public IAIFunction,
                            public IAIFunctionUpdate,
                            public IAccelerateElapseTime,
                            public IUIDebugInfo {
 public:
  void Init(ISprite& sprite) override;
  void OnUpdate(float dt) override;
  bool AccelerateElapseTime(bool isBegin, int elapseTime, int step) override;

  // Whole seconds of life left, never below 0.
  int RemainingTime() const;
  // Asks the player to pay.
  void UnLock();
  void UnLockCallBack(bool done);
  void PauseCountdown(bool paused) { pauseCountdown = paused; }
  void Open();
  void UnLockDrop();
  std::vector<std::string> GetDebugInfo() const;

 private:
  void OnFrame(float dt);
  // Counts one watched advert; true once none is left, and always for a price.
  bool PlayAds();
  void ResetBigBubble() const;
  void SetBubbleBigImage(bool add) const;
  void UnLockEffect() const;
  // An effect or a picture made for the article's footprint: E with a 2 x 1 article is E2x1_01, a picture B2x1.
  std::string SpecialName(const std::string& effect) const;
  std::string ImageName() const;
  void CreateAdsBigBubble();
  void ClickUnLock();
  void UnLockAdsBigBubble();
  void UnLockCallBackBI();
  void LevelID(int levelId) { this->levelId = levelId; }
  BIParameters AdParameters();
  std::string Position() const;
  TableRow Row() const;
  void PlaySound(std::string_view column) const;

  NormalArticle* normalArticle = nullptr;
  NormalArticleTableData::CostType unLockTypeCfg = NormalArticleTableData::CostType::None;
  int unLockPriceCfg = -1;  // for adverts, those still to watch
  int unlockTimeCfg = -1;
  float lastNotifyTime = 0;
  std::string tableName = "table_bubble_big";
  int levelId = 0;
  bool pauseCountdown = false;
};

}  // namespace fern
