/*
 * Works out a node's place and size from anchors, pivot, anchored position and size delta,
 * measured against the parent's rect. The frame holds the stored values, and sizes, edges and
 * corners are derived from it on demand. A change that can alter the rect goes through Changed,
 * which passes it down to the children and asks for layout; a mere shift only marks the node as
 * moved. Template attributes gather in a separate struct and reach the frame together in
 * OnFieldsSet.
 */
#include "platform/widgets/rect_layout.h"

#include "base/errors.h"
#include "base/format.h"
#include "platform/draw/affine.h"
#include "platform/draw/camera.h"
#include "platform/scene/fields.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/insets.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/size_fitter.h"

namespace fern::platform {
namespace {

// What anchor="…" stands for.
struct AnchorPreset {
  Vec2 min{0.5f, 0.5f};
  Vec2 max{0.5f, 0.5f};
};

// Text that doesn't start with "stretch" is an alignment, and both anchors take its point.
// "stretch" alone spans the parent on both axes. With a side, as in "stretch-top", the rect spans
// the axis that runs along that side and keeps to the side on the other.
void ReadField(const FieldSource& source, AnchorPreset& preset) {
  const std::string_view text = source.Text();
  Alignment spot;
  if (!text.starts_with("stretch")) {
    ReadField(source, spot);
    preset = {spot.fraction, spot.fraction};
    return;
  }
  if (text == "stretch") {
    preset = {{0, 0}, {1, 1}};
    return;
  }
  const std::string_view side = Split(text, '-').back();
  if (side != "x" && side != "y" && !spot.MoveTo(side)) throw ParseError(Format("unknown anchor '{0}'", text));
  const Axis stretched = side == "x" || side == "top" || side == "bottom" ? Axis::X : Axis::Y;
  preset = {spot.fraction, spot.fraction};
  Along(preset.min, stretched) = 0;
  Along(preset.max, stretched) = 1;
}

const Camera* ViewerOf(const Node& node, const Camera* given) {
  if (given) return given;
  const Canvas* canvas = Canvas::Of(node);
  return canvas ? canvas->GetCamera().Get() : nullptr;
}

}  // namespace

// The attributes as written. They bear on each other, so they are applied together once all are known.
struct RectLayout::Authored {
  std::optional<AnchorPreset> anchor;
  std::optional<Vec2> anchorMin, anchorMax, pos, size;
  std::optional<Alignment> pivot;
  std::optional<float> width, height;
  std::optional<Insets> margin;
};

RectLayout::RectLayout() = default;
RectLayout::~RectLayout() = default;

RectLayout* RectLayout::Of(const Node& node) { return dynamic_cast<RectLayout*>(node.Placement()); }

void RectLayout::SetAnchors(Vec2 min, Vec2 max) {
  if (min == frame.anchorMin && max == frame.anchorMax) return;
  frame.anchorMin = min;
  frame.anchorMax = max;
  Changed();
}

void RectLayout::SetPivot(Vec2 value) {
  frame.pivot = value;
  Changed();
}

void RectLayout::SetAnchoredPosition(Vec2 value) {
  if (value == frame.position) return;
  // The local rect is measured from the pivot, so a shift leaves it as it was and the children
  // need not be told.
  frame.position = value;
  GetNode().MarkMoved();
}

void RectLayout::SetSizeDelta(Vec2 value) {
  frame.sizeDelta = value;
  frame.unsized = {false, false};
  Changed();
}

Vec2 RectLayout::OffsetMin() const { return frame.position - frame.sizeDelta * frame.pivot; }

Vec2 RectLayout::OffsetMax() const { return OffsetMin() + frame.sizeDelta; }

void RectLayout::SetOffsets(Vec2 min, Vec2 max) {
  // The pivot lies at its fraction of the way between the corners. With min 10, max 50 and pivot
  // 0.5 the position is 30 and the size delta 40, from which OffsetMin gets 30 - 20 = 10 back.
  frame.position = min + (max - min) * frame.pivot;
  SetSizeDelta(max - min);
}

void RectLayout::Stretch() {
  SetAnchors({0, 0}, {1, 1});
  SetOffsets({0, 0}, {0, 0});
}

Vec2 RectLayout::Size() const {
  // Where the anchors meet on both axes the parent adds nothing, which spares a look-up that can
  // climb through several stretched ancestors.
  if (frame.anchorMin == frame.anchorMax) return frame.sizeDelta;
  return ParentRect().Size() * (frame.anchorMax - frame.anchorMin) + frame.sizeDelta;
}

void RectLayout::SetSize(Vec2 size) {
  SetSize(Axis::X, size.x);
  SetSize(Axis::Y, size.y);
}

void RectLayout::SetSize(Axis axis, float size) {
  // This flag sets a chosen size apart from one that layout drives; DriveSize leaves it alone.
  frame.unsized[ToNumber(axis)] = false;
  DriveSize(axis, size);
}

Rect RectLayout::LocalRect() const {
  const Vec2 size = Size();
  return {-size.x * frame.pivot.x, -size.y * frame.pivot.y, size.x, size.y};
}

std::array<Vec3, 4> RectLayout::WorldCorners() const {
  const Vec2 low = LocalRect().Min();
  const Vec2 high = LocalRect().Max();
  const Node& node = GetNode();
  return {node.TransformPoint({low.x, low.y, 0}), node.TransformPoint({low.x, high.y, 0}),
          node.TransformPoint({high.x, high.y, 0}), node.TransformPoint({high.x, low.y, 0})};
}

Rect RectLayout::WorldBounds() const { return Affine::FromMatrix(GetNode().LocalToWorld()).Apply(LocalRect()); }

Vec2 RectLayout::ScreenToLocal(Vec2 screenPoint, const Camera* camera) const {
  const Camera* viewer = ViewerOf(GetNode(), camera);
  // With no viewer, screen points are taken for world points as they are.
  const Vec2 world = viewer ? Vec2(viewer->ScreenToWorldPoint(Vec3(screenPoint, 0))) : screenPoint;
  return Affine::FromMatrix(GetNode().LocalToWorld()).Inverse().Apply(world);
}

Vec2 RectLayout::LocalToScreen(Vec2 localPoint, const Camera* camera) const {
  const Camera* viewer = ViewerOf(GetNode(), camera);
  const Vec3 world = GetNode().TransformPoint(Vec3(localPoint, 0));
  return viewer ? Vec2(viewer->WorldToScreenPoint(world)) : Vec2(world);
}

bool RectLayout::ContainsScreenPoint(Vec2 screenPoint, const Camera* camera) const {
  // A rect scaled to nothing would map every point to its origin.
  const Rect bounds = WorldBounds();
  return bounds.width > 0 && bounds.height > 0 && LocalRect().Contains(ScreenToLocal(screenPoint, camera));
}

bool RectLayout::Stretches(Axis axis) const { return Along(frame.anchorMin, axis) != Along(frame.anchorMax, axis); }

bool RectLayout::FitsContent(Axis axis) const {
  // A size fitter has the last word: while it is disabled neither axis fits the content, even if
  // no size was given. Without a fitter, a stretched axis never fits, as its size comes from the
  // parent.
  if (const SizeFitter* fitter = GetNode().PeekComponent<SizeFitter>()) return fitter->Enabled() && fitter->Fits(axis);
  return frame.unsized[ToNumber(axis)] && !Stretches(axis);
}

void RectLayout::DriveSize(Axis axis, float size) {
  // The anchors' span is taken off, as Size adds it again. In a parent 200 wide with anchors at 0
  // and 1, a size of 150 is stored as -50.
  const float delta = size - Along(ParentRect().Size() * (frame.anchorMax - frame.anchorMin), axis);
  if (delta == Along(frame.sizeDelta, axis)) return;
  Along(frame.sizeDelta, axis) = delta;
  Changed();
}

void RectLayout::DriveEdge(Axis axis, float lowEdge) {
  // The anchors must move before AnchorPoint is read below. The size stays the same, since they
  // met before and still meet.
  if (!Stretches(axis)) Along(frame.anchorMin, axis) = Along(frame.anchorMax, axis) = axis == Axis::X ? 0 : 1;
  // The anchor point cancels out when PlacedPosition adds it. With size 100 and pivot 0.5 the
  // local low edge is -50, so a lowEdge of 20 puts the node's origin at 70.
  Along(frame.position, axis) = lowEdge - Along(LocalRect().Min() + AnchorPoint(), axis);
  GetNode().MarkMoved();
}

void RectLayout::Describe(Fields& fields) {
  const auto attribute = [&](std::string_view name, auto member) {
    fields.Setter(name, {this, [this, member](const FieldSource& source) {
                           // Emplacing marks the attribute as given, which is how ApplyAuthored
                           // tells it from one left out.
                           ReadField(source, (Authoring().*member).emplace());
                         }});
  };
  attribute("anchor", &Authored::anchor);
  attribute("anchorMin", &Authored::anchorMin);
  attribute("anchorMax", &Authored::anchorMax);
  attribute("pivot", &Authored::pivot);
  attribute("pos", &Authored::pos);
  attribute("position", &Authored::pos);
  attribute("size", &Authored::size);
  attribute("width", &Authored::width);
  attribute("height", &Authored::height);
  attribute("margin", &Authored::margin);
  fields.Copied(frame);
}

Vec2 RectLayout::PlacedPosition() const { return AnchorPoint() + frame.position; }

void RectLayout::Place(Vec2 localPosition) { frame.position = localPosition - AnchorPoint(); }

void RectLayout::OnAttached() {
  frame.position = Vec2(GetNode().LocalPosition());
  GetNode().SetPlacement(this);
  Changed();
}

void RectLayout::OnFieldsSet() {
  if (authored) ApplyAuthored(*authored);
  authored.reset();
  Changed();
}

void RectLayout::OnEnable() { RequestLayout(GetNode()); }

void RectLayout::OnParentChanged() { Changed(); }

RectLayout::Authored& RectLayout::Authoring() {
  if (!authored) authored = std::make_unique<Authored>();
  return *authored;
}

void RectLayout::ApplyAuthored(const Authored& values) {
  const AnchorPreset preset = values.anchor.value_or(AnchorPreset());
  // Set before the loop, because Stretches reads the frame's anchors. Each explicit anchor
  // overrides its side of the preset, while the default pivot still comes from the middle of the
  // preset.
  frame.anchorMin = values.anchorMin.value_or(preset.min);
  frame.anchorMax = values.anchorMax.value_or(preset.max);
  frame.pivot = values.pivot ? values.pivot->fraction : (preset.min + preset.max) / 2.0f;
  frame.position = values.pos.value_or(frame.position);

  const Insets margin = values.margin.value_or(Insets());
  for (const Axis axis : {Axis::X, Axis::Y}) {
    std::optional<float> size = axis == Axis::X ? values.width : values.height;
    if (!size && values.size) size = Along(*values.size, axis);
    if (Stretches(axis)) {
      // On a stretched axis the margins decide, and a written width, height or size is ignored.
      // Margins of 10 low and 20 high give a size delta of -30; with pivot 0.5 the position shifts
      // by 10 - 15 = -5, so the corners stand 10 and 20 inside their anchors.
      size = -margin.Both(axis);
      Along(frame.position, axis) += margin.Low(axis) + *size * Along(frame.pivot, axis);
    }
    if (size) Along(frame.sizeDelta, axis) = *size;
    frame.unsized[ToNumber(axis)] = !size;
  }
}

Rect RectLayout::ParentRect() const {
  const Ref<Node> parent = GetNode().Parent();
  const RectLayout* rect = parent ? Of(*parent) : nullptr;
  return rect ? rect->LocalRect() : Rect();
}

Vec2 RectLayout::AnchorPoint() const {
  const Rect parent = ParentRect();
  // The pivot's fraction of the way from the low anchor to the high one. Anchors at 0 and 1 with
  // pivot 0.5, in a parent from -100 to 100, give 0.
  return parent.Min() + parent.Size() * (frame.anchorMin + (frame.anchorMax - frame.anchorMin) * frame.pivot);
}

void RectLayout::Changed() {
  Node& node = GetNode();
  // Comes before the early return, since new anchors can shift the node while its local rect stays
  // the same.
  node.MarkMoved();
  const Rect rect = LocalRect();
  if (rect == announced) return;
  // Recorded before the children hear of it. Each child with a rect does the same in turn, and the
  // walk stops at rects that have not changed.
  announced = rect;

  for (const Ptr<Node>& child : node.Children()) {
    if (RectLayout* childRect = Of(*child)) childRect->Changed();
  }
  RequestLayout(node);
}

}  // namespace fern::platform
