#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "base/delegate.h"
#include "base/geometry.h"
#include "base/object.h"

namespace fern {

class EffectEntity;
class TreasureProxy;

// A piece of a cure. The level is the row of the healing table that cut it, which also gives its look.
struct SplitCure {
  int level = 0;
  int value = 0;
};

// Finds the polluted cells round an origin, nearest first, and never one twice in a batch.
struct Treatment2 {
  // Appends the cell it finds.
  bool SearchNextInfected(const TreasureProxy& mediator, Cell origin);
  bool IsInfected(const TreasureProxy& mediator, Cell cell) const;

  std::vector<Cell> resultCoordinates;
};

// One polluted cell of a batch, and the pieces dealt to it.
struct TreatNode {
  TreatNode(Cell from, Cell to, int need, int infected)
      : needCure(need), infectedCure(infected), fromCoord(from), toCoord(to) {}

  bool IsCured() const { return totalCure >= needCure; }
  int UsedCure() const { return std::min(needCure, totalCure); }
  bool HasNextBatch() const { return needCure < totalCure; }
  int NextBatchValue() const { return std::max(totalCure - needCure, 0); }

  // Lowers the cell's pollution at once; a cell that needs no more is being cured.
  void AddCure(const SplitCure& cure, const TreasureProxy& mediator);
  // Cells that need little are likelier; a cured one is never drawn.
  int CalcWeight() const;

  int totalCure = 0;  // dealt so far
  int needCure;       // when the node was made
  int infectedCure;
  Cell fromCoord;
  Cell toCoord;
  int weight = 0;
  Vec2 scope{0};  // its slice of the last draw
  std::vector<SplitCure> splitCures;
};

// A piece in flight, on a curve that bends to a random side.
class TreatSprite : public Object {
 public:
  static constexpr float SPEED = 2;  // world units a second

  // Starts the flight; gives its duration.
  float Init(const std::string& flightEffect, const std::string& landingEffect, Vec3 from, Vec3 to);
  // True once it has landed.
  bool Update(float delta);
  // Puts the flight away and shows the landing.
  void Destroy();
  void SetCallback(const Action<>& action) { callback = action; }

  float duration = 0;

 private:
  static Vec3 GetVerticalDir(Vec3 direction);

  Ptr<EffectEntity> entity;
  Vec3 start{0}, control1{0}, control2{0}, end{0};
  std::string effectName;
  float time = 0;
  Action<> callback;
};

// One wave of pieces from one origin. Its follow-up batches carry on from the cells that got more than they needed,
// and are shown once this one has landed.
class TreatBatch : public Object {
 public:
  static constexpr const char* __TREAT_SOUND__ = "sound_treatland";

  explicit TreatBatch(const Ptr<TreasureProxy>& occupancy) : mediator(occupancy) {}

  bool SearchNode(Treatment2& treatment, Cell origin);
  // Deals the piece to one of the cells that still need cure, looking for more of them first unless there are none.
  bool ReceiveCure(const SplitCure& cure, Treatment2& treatment, Cell origin, bool noMore);
  void AddSubBatch(const Ptr<TreatBatch>& batch) {
    if (batch) subBatchs.push_back(batch);
  }
  void SetupToRender();
  // True once every flight has landed.
  bool Update(float duration);
  void Release();

  int NodeCount() const { return static_cast<int>(nodes.size()); }

  std::vector<TreatNode> nodes;  // in the order the cells were found
  std::vector<Ptr<TreatBatch>> subBatchs;

 private:
  Ptr<TreasureProxy> mediator;
  float maxTime = 0;
  float lifeTime = 0;
  std::vector<Ptr<TreatSprite>> sprites;  // landed ones are emptied, and dropped at the next update
};

}  // namespace fern
