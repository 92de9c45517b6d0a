#include "base/errors.h"
#include "base/format.h"
#include "base/numbers.h"
#include "core/game_server.h"
#include "map/global_grid.h"
#include "map/occupancy/treasure_proxy.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/input/handlers.h"
#include "platform/input/hit_test.h"
#include "platform/input/input.h"
#include "platform/input/input_module.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "playtest/playtest.h"
#include "sprites/base_sprite.h"
#include "sprites/sprite_proxy.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_manager.h"

namespace fern {

using namespace platform;

namespace {

constexpr int kDragFrames = 12;
// A finger rests after pressing and before lifting, or the game would take a drag for a flick.
constexpr int kRestFrames = 4;
constexpr float kEdgeMargin = 60;

Vec3 WorldPoint(Cell cell) { return GlobalGrid::ConvertCellToWorld(cell); }
Vec2 ScreenPoint(Cell cell) { return Vec2(Camera::Main()->WorldToScreenPoint(WorldPoint(cell))); }

// Where a finger touches what stands on a cell: its middle, unless a taller picture in front covers that; then the
// nearest point, from the cell upwards, where its own picture shows. A cell holding nothing is touched in its middle.
Vec2 AimAt(Cell cell) {
  const Vec2 middle = ScreenPoint(cell);
  const GameServer& server = GameServer::GetInstance();
  if (!server.treasureProxy || !server.spriteProxy) return middle;
  const std::optional<int> standing = server.treasureProxy->TryGetNormalId(cell);
  if (!standing) return middle;
  const auto showsIt = [&](Vec2 point) {
    const Hit hit = HitTest(point);
    if (hit.isWidget || !hit.node) return false;
    const Ptr<BaseSprite> sprite = server.spriteProxy->GetSprite(hit.node);
    return sprite && sprite->SpriteID() == *standing;
  };
  if (showsIt(middle)) return middle;
  const Vec3 centre = WorldPoint(cell);
  for (int up = -2; up <= 15; ++up) {
    for (const float aside : {0.0f, -0.2f, 0.2f, -0.4f, 0.4f}) {
      const Vec2 point(Camera::Main()->WorldToScreenPoint(centre + Vec3(aside, up * 0.1f, 0)));
      if (showsIt(point)) return point;
    }
  }
  return middle;
}

bool IsInReach(Cell cell) {
  const Vec2 point = ScreenPoint(cell);
  return Rect::FromCorners(Vec2(kEdgeMargin), Screen::Size() - kEdgeMargin).Contains(point) && !HitTest(point).isWidget;
}

Ref<Node> NearestShown(const Node& top, std::string_view name) {
  std::vector<const Node*> queue = {&top};
  for (size_t next = 0; next < queue.size(); ++next) {
    for (const Ptr<Node>& child : queue[next]->Children()) {
      if (!child->ActiveSelf()) continue;
      if (child->Name() == name) return child;
      queue.push_back(child.Get());
    }
  }
  return nullptr;
}

// The names that the views give their close buttons, the most usual first.
constexpr std::string_view kCloseNames[] = {"btn_Close",  "Close",    "CloseBtn", "BtnClose",   "btn_Cancle",
                                            "btn_Cancel", "btnClose", "close",    "CloseButton"};

// The path of names from the view down to the node, which Find walks back.
std::string PathBelow(std::string_view view, const Ref<Node>& root, Ref<Node> node) {
  std::vector<std::string> names;
  for (; node && node != root; node = node->Parent()) names.push_back(node->Name());
  std::string path(view);
  for (auto name = names.rbegin(); name != names.rend(); ++name) path += "/" + *name;
  return path;
}

}  // namespace

// Of nodes named alike a shown one wins, since lists keep a hidden row to copy.
Ref<Node> Playtest::Find(std::string_view path) const {
  const std::vector<std::string_view> names = SplitNonEmpty(path, '/');
  UIManager& views = UIManager::GetInstance();
  if (names.empty() || !views.PanelIsOpen(names[0])) throw Error(Format("{0}: that view is not open", path));
  Ref<Node> node = views.GetPanelView(names[0])->m_uiPanelObject;
  for (size_t i = 1; node && i < names.size(); ++i) {
    const Ref<Node> shown = NearestShown(*node, names[i]);
    node = shown ? shown : node->FindDescendant(names[i]);
  }
  if (!node) throw Error(Format("{0}: there is no such node", path));
  return node;
}

void Playtest::Tap(std::string_view path) {
  const Ref<Node> node = Find(path);
  if (!node->ActiveInHierarchy()) throw Error(Format("{0}: it is hidden", path));
  const Ref<RectLayout> rect = node->GetComponent<RectLayout>();
  const Vec3 middle = rect ? Vec3(rect->WorldBounds().Center(), 0) : node->Position();
  const Vec2 point(UIManager::GetInstance().UICamera()->WorldToScreenPoint(middle));
  const Ref<Node> hit = HitTest(point).node;
  if (!hit || !(hit->IsChildOf(*node) || node->IsChildOf(*hit))) {
    throw Error(Format("{0}: a tap would land on {1}", path, hit ? hit->Path() : "nothing"));
  }
  // A button or a tab must hear the tap itself: a finger that lands on the window behind a picture that catches no
  // touches clicks the window, not the button.
  if (FindHandler<IClickHandler>(node) == node && FindHandler<IClickHandler>(hit) != node) {
    const Ref<Node> heard = FindHandler<IClickHandler>(hit);
    throw Error(Format("{0}: it would not hear the tap, which lands on {1} and goes to {2}", path, hit->Path(),
                       heard ? heard->Path() : "nothing"));
  }
  TapAt(point);
}

void Playtest::Close(std::string_view view) {
  UIManager& views = UIManager::GetInstance();
  if (!views.PanelIsOpen(view)) throw Error(Format("{0}: that view is not open", view));
  const Ref<Node> root = views.GetPanelView(view)->m_uiPanelObject;
  for (const std::string_view name : kCloseNames) {
    std::vector<const Node*> queue = {root.Get()};
    for (size_t next = 0; next < queue.size(); ++next) {
      for (const Ptr<Node>& child : queue[next]->Children()) {
        if (!child->ActiveSelf()) continue;
        queue.push_back(child.Get());
        if (child->Name() != name) continue;
        try {
          Tap(PathBelow(view, root, child));
          return;
        } catch (const Error&) {
          // Covered or out of reach: the next one.
        }
      }
    }
  }
  throw Error(Format("{0}: no close button is in reach", view));
}

void Playtest::Tap(Cell cell) {
  BringIntoView(cell, cell);
  TapAt(AimAt(cell));
}

void Playtest::Drag(Cell from, Cell to) {
  BringIntoView(from, to);
  DragAt(AimAt(from), ScreenPoint(to));
}

void Playtest::DragToPoint(Cell from, Vec2 to) {
  BringIntoView(from, from);
  DragAt(AimAt(from), to);
}

void Playtest::BringIntoView(Cell first, Cell second) {
  if (!Camera::Main()) throw Error("there is no map on the screen");
  if (IsInReach(first) && IsInReach(second)) return;
  Node& camera = Camera::Main()->GetNode();
  camera.SetPosition(Vec3(Vec2(WorldPoint(first) + WorldPoint(second)) / 2.0f, camera.Position().z));
  Frames();
  for (Cell cell : {first, second}) {
    if (IsInReach(cell)) continue;
    const Ref<Node> over = HitTest(ScreenPoint(cell)).node;
    throw Error(Format("the cell {0} is out of sight or under the interface{1}", cell,
                       over ? Format(" ({0})", over->Path()) : std::string()));
  }
}

// A deliberate tap waits out the burst of the one before, as a player does who sees what the last tap did.
void Playtest::AwaitFreshPress(Vec2 point) {
  while (InputModule::HoldsPressAt(point)) Frames();
}

void Playtest::TapAt(Vec2 point) {
  AwaitFreshPress(point);
  Input::Press(point);
  Input::Release();
  Frames(3);
}

void Playtest::DragAt(Vec2 from, Vec2 to) {
  AwaitFreshPress(from);
  Input::Press(from);
  Frames(kRestFrames);
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    Input::Move(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    Frames();
  }
  Frames(kRestFrames);
  Input::Release();
  Frames(2);
}

// The monkey has its own series, so that it leaves the game's random numbers alone.
void Playtest::Monkey(int gestures) {
  constexpr int kKinds = 10;
  constexpr int kTaps = 6;
  constexpr int kLongestRest = 10;
  for (int gesture = 0; gesture < gestures; ++gesture) {
    const int kind = static_cast<int>(monkey() % kKinds);
    const Vec2 point = RandomPoint();
    if (kind < kTaps) {
      TapAt(point);
    } else if (kind < kKinds - 1) {
      DragAt(point, Lerp(point, RandomPoint(), 0.4f));
    } else {
      Input::TurnWheel(point, monkey() % 2 ? 1 : -1);
    }
    Frames(1 + static_cast<int>(monkey() % kLongestRest));
  }
}

Vec2 Playtest::RandomPoint() { return Vec2{monkey() % Screen::Width(), monkey() % Screen::Height()}; }

}  // namespace fern
