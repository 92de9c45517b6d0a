#pragma once

#include <string>

#include "ai/functions/ai_function.h"

namespace fern {

class CharacterSprite;
class HeroInfoData;
class NormalArticle;

// What the two jobs of an altar share: the altar, its hero partner, and reports at most once a second.
class AltarFunctionBase : public IAIFunction,
                          public IAIFunctionBind,
                          public IAIFunctionUpdate,
                          public IAccelerateElapseTime {
 public:
  void OnReleaseLevel() override {}
  void BindCA(int /*id*/, DecisionReason /*reason*/) override {}
  void ReadyCA(int id) override;
  void UnBindCA(int /*id*/) override {}
  bool IsBinderNotLimit(bool /*justIncludeDoing*/) override { return true; }
  void OnUpdate(float dt) override { _deltaTime = dt; }
  void AddAccelerateItem(IAccelerateElapseTime& /*item*/) override {}
  void ClearAccelerate() override {}

  // Lets every partner of this job go.
  void Interrupt() override;
  void OnDead() override { Interrupt(); }
  void GetHeroInfoData(const Ptr<HeroInfoData>& data) { _heroInfoData = data; }

 protected:
  explicit AltarFunctionBase(int64_t functionBit) : bit(functionBit) {}
  void InitBase(ISprite& sprite);
  // Whether an unforced report must wait, the second not being up yet; otherwise marks the report as sent.
  bool TooSoon(bool force);
  // The price of finishing at once, by the row's seconds per unit of price.
  static int Price(float secondsLeft, int secondsPerPrice);
  void BI() const;

  NormalArticle* _normalArticle = nullptr;
  int _targetId = 0;
  int _releasePrice = 0;
  float _deltaTime = 0;
  double _lastNotifyTime = 0;
  static constexpr double _intervalNotifyTime = 1.0;
  Ptr<HeroInfoData> _heroInfoData;

 private:
  int64_t bit;
};

// Brings the altar's hero onto a new altar, and counts down the hero's rest after its stamina has run out. The player
// may pay to end the rest.
class AltarResetFunction final : public AltarFunctionBase {
 public:
  AltarResetFunction() : AltarFunctionBase(0x400000) {}
  void Init(ISprite& sprite) override;
  bool AccelerateElapseTime(bool isBegin, int elapseTime, int step) override;

  // One tick of the rest, run by the hero's leaf.
  void ResetHero();
  void NotifyProgress(bool force);
  void CompleteRightNow(std::string para);
  float RemainingTime() const;
  // The first character on the map of that creature, or null.
  static Ptr<CharacterSprite> GetHero(int tableId);

 private:
  void CheckUnLimitSp();
  void SubTime(float delta);
  void ReleaseHero();
  void DropHero();
  void SetHeroData();

  Ptr<CharacterSprite> _characterSprite;
};

// After the hero has levelled up, counts down until the altar turns into the next altar of its chain. Adverts take
// time off; the player may pay to finish at once.
class AltarUpgradeFunction final : public AltarFunctionBase {
 public:
  AltarUpgradeFunction() : AltarFunctionBase(0x800000) {}
  void Init(ISprite& sprite) override;
  bool AccelerateElapseTime(bool isBegin, int elapseTime, int step) override;

  FunctionResultType UpgradeProgress();
  FunctionResultType NotifyProgress(bool force);
  void CompleteRightNow(std::string para);
  float RemainingTime() const;
  // An advert has been watched to the end, or not.
  void OnAdvert(int adId, bool watched);

 private:
  void Upgrade();
};

}  // namespace fern
