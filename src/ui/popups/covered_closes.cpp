#include "ui/popups/covered_closes.h"

#include <algorithm>
#include <string>

#include "platform/draw/camera.h"
#include "platform/draw/picture.h"
#include "platform/input/hit_test.h"
#include "platform/scene/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_layout.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"

namespace fern {
namespace {

using platform::Node;

constexpr std::string_view kClosePicture = "ui_close";
// Less than this, and a window's backdrop lets what lies beneath show as it is.
constexpr float kDimmer = 0.05f;

struct OpenView {
  Ref<Node> root;
  bool dims = false;
};

std::vector<OpenView> OpenViews() {
  std::vector<OpenView> views;
  UIManager& manager = UIManager::GetInstance();
  for (const std::string& name : manager.OpenViewNames()) {
    const Ptr<UIBaseView> view = manager.GetPanelView(name);
    if (!view || !view->Root() || !view->Root()->ActiveInHierarchy()) continue;
    OpenView open{.root = view->Root()};
    for (const Ptr<Node>& child : view->Root()->Children()) {
      if (child->Name() != "BG" || !child->ActiveInHierarchy()) continue;
      const Ref<platform::Graphic> backdrop = child->GetComponent<platform::Graphic>();
      open.dims = open.dims || (backdrop && backdrop->GetColor().a >= kDimmer);
    }
    views.push_back(open);
  }
  return views;
}

// The close buttons of a view: the buttons that show the close picture.
void FindCloses(const Ref<Node>& node, std::vector<Ref<Node>>& closes) {
  if (!node->ActiveSelf()) return;
  if (const Ref<platform::Image> image = node->GetComponent<platform::Image>();
      image && image->Sprite() && image->Sprite()->Name() == kClosePicture && node->GetComponent<platform::Button>()) {
    closes.push_back(node);
  }
  for (const Ptr<Node>& child : node->Children()) FindCloses(child, closes);
}

// Whether, from the front, a finger on the close would first meet another open window that dims what lies beneath.
// A window that is shutting is no longer open, and covers nothing.
bool Covered(const Node& close, const OpenView& own, const std::vector<OpenView>& views) {
  const Ref<platform::RectLayout> rect = close.GetComponent<platform::RectLayout>();
  const Ref<platform::Camera>& camera = UIManager::GetInstance().UICamera();
  if (!rect || !camera) return false;
  const Vec2 point(camera->WorldToScreenPoint(Vec3(rect->WorldBounds().Center(), 0)));
  for (const platform::Hit& hit : platform::HitTestAll(point)) {
    if (!hit.isWidget || !hit.node) break;
    if (hit.node->IsChildOf(*own.root)) return false;
    const auto owner =
        std::ranges::find_if(views, [&](const OpenView& view) { return hit.node->IsChildOf(*view.root); });
    if (owner != views.end() && owner->dims) return true;
  }
  return false;
}

}  // namespace

void CoveredCloses::Init() {
  subscriptions.Clear();
  subscriptions.Add(MSG_UI_VIEW_OPEN, {this, [this](std::string) { Soon(); }});
  subscriptions.Add(MSG_UI_VIEW_HIDE, {this, [this](std::string) { Soon(); }});
}

// Once the views that opened or shut in this frame have been laid out.
void CoveredCloses::Soon() {
  if (refreshing) return;
  refreshing = true;
  StartRoutine(this, RefreshNextFrame());
}

Routine CoveredCloses::RefreshNextFrame() {
  co_await NextFrame();
  refreshing = false;
  Refresh();
}

void CoveredCloses::Refresh() {
  const std::vector<OpenView> views = OpenViews();
  std::vector<Ref<platform::CanvasGroup>> covered;
  for (const OpenView& view : views) {
    std::vector<Ref<Node>> closes;
    FindCloses(view.root, closes);
    for (const Ref<Node>& close : closes) {
      if (!close->ActiveInHierarchy() || !Covered(*close, view, views)) continue;
      Ref<platform::CanvasGroup> group = close->GetComponent<platform::CanvasGroup>();
      if (!group) group = close->AddComponent<platform::CanvasGroup>();
      group->SetAlpha(0);
      covered.push_back(group);
    }
  }
  for (const Ref<platform::CanvasGroup>& group : faded) {
    if (group && std::ranges::find(covered, group) == covered.end()) group->SetAlpha(1);
  }
  faded = std::move(covered);
}

}  // namespace fern
