#include "platform/input/hit_test.h"

#include <algorithm>
#include <tuple>

#include "platform/draw/camera.h"
#include "platform/draw/sortable.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/input/collider.h"
#include "platform/scene/node.h"
#include "platform/widgets/canvas.h"

namespace fern::platform {
namespace {

Hit ColliderHit(Node& node, Camera& camera) {
  Ref<Sortable> sortable = node.GetComponentInChildren<Sortable>();
  if (!sortable) sortable = node.GetComponentInParent<Sortable>();
  const SortKey key = sortable ? sortable->GetSortKey() : SortKey();
  return {&node, &camera, false, key.rank, key.order};
}

// The reverse of the drawing order.
bool InFront(const Hit& a, const Hit& b) {
  const auto order = [](const Hit& hit) {
    return std::tuple(hit.sortingRank, hit.sortingOrder, -hit.node->Position().y, hit.node->InstanceId());
  };
  return order(a) > order(b);
}

void AddColliderHits(Vec2 screenPosition, std::vector<Hit>& hits) {
  const std::vector<Camera*> cameras = Camera::InDrawingOrder();
  for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
    const auto first = std::ssize(hits);
    for (const Ref<Collider>& collider : Collider::At(Vec2((*camera)->ScreenToWorldPoint(Vec3(screenPosition, 0))))) {
      Node& node = collider->GetNode();
      const auto seesIt = [&node](const Camera* viewer) { return viewer->Sees(node); };
      const bool drawnHere = std::find_if(cameras.rbegin(), cameras.rend(), seesIt) == camera;
      const bool known = std::ranges::any_of(hits, [&node](const Hit& hit) { return hit.node == &node; });
      if (drawnHere && !known) hits.push_back(ColliderHit(node, **camera));
    }
    std::sort(hits.begin() + first, hits.end(), InFront);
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
  const std::vector<Ref<SpriteRenderer>> pictures = hit.node->GetComponentsInChildren<SpriteRenderer>();
  bool any = false;
  const Vec2 world(hit.camera->ScreenToWorldPoint(Vec3(screenPosition, 0)));
  for (const Ref<SpriteRenderer>& picture : pictures) {
    if (!picture->IsActiveAndEnabled() || !picture->GetPicture()) continue;
    if (picture->ShowsAt(world)) return true;
    any = true;
  }
  return !any;
}

Hit HitTest(Vec2 screenPosition) {
  std::vector<Hit> hits = Canvas::HitsAt(screenPosition);
  if (hits.empty()) AddColliderHits(screenPosition, hits);
  return hits.empty() ? Hit() : hits.front();
}

}  // namespace fern::platform
