/*
 * Paints each canvas's node tree and finds the widgets under screen points. Drawing enters through
 * CanvasRenderer and goes down PaintTree, which hands a PaintState by value from parent to child;
 * the hit tests walk the same tree backwards, so that what is painted last is found first.
 * OnEnable and OnDisable keep the shared list of canvases that FitAll and both hit queries go
 * through, and the queries fit the canvases and flush the layout before they measure. A nested
 * canvas is left out of the outer one's walk and takes part through its own renderer and list
 * entry.
 */
#include "platform/widgets/canvas.h"

#include <algorithm>
#include <ranges>

#include "base/errors.h"
#include "base/format.h"
#include "platform/app/log.h"
#include "platform/draw/camera.h"
#include "platform/draw/draw_list.h"
#include "platform/draw/renderer.h"
#include "platform/draw/screen.h"
#include "platform/scene/fields.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/mask.h"
#include "platform/widgets/paint_state.h"
#include "platform/widgets/rect_layout.h"

namespace fern::platform {
namespace {

// Gives a canvas its place among the things that cameras draw.
class CanvasRenderer : public Renderer {
 public:
  void Describe(Fields&) override {}
  Rect LocalBounds() const override { return kEverywhere; }
  void Draw(DrawList& list) override {
    // The node's canvas is looked up at each draw, and a disabled one paints nothing.
    const Canvas* canvas = GetNode().PeekComponent<Canvas>();
    if (canvas && canvas->Enabled()) canvas->Draw(list);
  }
};

// The list is never deleted, so a canvas disabled during static destruction still finds it.
std::vector<Ref<Canvas>>& EnabledCanvases() {
  static auto* canvases = new std::vector<Ref<Canvas>>;
  return *canvases;
}

template <class Visit>
void ForEachWidget(const Node& node, Visit visit) {
  for (const Ptr<Component>& component : node.Components()) {
    auto* widget = dynamic_cast<Widget*>(component.Get());
    if (widget && widget->Enabled()) visit(*widget);
  }
}

// A child with a canvas is left out even while that canvas is disabled, so disabling a nested
// canvas hides its widgets instead of handing them to the outer one.
bool BelongsToParentsCanvas(const Node& child) { return child.ActiveSelf() && !child.PeekComponent<Canvas>(); }

// What the nodes from the top down to this one do to a canvas inside them.
PaintState StateBelow(const Node* node) {
  if (!node) return {};
  // The parents come first, so that effects combine from the top down, as they do in PaintTree.
  PaintState state = StateBelow(node->Parent().Get());
  ForEachWidget(*node, [&state](const Widget& widget) { widget.Affect(state); });
  // Tint, grey and distortion reach a nested canvas, but a clip from above does not. Two groups of
  // alpha 0.5 above it still multiply its tint's alpha by 0.25.
  state.clip.reset();
  return state;
}

// A spray of particles, say, within the clip of the masks round it.
void PaintRenderers(const Node& node, DrawList& list, const PaintState& state) {
  for (const Ptr<Component>& component : node.Components()) {
    auto* renderer = dynamic_cast<Renderer*>(component.Get());
    // The canvas's own renderer must be passed over: its Draw leads back here and would recurse
    // without end.
    if (!renderer || !renderer->IsActiveAndEnabled() || dynamic_cast<CanvasRenderer*>(renderer)) continue;
    // Set anew for each renderer, so that a transform left by one Draw does not reach the next.
    list.SetTransform(state.distortion * Affine::FromMatrix(node.LocalToWorld()));
    if (state.clip) list.PushClip(*state.clip);
    Guarded("drawing", [&] { renderer->Draw(list); });
    if (state.clip) list.PopClip();
  }
}

// The state is a copy, so what a node does to it reaches its children but not its siblings.
void PaintTree(const Node& node, DrawList& list, PaintState state) {
  ForEachWidget(node, [&state](const Widget& widget) { widget.Affect(state); });
  // Nothing below can bring the alpha back by multiplying, so the whole subtree is skipped. The
  // hit tests do not look at alpha: a fully faded group still catches touches unless its
  // blocksHits is off.
  if (state.tint.a <= 0) return;
  list.SetTransform(state.distortion * Affine::FromMatrix(node.LocalToWorld()));
  ForEachWidget(node, [&](Widget& widget) { widget.Paint(list, state); });
  // The node's renderers go over its own widgets, and the children over both.
  PaintRenderers(node, list, state);
  for (const Ptr<Node>& child : node.Children()) {
    if (BelongsToParentsCanvas(*child)) PaintTree(*child, list, state);
  }
}

// `pattern` holds what all the hits of one canvas share.
void HitTree(Node& node, Vec2 point, const Hit& pattern, std::vector<Hit>& hits) {
  const Camera* camera = pattern.camera.Get();
  bool accepts = true;
  bool catches = false;
  ForEachWidget(node, [&](const Widget& widget) {
    accepts = accepts && widget.AcceptsHit(point, camera);
    catches = catches || widget.CatchesHits();
  });
  // One refusal cuts off the whole subtree, children that reach outside the node's rectangle
  // included.
  if (!accepts) return;
  // The last sibling goes first and the node itself after its children, the reverse of painting,
  // which puts the frontmost hit first.
  for (const Ptr<Node>& child : std::views::reverse(node.Children())) {
    if (BelongsToParentsCanvas(*child)) HitTree(*child, point, pattern, hits);
  }
  if (catches && RectLayout::Of(node)->ContainsScreenPoint(point, camera)) hits.emplace_back(pattern).node = &node;
}

// HitTree for many points: those listed in `live` from `from` on that no widget has caught yet, each marked in `hit`
// once one does. `live` and `widgets` hold, one after another, what the nodes above have passed down, and the node's
// widgets are asked about every point but found once.
struct Marking {
  const std::vector<Vec2>& points;
  const Camera* camera;
  // This is the caller's vector, shared by the canvases of one query, so a point caught in one
  // canvas is dropped in the next.
  std::vector<bool>& hit;
  // Indices into `points`, used as a stack: each node appends the points it accepts and takes them
  // off when it is done.
  std::vector<int> live;
  std::vector<const Widget*> widgets;
};

// With `live` {0, 1, 2}, `from` 0 and a node that accepts points 0 and 2, `live` becomes {0, 1, 2,
// 0, 2}; the children read from index 3 on, and the end of the call cuts it back to three.
void MarkTree(Node& node, Marking& marking, size_t from) {
  const size_t end = marking.live.size();
  const size_t ownWidgets = marking.widgets.size();
  bool catches = false;
  ForEachWidget(node, [&](const Widget& widget) {
    marking.widgets.push_back(&widget);
    catches = catches || widget.CatchesHits();
  });
  // Goes by index up to a fixed `end`, because the loop appends to the same vector, which may move
  // its storage.
  for (size_t at = from; at < end; ++at) {
    const int point = marking.live[at];
    if (marking.hit[static_cast<size_t>(point)]) continue;
    const Vec2 screenPoint = marking.points[static_cast<size_t>(point)];
    const bool accepts =
        std::all_of(marking.widgets.begin() + static_cast<std::ptrdiff_t>(ownWidgets), marking.widgets.end(),
                    [&](const Widget* widget) { return widget->AcceptsHit(screenPoint, marking.camera); });
    if (accepts) marking.live.push_back(point);
  }
  marking.widgets.resize(ownWidgets);
  // No point was accepted, so `live` already has its old length and needs no cutting back.
  if (marking.live.size() == end) return;
  for (const Ptr<Node>& child : std::views::reverse(node.Children())) {
    if (BelongsToParentsCanvas(*child)) MarkTree(*child, marking, end);
  }
  if (catches) {
    const RectLayout* layout = RectLayout::Of(node);
    for (size_t at = end; at < marking.live.size(); ++at) {
      const auto point = static_cast<size_t>(marking.live[at]);
      if (!marking.hit[point] && layout->ContainsScreenPoint(marking.points[point], marking.camera))
        marking.hit[point] = true;
    }
  }
  // The next sibling takes the size of `live` as its end, so points left here would be tested
  // again as if the parent had passed them down.
  marking.live.resize(end);
}

}  // namespace

// A disabled canvas counts too, in keeping with BelongsToParentsCanvas.
Canvas* Canvas::Of(const Node& node) {
  if (Canvas* canvas = node.PeekComponent<Canvas>()) return canvas;
  return node.Parent() ? Of(*node.Parent()) : nullptr;
}

std::vector<Hit> Canvas::HitsAt(Vec2 screenPoint) {
  FitAll();
  FlushLayout();

  struct Entry {
    float depth;
    SortKey key;
    const Canvas* canvas;
  };
  std::vector<Entry> entries;
  for (const Ref<Canvas>& canvas : EnabledCanvases()) {
    const Ref<Camera> camera = canvas->GetCamera();
    entries.push_back(
        {camera ? camera->depth : 0, canvas->GetNode().PeekComponent<CanvasRenderer>()->GetSortKey(), canvas.Get()});
  }
  // Frontmost first: the greater camera depth, then the sort key drawn later, then the greater
  // instance id, which settles ties the same way each time. A canvas without a camera counts as
  // depth 0.
  std::ranges::sort(entries, [](const Entry& a, const Entry& b) {
    if (a.depth != b.depth) return a.depth > b.depth;
    if (a.key != b.key) return b.key.DrawnBefore(a.key);
    return a.canvas->GetNode().InstanceId() > b.canvas->GetNode().InstanceId();
  });

  std::vector<Hit> hits;
  for (const Entry& entry : entries) entry.canvas->CollectHits(screenPoint, hits);
  return hits;
}

std::vector<bool> Canvas::HitsBesides(const std::vector<Vec2>& screenPoints, const Camera* passedOver,
                                      const Node* within) {
  FitAll();
  FlushLayout();
  std::vector<bool> hit(screenPoints.size(), false);
  for (const Ref<Canvas>& canvas : EnabledCanvases()) {
    if (within && !canvas->GetNode().IsChildOf(*within)) continue;
    // A canvas without a camera compares as null, so a null `passedOver` leaves out just those
    // canvases.
    if (canvas->GetCamera().Get() != passedOver) canvas->MarkHits(screenPoints, hit);
  }
  return hit;
}

bool Canvas::Draws(const Renderer& renderer) {
  return !dynamic_cast<const CanvasRenderer*>(&renderer) && Of(renderer.GetNode());
}

void Canvas::FitAll() {
  for (const Ref<Canvas>& canvas : EnabledCanvases()) canvas->Fit();
}

Ref<Camera> Canvas::GetCamera() const {
  if (camera) return camera;
  if (const Canvas* outer = Outer()) return outer->GetCamera();
  const std::vector<Camera*> cameras = Camera::InDrawingOrder();
  // Searched from the last drawn, so that of several cameras that see the node the one on top
  // wins.
  for (Camera* candidate : std::views::reverse(cameras)) {
    if (candidate->Sees(GetNode())) return candidate;
  }
  return nullptr;
}

std::string Canvas::SortingLayer() const {
  if (!sortingLayer.empty()) return sortingLayer;
  const Canvas* outer = Outer();
  return outer ? outer->SortingLayer() : std::string(SortingLayers::kDefault);
}

void Canvas::SetSortingLayer(std::string_view name) { sortingLayer = name; }

void Canvas::SetSortingOrder(int order) { sortingOrder = order; }

void Canvas::Draw(DrawList& list) const { PaintTree(GetNode(), list, StateBelow(GetNode().Parent().Get())); }

void Canvas::Describe(Fields& fields) {
  fields("camera", camera);
  fields("sortingLayer", sortingLayer);
  fields("sortingOrder", sortingOrder);
}

void Canvas::Validate() const {
  if (!SortingLayers::IsDefined(SortingLayer()))
    throw ParseError(Format("unknown sorting layer \"{0}\"", sortingLayer));
}

void Canvas::AddRequired(Node& node) {
  Widget::AddRequired(node);
  // Fit and HitsAt rely on this renderer being there whenever the canvas is enabled.
  node.GetOrAddComponent<CanvasRenderer>();
}

void Canvas::OnEnable() {
  EnabledCanvases().emplace_back(this);
  Fit();
}

void Canvas::OnDisable() { std::erase(EnabledCanvases(), this); }

Canvas* Canvas::Outer() const { return GetNode().Parent() ? Of(*GetNode().Parent()) : nullptr; }

// Hands the sorting to the renderer for every canvas, but sizes, places and scales only an
// outermost one whose own `camera` field is set. A camera merely found by GetCamera moves nothing.
void Canvas::Fit() {
  Node& node = GetNode();
  Renderer& renderer = Require(node.PeekComponent<CanvasRenderer>());
  renderer.SetSortingLayerName(SortingLayer());
  renderer.sortingOrder = sortingOrder;
  if (!camera || Outer()) return;

  if (GetRect().Size() != Screen::Size()) GetRect().SetSize(Screen::Size());
  // A camera inside its own canvas moves with it, and is centred on it already.
  if (!camera->GetNode().IsChildOf(node)) node.SetPosition(Vec3(camera->View().Center(), node.Position().z));
  // The parent's scale is divided out, since only the local scale can be set. If the view is half
  // of Screen::kHeight high and the parent is scaled by 2, the local scale is 0.5 / 2 = 0.25, and
  // one canvas unit covers 0.5 in the world.
  const Vec3 scale =
      Vec3(camera->View().height / Screen::kHeight) / (node.Parent() ? node.Parent()->LossyScale() : Vec3(1));
  if (scale != node.LocalScale()) node.SetLocalScale(scale);
}

void Canvas::CollectHits(Vec2 screenPoint, std::vector<Hit>& hits) const {
  const Hit pattern{nullptr, GetCamera(), true, SortingLayers::RankOf(SortingLayers::IdOf(SortingLayer())),
                    sortingOrder};
  bool accepted = true;
  for (Ref<Node> above = GetNode().Parent(); above; above = above->Parent()) {
    ForEachWidget(*above, [&](const Widget& widget) {
      // Masks above have no say here, to match StateBelow, which drops their clip: what is drawn
      // outside a mask can also be touched there.
      if (!dynamic_cast<const Mask*>(&widget))
        accepted = accepted && widget.AcceptsHit(screenPoint, pattern.camera.Get());
    });
  }
  if (accepted) HitTree(GetNode(), screenPoint, pattern, hits);
}

void Canvas::MarkHits(const std::vector<Vec2>& screenPoints, std::vector<bool>& hit) const {
  const Ref<Camera> camera = GetCamera();
  Marking marking{screenPoints, camera.Get(), hit, {}, {}};
  // The nodes above are asked for each point once, before the walk, so MarkTree starts only with
  // points that they let through.
  for (size_t point = 0; point < screenPoints.size(); ++point) {
    bool accepted = true;
    for (Ref<Node> above = GetNode().Parent(); above; above = above->Parent()) {
      ForEachWidget(*above, [&](const Widget& widget) {
        if (!dynamic_cast<const Mask*>(&widget))
          accepted = accepted && widget.AcceptsHit(screenPoints[point], camera.Get());
      });
    }
    if (accepted) marking.live.push_back(static_cast<int>(point));
  }
  if (!marking.live.empty()) MarkTree(GetNode(), marking, 0);
}

}  // namespace fern::platform
