#pragma once

#include <memory>
#include <string>

#include "core/bus/subscriptions.h"
#include "outpost/outpost_tables.h"
#include "ui/core/ui_element.h"
#include "ui/overlays/ui_effect_fly.h"

namespace fern {

class OutpostChapterData;
class WorldMapStarManager;

// What the two prize panels of an outpost share, the one on the world map and the one on the level selection: the
// outpost's stars against its prize tier, counted up as new stars fly into the treasure, and the three prize slots'
// cool-down, which an advert can shorten. Its parts are reached from the panel's root.
class OutpostPrizeCounter : public UIElement {
 public:
  explicit OutpostPrizeCounter(const Ref<Node>& panel);
  ~OutpostPrizeCounter() override;

  Ptr<OutpostChapterData> chapterData() const;

  // Every slot whose time is up is ready again.
  void SetReward() const;
  // The tier of the stars already credited; the slots take its drops and the treasure its picture.
  const OutPostPrizeTableData* RefreshReward() const;
  void UpStarNumShow(int target, float current);
  void UpDateStarNumUp(float deltaTime);
  void UpdateRewardCountDown();
  void OnStarArrived();
  void TreasureDoScale() const;

  // The advert that shortens the cool-down.
  void InitiateShowAdBtn(int adId) const;
  void ShowAdBtn(int adId) const;
  void ShowAdBtn() const;
  void OnBtnClickPlayAd() const;

  void AddListener();
  void RemoveListener() { adListening.Clear(); }

  float temporaryNum = 0;
  int MaxStarNum = 0;
  int currentTargetNum = 0;
  int m_currentStarNums = 0;
  bool IsStartUp = false;
  bool IsFirstStarArrived = false;
  int m_index = -1;
  int m_outPostId = 0;
  std::unique_ptr<WorldMapStarManager> starFly;
  UIEffectFly effectFly;

  // The parts, by path from the panel's root.
  struct Parts {
    std::string starText;
    std::string starSlider;
    std::string treasure;
    std::string starArrived;
    std::string tierReached;
    std::string received;
    std::string advert;
  };
  virtual void SetCountDown() = 0;
  void PlayParticles(const std::string& path) const;

 protected:
  virtual const Parts& PartsOf() const = 0;
  // The first star of an opening has arrived.
  virtual void OnFirstStar() {}
  // Shows the countdown of slot m_index: `seconds` left of `length`.
  virtual void ShowCountDown(int seconds, int length) const = 0;
  virtual void AdBtnSetactive(int adId, bool shown) const;

  void ShowStars(int stars, int maximum, float value) const;
  // GetCurrOutpostAllLevelIds: the stars of every level of every plan of the outpost.
  void SumStars();
  void ResetCount();
  void ExpireSlot(int index);

 private:
  Subscriptions adListening;
};

// The prizes of an outpost on its level selection: the stars against the tier, and the three prizes received with
// one tap, then cooling down together.
class OutpostRewardContent : public OutpostPrizeCounter {
 public:
  explicit OutpostRewardContent(const Ref<Node>& root);

  void Init(Vec3 worldMapButton);
  void SetOutpostId(int outpostId) { m_outPostId = outpostId; }
  void SetStartPos(const Ref<Node>& start) { startPos = start; }
  void GetOutpostStarNums();
  void SetCountDown() override;
  void Update(float deltaTime);
  void RefreshLocalization() const;
  void Release();
  void SetDefault();

  void OnBtnClickReceivedReward();

 protected:
  const Parts& PartsOf() const override;
  void ShowCountDown(int seconds, int length) const override;

 private:
  Ref<Node> startPos;
};

}  // namespace fern
