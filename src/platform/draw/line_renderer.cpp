/*
 * Builds the ribbon from pairs of vertices, one on each side of the line, with two triangles for
 * each stretch between pairs. Width, colour and the picture's u advance evenly by point number,
 * not by distance.
 */
#include "platform/draw/line_renderer.h"

#include <algorithm>

#include "base/lists.h"
#include "base/numbers.h"
#include "platform/draw/draw_list.h"
#include "platform/draw/picture.h"
#include "platform/scene/fields.h"

namespace fern::platform {

void LineRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("positions", positions);
  fields("useWorldSpace", useWorldSpace);
  fields("loop", loop);
  fields("startWidth", startWidth);
  fields("endWidth", endWidth);
  fields("startColor", startColor);
  fields("endColor", endColor);
  fields("picture", picture);
}

void LineRenderer::Draw(DrawList& list) {
  const int count = Count(positions);
  if (count < 2) return;
  // Points already in the world need the identity in place of the node's transform that
  // Camera::Draw has set.
  if (useWorldSpace) list.SetTransform({});
  const auto point = [&](int index) {
    // Neighbours of the end points fall outside the list. An open line repeats its end point; a
    // loop wraps, so with 4 points -1 gives 3 and 5 gives 1.
    return Vec2(positions[loop ? (index + count) % count : Clamp(index, 0, count - 1)]);
  };

  std::vector<Vertex> vertices;
  std::vector<int> triangles;
  // A loop gets an extra pair on its first point, so the closing stretch can end at 1 while the
  // start keeps 0.
  const int last = loop ? count : count - 1;
  for (int i = 0; i <= last; ++i) {
    const float along = static_cast<float>(i) / last;
    // The sum of the directions in and out points midway between them, so both stretches share one
    // edge at a bend.
    const Vec2 heading = Normalized(Normalized(point(i) - point(i - 1)) + Normalized(point(i + 1) - point(i)));
    const Vec2 side = Vec2(-heading.y, heading.x) * (Lerp(startWidth, endWidth, along) / 2);
    const Color color = Lerp(startColor, endColor, along);
    vertices.push_back({point(i) - side, {along, 0}, color});
    vertices.push_back({point(i) + side, {along, 1}, color});
    // Joins this pair to the one before: at i = 1 the triangles are 0, 2, 3 and 0, 3, 1.
    if (i > 0) triangles.insert(triangles.end(), {2 * i - 2, 2 * i, 2 * i + 1, 2 * i - 2, 2 * i + 1, 2 * i - 1});
  }
  list.AddTriangles(picture.Get(), vertices, triangles, GetLook());
}

}  // namespace fern::platform
