#pragma once

#include <limits>
#include <vector>

#include "base/object.h"
#include "config/table_row.h"

namespace fern {

class ICreatureVitality {
 public:
  virtual ~ICreatureVitality() = default;

  // The homeland's population is the player's dragon power; any other map's is that of its creatures.
  virtual void SetIsHomeland(bool value) = 0;
  // The row for the open map's population, which is measured every 15 seconds at most, and the row for any other. Where
  // no band holds it, the row is absent.
  virtual TableRow GetVitality() = 0;
  virtual TableRow GetVitality(int forPopulation) const = 0;
};

// Chooses the row of waiting times and odds that fits a population: the more creatures, the lazier each.
class CreatureVitality : public Object, public ICreatureVitality {
 public:
  void CacheConfig();

  void SetIsHomeland(bool value) override;
  TableRow GetVitality() override;
  TableRow GetVitality(int forPopulation) const override;

 private:
  // A band of populations, both ends included.
  struct VitalityItem {
    int MinVitality = 0;
    int MaxVitality = 0;
    TableRow row;
  };

  int GetPower() const;

  std::vector<VitalityItem> vitalities;
  int population = 0;
  bool isHomeLand = true;
  float checkTime = std::numeric_limits<float>::lowest();
};

}  // namespace fern
