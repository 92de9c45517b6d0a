#include "platform/input/hit_test.h"

#include <algorithm>
#include <tuple>

#include "platform/draw/camera.h"
#include "platform/draw/sortable.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/input/collider.h"
#include "platform/scene/node.h"
#include "platform/skeleton/skeleton_renderer.h"
#include "platform/widgets/canvas.h"

namespace fern::platform {
namespace {

// A collider is drawn where the renderer nearest to it is: on its node or below, else round it.
const Sortable* NearestSortable(Node& node) {
  Ref<Sortable> sortable = node.GetComponentInChildren<Sortable>();
  if (!sortable) sortable = node.GetComponentInParent<Sortable>();
  return sortable.Get();
}

struct Placed {
  Hit hit;
  DrawPlace place;
};

Placed ColliderHit(Node& node, Camera& camera) {
  const Sortable* sortable = NearestSortable(node);
  const SortKey key = sortable ? sortable->GetSortKey() : SortKey();
  return {{&node, &camera, false, key.rank, key.order}, sortable ? DrawPlace(*sortable) : DrawPlace(node)};
}

// Frontmost first, in the reverse of the drawing order: by the sorting groups round each, by layer, by order, and the
// one lower in the world in front.
void AddColliderHits(Vec2 screenPosition, std::vector<Hit>& hits) {
  const std::vector<Camera*> cameras = Camera::InDrawingOrder();
  for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
    std::vector<Placed> found;
    for (const Ref<Collider>& collider : Collider::At(Vec2((*camera)->ScreenToWorldPoint(Vec3(screenPosition, 0))))) {
      Node& node = collider->GetNode();
      const auto seesIt = [&node](const Camera* viewer) { return viewer->Sees(node); };
      const bool drawnHere = std::find_if(cameras.rbegin(), cameras.rend(), seesIt) == camera;
      const auto same = [&node](const Hit& hit) { return hit.node == &node; };
      const bool known = std::ranges::any_of(hits, same) ||
                         std::ranges::any_of(found, [&same](const Placed& placed) { return same(placed.hit); });
      if (drawnHere && !known) found.push_back(ColliderHit(node, **camera));
    }
    std::ranges::sort(found, [](const Placed& a, const Placed& b) {
      if (b.place.DrawnBefore(a.place)) return true;
      if (a.place.DrawnBefore(b.place)) return false;
      return a.hit.node->InstanceId() > b.hit.node->InstanceId();
    });
    for (Placed& placed : found) hits.push_back(std::move(placed.hit));
  }
}

}  // namespace

std::vector<Hit> HitTestAll(Vec2 screenPosition) {
  std::vector<Hit> hits = Canvas::HitsAt(screenPosition);
  AddColliderHits(screenPosition, hits);
  return hits;
}

bool ShowsAt(const Hit& hit, Vec2 screenPosition) {
  if (hit.isWidget || !hit.node || !hit.camera) return true;
  bool any = false;
  const Vec2 world(hit.camera->ScreenToWorldPoint(Vec3(screenPosition, 0)));
  for (const Ref<SpriteRenderer>& picture : hit.node->GetComponentsInChildren<SpriteRenderer>()) {
    if (!picture->IsActiveAndEnabled() || !picture->GetPicture()) continue;
    if (picture->ShowsAt(world)) return true;
    any = true;
  }
  for (const Ref<SkeletonRenderer>& figure : hit.node->GetComponentsInChildren<SkeletonRenderer>()) {
    if (!figure->Data()) continue;
    // A figure put away, as a creature's back while it faces the player, shows nowhere: its box takes no press for it.
    any = true;
    if (figure->IsActiveAndEnabled() && figure->visible && figure->ShowsAt(world)) return true;
  }
  return !any;
}

Hit HitTest(Vec2 screenPosition) {
  std::vector<Hit> hits = Canvas::HitsAt(screenPosition);
  if (hits.empty()) AddColliderHits(screenPosition, hits);
  return hits.empty() ? Hit() : hits.front();
}

}  // namespace fern::platform
