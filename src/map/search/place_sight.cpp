#include "map/search/place_sight.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace fern {
namespace {

std::function<std::shared_ptr<const PlaceSight>()>& Look() {
  static std::function<std::shared_ptr<const PlaceSight>()> look;
  return look;
}

std::function<std::shared_ptr<const PlaceSight>()>& LookedLately() {
  static std::function<std::shared_ptr<const PlaceSight>()> lately;
  return lately;
}

// How far past the ring of the first place seen a walk round an origin looks for an open one.
constexpr int kRingsBeyondTheFirstSeen = 2;
// How far past the ring of the first free place a walk round where the player acted looks for one that shows.
constexpr int kRingsBeyondTheFirstFree = 2;

int RingOf(Cell anchor, Cell origin) { return std::max(std::abs(anchor.x - origin.x), std::abs(anchor.y - origin.y)); }

}  // namespace

std::shared_ptr<const PlaceSight> PlaceSight::Current() { return Look() ? Look()() : nullptr; }

std::shared_ptr<const PlaceSight> PlaceSight::Lately() { return LookedLately() ? LookedLately()() : Current(); }

void PlaceSight::SetLook(std::function<std::shared_ptr<const PlaceSight>()> look,
                         std::function<std::shared_ptr<const PlaceSight>()> lately) {
  Look() = std::move(look);
  LookedLately() = std::move(lately);
}

SightedPick::SightedPick(const PlaceSight* sight, Cell size, Cell origin, bool actedOn)
    : sight(sight), size(size), origin(origin), start(RectInt::At(origin, actedOn ? Cell(1, 1) : Cell(0, 0))) {
  if (!sight) return;
  // An anchor whose footprint reaches a seen cell lies no further out than the seen corners, less the footprint.
  const RectInt reach = sight->Reach();
  staysBy = actedOn && reach.Contains(origin);
  const Cell low = reach.Min() - size + 1;
  const Cell high = reach.Max() - 1;
  for (const Cell corner : {low, high, Cell(low.x, high.y), Cell(high.x, low.y)}) {
    farthestSeenRing = std::max(farthestSeenRing, RingOf(corner, origin));
  }
}

bool SightedPick::Take(Cell anchor, bool passes) {
  const int ring = origin ? RingOf(anchor, *origin) : 0;
  if (passes && !first) {
    first = anchor;
    firstRing = ring;
  }
  if (!sight) return first.has_value();
  const RectInt footprint = RectInt::At(anchor, size);
  if (passes && !clear && sight->ClearOfTheClouds(footprint)) clear = anchor;
  if (seen && origin && ring > firstSeenRing + kRingsBeyondTheFirstSeen) return true;
  const bool nearTheFirstFree = first && ring <= firstRing + kRingsBeyondTheFirstFree;
  if (staysBy && first && !nearTheFirstFree && (seen || throughABubble)) return true;
  if (origin && ring > farthestSeenRing) return seen || clear;
  if (!passes) return false;
  if (start.Contains(anchor)) {
    seen = open = anchor;
    return true;
  }
  if (!sight->Sees(footprint)) {
    if (staysBy && nearTheFirstFree && !throughABubble && sight->SeesButForTheBubbles(footprint)) {
      throughABubble = anchor;
    }
    return false;
  }
  if (!seen) {
    seen = anchor;
    firstSeenRing = ring;
  }
  if (!sight->Open(footprint)) return false;
  open = anchor;
  return true;
}

}  // namespace fern
