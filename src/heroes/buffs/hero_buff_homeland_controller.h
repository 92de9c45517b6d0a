#pragma once

#include <string>

#include "base/object.h"
#include "core/bus/subscriptions.h"

namespace fern {

// Holds the buffs that heroes lend a mode while it is open: it turns their announcements into active buffs.
class IHeroBuffController {
 public:
  virtual ~IHeroBuffController() = default;
  virtual void AddBuff(int tableId) = 0;
  virtual void DelBuff(int tableId) = 0;
  // Stops listening; the buffs stay until the map goes.
  virtual void Release() = 0;
};

class HeroBuffController : public Object, public IHeroBuffController {
 public:
  HeroBuffController();
  void AddBuff(int tableId) override;
  void DelBuff(int tableId) override;
  void Release() override;
  static int GetBuffType(std::string_view buffId);

 protected:
  virtual bool ValidBuff(const std::string& buffId) const;

 private:
  void BuffEvent(int tableId, bool isAdd);

  Subscriptions subscriptions;
};

// The levels and the time-limited level.
class HeroBuffLevelController : public HeroBuffController {};

// The home maps, where activity-score buffs never come on.
class HeroBuffHomelandController : public HeroBuffController {
 protected:
  bool ValidBuff(const std::string& buffId) const override;
};

class HeroBuffActivityController : public HeroBuffController {};

}  // namespace fern
