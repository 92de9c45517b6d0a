#pragma once

#include "base/geometry.h"

namespace fern {

// Where a stroll goes. A stroller asks for a fresh point on every frame of its stroll, but its walk reads one only as
// it sets out and once a second after that: a point that is due is looked for when it is read, from where the
// stroller stood when it fell due, and one that nobody reads is never looked for.
class StrollPoint {
 public:
  // A fresh point is due, for a stroller standing here.
  void Due(Vec3 from) {
    this->from = from;
    due = true;
  }
  // Writes the point that fell due last, if it has not been looked for yet: a healthy cell near where the stroller
  // stood, and the spot in it that the stroller would make for from there.
  void Pick(Vec3& point);

 private:
  Vec3 from{0};
  bool due = false;
};

}  // namespace fern
