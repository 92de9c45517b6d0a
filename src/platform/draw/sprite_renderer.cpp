/*
 * Draws a picture about its node's origin and tells where it can be seen. Area gives the
 * unmirrored rectangle in local units and Mirror the flip about the pivot; bounds, drawing and the
 * point test all build on these two, so they agree.
 */
#include "platform/draw/sprite_renderer.h"

#include "platform/draw/draw_list.h"
#include "platform/draw/picture.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"

namespace fern::platform {

void SpriteRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("picture", picture);
  fields("color", color);
  fields("drawMode", drawMode);
  fields("size", size);
  fields("flipX", flipX);
  fields("flipY", flipY);
}

void SpriteRenderer::SetPicture(const Ptr<Picture>& value) {
  picture = value;
  // Comes after the change, as LocalBounds depends on the picture.
  BoundsChanged();
}

void SpriteRenderer::SetDrawMode(SpriteDrawMode value) {
  drawMode = value;
  BoundsChanged();
}

// Until a size is set it follows the picture, and without a picture it is zero.
Vec2 SpriteRenderer::Size() const { return size.value_or(picture ? picture->Bounds().Size() : Vec2(0, 0)); }

void SpriteRenderer::SetSize(Vec2 value) {
  size = value;
  BoundsChanged();
}

Rect SpriteRenderer::LocalBounds() const { return Mirror().Apply(Area()); }

void SpriteRenderer::Draw(DrawList& list) {
  if (!picture) return;
  // The flip goes into the list's transform, so the rectangles and vertices passed below stay
  // unmirrored.
  if (flipX || flipY) list.SetTransform(list.Transform() * Mirror());

  const float unitsPerPixel = 1 / picture->pixelsPerUnit;
  if (drawMode == SpriteDrawMode::Sliced) {
    list.AddSliced(*picture, Area(), unitsPerPixel, color, GetLook());
  } else if (drawMode == SpriteDrawMode::Tiled) {
    list.AddTiled(*picture, Area(), unitsPerPixel, color, GetLook());
  } else if (picture->shapeTriangles.empty()) {
    list.AddPicture(picture.Get(), Area(), color, GetLook());
  } else {
    DrawShape(list);
  }
}

Rect SpriteRenderer::Area() const {
  if (!picture) return {};
  if (drawMode == SpriteDrawMode::Simple) return picture->Bounds();
  // The pivot is a fraction of the size: pivot (0.5, 0) with size (4, 2) gives corners (-2, 0) and
  // (2, 2).
  const Vec2 corner = -picture->pivot * Size();
  return Rect::FromCorners(corner, corner + Size());
}

bool SpriteRenderer::ShowsAt(Vec2 worldPoint) const {
  if (!picture) return false;
  const Node& node = GetNode();
  // A mirror undoes itself, so the matrix used for drawing also takes the point back into Area's
  // coordinates.
  const Vec2 local = Mirror().Apply(Vec2(node.InverseTransformPoint(Vec3(worldPoint, node.Position().z))));
  const Rect area = Area();
  if (area.width <= 0 || area.height <= 0) return false;
  // The lower edges count and the upper ones do not, so two sprites side by side never both claim
  // their common edge.
  if (local.x < area.x || local.x >= area.Max().x || local.y < area.y || local.y >= area.Max().y) return false;
  if (drawMode != SpriteDrawMode::Simple || !picture->shapeTriangles.empty()) return true;
  return picture->ShowsAt((local - area.Min()) / area.Size());
}

Affine SpriteRenderer::Mirror() const { return {{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}, {0, 0}}; }

void SpriteRenderer::DrawShape(DrawList& list) const {
  std::vector<Vertex> vertices;
  for (const Vec2& pixel : picture->shapeVertices) {
    // Shape vertices are pixels from the lower left corner: at 100 pixels per unit, (50, 0) lies
    // half a unit right of the area's corner.
    vertices.push_back({Area().Min() + pixel / picture->pixelsPerUnit, pixel / picture->Size(), color});
  }
  list.AddTriangles(picture.Get(), vertices, picture->shapeTriangles, GetLook());
}

}  // namespace fern::platform
