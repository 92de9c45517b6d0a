#pragma once

#include "base/object.h"

namespace fern {

// A timed event of a level that brings something onto the running map by itself. Every incident made takes the next
// number, from start-up on, so one map event has another Id each time its map is entered.
class IncidentBase : public Object {
 public:
  explicit IncidentBase(int eventId);

  // Once a frame, from the map's incident manager.
  virtual void Update() {}
  // The share of free healthy ground, for incidents whose rhythm depends on it.
  virtual void SetFactor(float) {}

  const int Id;
  const int eventId;

 private:
  static int _idIndex;
};

}  // namespace fern
