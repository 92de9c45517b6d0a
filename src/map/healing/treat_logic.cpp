/*
 * Deals a cure to polluted cells in one go, then plays it back as flights. BuildBatch finds cells,
 * cuts the value into pieces and deals them out; a cell that got too much passes the excess to a
 * sub-batch built by recursion from that cell. Pollution amounts fall during the dealing, but
 * MSG_CELL_DO_CURE waits until a cured cell's longest flight has landed. Update moves the batches
 * in the air and launches a batch's sub-batches once it has finished. The batches share one search
 * and one list of pieces, which each build resets.
 */
#include "map/healing/treat_logic.h"

#include <algorithm>
#include <cmath>

#include "core/effects/effect_entity.h"
#include "core/effects/effect_manager.h"
#include "core/sound/sound_manager.h"
#include "core/util/shapes.h"
#include "hud/messages.h"
#include "level/messages.h"
#include "map/cell_proxy.h"
#include "map/global_grid.h"
#include "map/healing/treat_config.h"
#include "map/map_logic.h"
#include "map/messages.h"
#include "map/occupancy/treasure_proxy.h"
#include "map/search/rings.h"
#include "platform/app/clock.h"
#include "platform/app/log.h"
#include "platform/app/random.h"

namespace fern {
namespace {

using platform::Random;

constexpr uint8_t kScoredByCure = 2;

}  // namespace

// Treatment2: the search.

bool Treatment2::IsInfected(const TreasureProxy& mediator, Cell cell) const {
  return std::ranges::find(resultCoordinates, cell) == resultCoordinates.end() && mediator.isInfected(cell);
}

bool Treatment2::SearchNextInfected(const TreasureProxy& mediator, Cell origin) {
  // Each search starts again at the origin; cells found earlier in the batch are passed over by
  // IsInfected.
  for (const Cell cell : SquareRings(origin, mediator.GetMaxRingCount(origin))) {
    if (!IsInfected(mediator, cell)) continue;
    resultCoordinates.push_back(cell);
    return true;
  }
  return false;
}

// TreatNode: the cells.

void TreatNode::AddCure(const SplitCure& cure, const TreasureProxy& mediator) {
  splitCures.push_back(cure);
  totalCure += cure.value;
  CellProxy* cell = mediator.GetModel(toCoord);
  if (!cell) return;
  // The map's amount falls before anything flies, so later searches see what is really left. A
  // need of 5 dealt 3 and then 4 goes to 2, then to -2, which is set to 0; totalCure is 7, of
  // which 5 are used and 2 go to the next batch.
  cell->cure.SetData(cell->cure.Data() - cure.value);
  if (cell->cure.Data() > 0) return;
  cell->cure.SetData(0);
  if (cell->State() == CellState::Infected) cell->state.SetData(CellState::Curing);
}

int TreatNode::CalcWeight() const {
  if (IsCured()) return 0;
  const float need = static_cast<float>(needCure - totalCure);
  // With a draw of 10000, a cell that needs 1 weighs 5405 and one that needs 100 about 1901. The
  // random factor varies this by a tenth either way.
  return static_cast<int>(static_cast<float>(Random::Range(9000, 11000)) / (1 + 0.85f * std::pow(need, 0.35f)));
}

// TreatSprite: the flights.

float TreatSprite::Init(const std::string& flightEffect, const std::string& landingEffect, Vec3 from, Vec3 to) {
  effectName = landingEffect;
  entity = EffectManager::GetInstance().AddToWorld(flightEffect, from);
  start = from;
  end = to;
  const Vec3 dir = end - start;
  const Vec3 quarter = dir * 0.25f;
  const float length = std::sqrt(SqrLength(dir));
  // A path of 4 units takes 2 seconds at SPEED, spread to between 1.6 and 2.4 so that pieces for
  // the same cell do not land together.
  duration = length / SPEED * Random::Range(0.8f, 1.2f);
  const Vec3 n = Normalized(Vec3(dir.x, dir.y, 0));
  const float k1 = static_cast<float>(Random::Range(0, 3));
  const Vec3 p1 = GetVerticalDir(n);
  const float f1 = Random::Range(0.25f, 0.5f);
  // Control points move along the path by quarters and sideways by a quarter to half its length.
  // Their sides are drawn separately, so a flight may bow to one side or swing across.
  control1 = start + quarter * k1 + p1 * length * f1;
  const float k2 = static_cast<float>(Random::Range(3, 7));
  const Vec3 p2 = GetVerticalDir(n);
  const float f2 = Random::Range(0.25f, 0.5f);
  control2 = start + quarter * k2 + p2 * length * f2;
  return duration;
}

Vec3 TreatSprite::GetVerticalDir(Vec3 direction) {
  const float side = Random::Range(0, 2) == 1 ? 1.0f : -1.0f;
  // (y / x, -1) is at right angles to (x, y). A direction without x, the zero one included, would
  // divide by zero and takes a fixed vector instead.
  const Vec3 across = std::abs(direction.x) < 1e-6f ? Vec3(-1, 0, 0) : Vec3(direction.y / direction.x, -1, 0);
  return Normalized(across * side);
}

bool TreatSprite::Update(float delta) {
  time += delta;
  if (time > duration) {
    callback();
    return true;
  }
  // A flight to its own cell has no length; it lands at its first update.
  const float t = duration > 0 ? time / duration : 1;
  if (entity) entity->SetWorldPosition(Bezier::BezierPoint(start, control1, control2, end, t));
  return false;
}

void TreatSprite::Destroy() {
  EffectManager::GetInstance().RemoveFromWorld(entity);
  entity = nullptr;
  EffectManager::GetInstance().AddToWorld(effectName, end);
}

// A batch.

bool TreatBatch::SearchNode(Treatment2& treatment, Cell origin) {
  if (!treatment.SearchNextInfected(*mediator, origin)) return false;
  const Cell found = treatment.resultCoordinates.back();
  const CellProxy* cell = mediator->GetModel(found);
  // The need is fixed here at what the cell has left; pieces dealt later count against it in
  // totalCure.
  nodes.emplace_back(origin, found, cell->cure.Data(), cell->TotalCure());
  return true;
}

bool TreatBatch::ReceiveCure(const SplitCure& cure, Treatment2& treatment, Cell origin, bool noMore) {
  if (!noMore) {
    // Keeps three open cells to choose from while the search still finds some: if two of three are
    // cured, up to two more are looked for.
    int uncured = static_cast<int>(std::ranges::count_if(nodes, [](const TreatNode& node) { return !node.IsCured(); }));
    while (uncured <= 2 && SearchNode(treatment, origin)) ++uncured;
  }

  int sum = 0;
  for (TreatNode& node : nodes) {
    node.weight = node.CalcWeight();
    sum += node.weight;
  }
  float s = 0;
  // Lays the shares end to end from 0. Weights 6000, 0 and 2000 give the slices 0 to 0.75, an
  // empty one at 0.75, and 0.75 to 1, so a draw of 0.8 picks the third cell.
  for (TreatNode& node : nodes) {
    const float share = sum < 1 ? 0 : static_cast<float>(node.weight) / static_cast<float>(sum);
    node.scope = {s, s + share};
    s = node.scope.y;
  }
  // Drawn up to the sum actually reached, not to 1, so rounding cannot leave the draw beyond the
  // last slice.
  const float r = Random::Range(0.0f, s);
  for (TreatNode& node : nodes) {
    // A cured cell's empty slice can still be hit exactly on its edge, so it is skipped by name.
    // If all are cured, no cell takes the piece.
    if (node.IsCured() || r < node.scope.x || r > node.scope.y) continue;
    node.AddCure(cure, *mediator);
    return true;
  }
  return false;
}

void TreatBatch::SetupToRender() {
  const Action<> landed{this, [] { SoundManager::GetInstance().PlayOneshotSound(__TREAT_SOUND__); }};
  for (const TreatNode& node : nodes) {
    const Vec3 from = GlobalGrid::ConvertCellToWorld(node.fromCoord);
    const Vec3 to = GlobalGrid::ConvertCellToWorld(node.toCoord);
    Ptr<TreatSprite> longest;
    for (const SplitCure& piece : node.splitCures) {
      const TreatConfig::ShowInfo* look = TreatConfig::GetShowInfoByIndex(piece.level);
      const auto flight = Make<TreatSprite>();
      flight->Init(look ? look->ResName : "", look ? look->Arrive : "", from, to);
      maxTime = std::max(maxTime, flight->duration);
      // Only the last piece to arrive may announce the cell; the others just play the sound.
      if (!longest || flight->duration > longest->duration) longest = flight;
      flight->SetCallback(landed);
      sprites.push_back(flight);
    }
    if (!longest) continue;
    const Cell cell = node.toCoord;
    const int used = node.UsedCure();
    const bool cured = node.IsCured();
    longest->SetCallback({this, [cell, used, cured] {
                            SoundManager::GetInstance().PlayOneshotSound(__TREAT_SOUND__);
                            TreatLogic::NotifyTreatEvent(cell, used, cured);
                          }});
  }
}

bool TreatBatch::Update(float duration) {
  std::erase(sprites, nullptr);
  for (Ptr<TreatSprite>& flight : sprites) {
    if (!flight->Update(duration)) continue;
    flight->Destroy();
    flight = nullptr;
  }
  lifeTime += duration;
  // Flights that landed in this call are still in the list as nulls, so the batch ends at the
  // following update.
  return lifeTime >= maxTime && sprites.empty();
}

void TreatBatch::Release() {
  nodes.clear();
  subBatchs.clear();
  for (const Ptr<TreatSprite>& flight : sprites) {
    if (flight) flight->Destroy();
  }
  sprites.clear();
}

// TreatLogic: the logic.

TreatLogic::TreatLogic(const Ptr<TreasureProxy>& occupancy, const Ptr<MapLogic>& map)
    : treasureMediator(occupancy), mapLogic(map) {
  TreatConfig::Load();
}

void TreatLogic::Treat(int cureValue, Cell origin) {
  if (mapLogic->GetCellsInState(CellState::Infected).empty()) {
    EffectManager::GetInstance().AddToWorld("cure_dissipation", GlobalGrid::ConvertCellToWorld(origin));
  }
  int toScore = 0;
  SetupBatch(BuildBatch(cureValue, origin, toScore));
  if (toScore > 0) Notify(MSG_SCORE_ADDED, toScore, -1, origin, kScoredByCure);
}

Ptr<TreatBatch> TreatLogic::BuildBatch(int cureValue, Cell origin, int& toScore) {
  const auto batch = Make<TreatBatch>(treasureMediator);
  treatment.resultCoordinates.clear();
  bool noMore = false;
  // Stops at the first search that fails; noMore then spares ReceiveCure from searching again.
  for (int found = 0; found < SEARCH_COUNT && !noMore; ++found) noMore = !batch->SearchNode(treatment, origin);
  if (batch->NodeCount() == 0) {
    toScore += cureValue;
    return nullptr;
  }

  BuildSplitCure(cureValue);
  bool dealing = true;
  for (const SplitCure& piece : splitCures) {
    if (dealing) dealing = batch->ReceiveCure(piece, treatment, origin, noMore);
    // Once a piece finds no taker, it and those after it go to the score.
    if (!dealing) toScore += piece.value;
  }
  // Follow-up batches look again from scratch, so they may pick cells that this one picked.
  for (size_t i = 0; i < batch->nodes.size(); ++i) {
    const TreatNode& node = batch->nodes[i];
    // The recursion resets the shared search and pieces, so it has to wait until this batch has
    // dealt its last piece.
    if (node.HasNextBatch()) batch->AddSubBatch(BuildBatch(node.NextBatchValue(), node.toCoord, toScore));
  }
  return batch;
}

void TreatLogic::SetupBatch(const Ptr<TreatBatch>& batch) {
  if (!batch) return;
  batch->SetupToRender();
  treatBatchs.push_back(batch);
}

void TreatLogic::BuildSplitCure(int cureValue) {
  splitCures.clear();
  while (cureValue > 0) {
    const TreatConfig::ShowInfo* row = TreatConfig::GetShowInfo(cureValue);
    if (!row) {
      platform::Log::Error("GetShowInfo return null");
      break;
    }
    // Cuts as many pieces as fit, then looks up the remainder. If 27 falls in a row with Number
    // 10, 7 in one with 5 and 2 in one with 1, the pieces are 10, 10, 5, 1, 1, reversed at the
    // end. Number must lie between 1 and the smallest value its row serves, or the value would
    // never shrink.
    const int count = cureValue / row->Number;
    splitCures.insert(splitCures.end(), count, SplitCure{row->Id, row->Number});
    cureValue -= count * row->Number;
  }
  std::ranges::reverse(splitCures);
}

void TreatLogic::Update() {
  std::erase(treatBatchs, nullptr);
  const float delta = platform::Clock::DeltaTime();
  for (size_t i = 0; i < treatBatchs.size(); ++i) {
    // SetupBatch appends to this vector during the loop, so the batch is held by its own pointer
    // and the loop goes by index. Finished batches are set to null here and dropped at the next
    // update.
    const Ptr<TreatBatch> batch = treatBatchs[i];
    if (!batch || !batch->Update(delta)) continue;
    for (const Ptr<TreatBatch>& next : batch->subBatchs) SetupBatch(next);
    treatBatchs[i] = nullptr;
  }
}

void TreatLogic::Release() {
  splitCures.clear();
  for (const Ptr<TreatBatch>& batch : treatBatchs) {
    if (batch) batch->Release();
  }
  treatBatchs.clear();
}

void TreatLogic::NotifyTreatEvent(Cell cell, int cure, bool success) {
  // A cell healed only in part still reports its amount to the HUD, but is not freed.
  if (success) Notify(MSG_CELL_DO_CURE, cell);
  Notify(MSG_HUD_NOTIFYHUD_TREAT, cell, cure);
}

}  // namespace fern
