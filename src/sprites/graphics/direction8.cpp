/*
 * Turns a vector into the facing it lies closest to, and a facing back into a vector, with one
 * table for each set of facings. Best scores a direction against each entry by dot product;
 * VectorOf is a plain lookup in the same table.
 */
#include "sprites/graphics/direction8.h"

#include <array>
#include <span>
#include <utility>

namespace fern {
namespace {

using Entry = std::pair<D_8, Vec2>;

// The square root of one half, which gives the diagonals a length of one like the straight
// facings. Otherwise the dot products could not be compared fairly.
constexpr float kDiagonal = 0.70710677f;

// In the order in which ties are settled.
constexpr std::array<Entry, 8> vectorTable{{{D_8::Up, {0, 1}},
                                            {D_8::UpRight, {kDiagonal, kDiagonal}},
                                            {D_8::Right, {1, 0}},
                                            {D_8::DownRight, {kDiagonal, -kDiagonal}},
                                            {D_8::Down, {0, -1}},
                                            {D_8::DownLeft, {-kDiagonal, -kDiagonal}},
                                            {D_8::Left, {-1, 0}},
                                            {D_8::UpLeft, {-kDiagonal, kDiagonal}}}};
constexpr std::array<Entry, 4> vectorTable4{
    {{D_8::Up, {0, 1}}, {D_8::Right, {1, 0}}, {D_8::Down, {0, -1}}, {D_8::Left, {-1, 0}}}};
// A figure of two facings looks along the grid's diagonals.
constexpr std::array<Entry, 2> vectorTable2{
    {{D_8::Right, {kDiagonal, -kDiagonal}}, {D_8::Left, {-kDiagonal, kDiagonal}}}};

// Up unless some facing points at least a little the same way.
D_8 Best(std::span<const Entry> table, Vec2 dir) {
  // The direction need not be normalised, as its length scales all scores alike: {2, 1} scores 1
  // for Up, about 2.12 for UpRight and 2 for Right, so UpRight wins.
  D_8 best = D_8::Up;
  float score = 0;
  for (const auto& [facing, vector] : table) {
    // Strictly greater, so the earlier entry keeps a tie: {1, 1} among four facings scores 1 for
    // both Up and Right, and stays Up.
    if (const float dot = glm::dot(vector, dir); dot > score) {
      score = dot;
      best = facing;
    }
  }
  return best;
}

Vec2 VectorOf(std::span<const Entry> table, D_8 d) {
  for (const auto& [facing, vector] : table) {
    if (facing == d) return vector;
  }
  return {};
}

}  // namespace

D_8 Direction8::GetDirection8(Vec2 dir) { return Best(vectorTable, dir); }

D_8 Direction8::GetDirection4(Vec2 dir) { return Best(vectorTable4, dir); }

// Can return Up, which this table lacks: {1, 1} scores 0 against both entries. Turning that Up
// back through GetDirection2 gives zero.
D_8 Direction8::GetDirection2(Vec2 dir) { return Best(vectorTable2, dir); }

Vec2 Direction8::GetDirection8(D_8 d) { return VectorOf(vectorTable, d); }

Vec2 Direction8::GetDirection4(D_8 d) { return VectorOf(vectorTable4, d); }

Vec2 Direction8::GetDirection2(D_8 d) { return VectorOf(vectorTable2, d); }

}  // namespace fern
