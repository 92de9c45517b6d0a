#include "hud/hud_clearance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <string>

#include "core/game_constants.h"
#include "core/game_server.h"
#include "hud/core/hud_base.h"
#include "hud/core/hud_kind.h"
#include "hud/core/hud_type.h"
#include "hud/hud_manager.h"
#include "map/cell_proxy.h"
#include "map/global_grid.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/articles/article_simple_move.h"
#include "merge/normal_article.h"
#include "platform/draw/affine.h"
#include "platform/draw/camera.h"
#include "platform/draw/renderer.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "platform/scene/tree_watch.h"
#include "platform/skeleton/skeleton_renderer.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/rect_layout.h"
#include "specials/bubbles/bubble_landing.h"
#include "sprites/article_sprite.h"
#include "sprites/base_sprite.h"
#include "sprites/graphics/sprite_graphic.h"
#include "sprites/sprite_proxy.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_manager.h"
#include "ui/motion/float_up_and_down.h"
#include "ui/widgets/flex_bar.h"

namespace fern {
namespace {

// A part larger than this share of the screen both ways is a backdrop to tap, not a button or panel to keep clear of;
// a bar along an edge, as the details bar at the foot, is one.
constexpr float kLargestButton = 0.4f;
// A part whose top stands within this share of the screen's height from its top edge is in the top bar.
constexpr float kTopBar = 0.06f;
// The deepest share of the screen's height that a part of the top bar reaches down, as the player's card.
constexpr float kTopBarDeepest = 0.15f;
// A move up or down takes a popup further from what it points at than a move sideways.
constexpr float kUpOrDownCost = 2;
// How far a mark may stand from its sprite when it moves clear of the bubbles on the map, in its own heights: it stays
// by what it tells of, so that a player sees whose it is.
constexpr float kStrayFromBubbles = 0.25f;
// How far a mark moves, at most, to stand clear of the bubbles on the map, in its own sizes.
constexpr float kFurthestFromBubbles = 3;
// How far round a healing strip the articles are that it keeps off, and how far it moves, at most, to stand clear of
// them, in its own sizes.
constexpr float kArticlesAround = 2;
constexpr float kStrayFromArticles = 2;

Rect MovedBy(const Rect& rect, Vec2 by) { return {rect.x + by.x, rect.y + by.y, rect.width, rect.height}; }
Rect Grown(const Rect& rect, float by) { return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by}; }

constexpr float kSlack = 0.01f;

int Covering(const Rect& popup, std::span<const Rect> buttons, float margin) {
  return static_cast<int>(
      std::ranges::count_if(buttons, [&](const Rect& button) { return Grown(button, margin).Overlaps(popup); }));
}

// Along one axis: the move that brings [low, low + size) inside [areaLow, areaHigh), or none for one too large.
float IntoSpan(float low, float size, float areaLow, float areaHigh) {
  if (size > areaHigh - areaLow) return 0;
  if (low < areaLow) return areaLow - low;
  if (low + size > areaHigh) return areaHigh - (low + size);
  return 0;
}

// Whether `placed` stands by `body`, as a mark by its sprite that rests at `rest`: over some of what lies between the
// rest and the body, or a little off, and straight over, under or beside the body rather than across a corner.
bool ByItsSprite(const Rect& placed, const Rect& body, const Rect& rest) {
  if (!Grown(platform::Union(body, rest), kStrayFromBubbles * placed.height).Overlaps(placed)) return false;
  const bool over = placed.x < body.Max().x && body.x < placed.Max().x;
  const bool beside = placed.y < body.Max().y && body.y < placed.Max().y;
  return over || beside;
}

// The nearest place right under `body`, over it or a little to either side, where `mark` covers none of `obstacles`
// and stays whole on the screen. None when no such place is clear.
std::optional<Vec2> UnderItsSprite(const Rect& mark, const Rect& body, const Rect& screen,
                                   std::span<const Rect> obstacles, float margin) {
  const Rect inner = Grown(screen, -margin);
  const float down = body.y - margin - mark.Max().y;
  const float middle = body.Center().x - mark.Center().x;
  std::optional<Vec2> best;
  for (const float across :
       {middle, middle - mark.width / 4, middle + mark.width / 4, middle - mark.width / 2, middle + mark.width / 2}) {
    const Vec2 move(across, down);
    const Rect at = MovedBy(mark, move);
    if (at.x < inner.x || at.y < inner.y || at.Max().x > inner.Max().x || at.Max().y > inner.Max().y) continue;
    if (Covering(at, obstacles, margin) > 0) continue;
    if (!best || glm::length(move) < glm::length(*best)) best = move;
  }
  return best;
}

// The nearest place by `body` where `mark` covers none of `obstacles` and stays whole on the screen: where it rests or
// half its width to either side, or beside the body, from the height where it rests down past the body's middle. A
// mark that last stood to one side of its sprite stays there while it is clear and not further than a mark's size
// more, as in ShiftClear. None when no such place is clear.
std::optional<Vec2> BesideItsSprite(const Rect& mark, const Rect& body, const Rect& screen,
                                    std::span<const Rect> obstacles, float margin, std::optional<Vec2> side) {
  const Rect inner = Grown(screen, -margin);
  const float toMiddle = body.Center().y - mark.Center().y;
  const float away = toMiddle > 0 ? -1.f : 1.f;
  const std::array<float, 5> xs{0, -mark.width / 2, mark.width / 2, body.x - margin - mark.Max().x,
                                body.Max().x + margin - mark.x};
  const std::array<float, 9> ys{0,
                                toMiddle / 4,
                                toMiddle / 2,
                                toMiddle * 3 / 4,
                                toMiddle,
                                toMiddle * 5 / 4,
                                toMiddle * 3 / 2,
                                away * kStrayFromBubbles * mark.height / 2,
                                away * kStrayFromBubbles * mark.height};
  const float size = std::max(mark.width, mark.height);
  std::optional<Vec2> best;
  float bestCost = std::numeric_limits<float>::max();
  std::optional<Vec2> kept;
  float keptCost = std::numeric_limits<float>::max();
  for (const float x : xs) {
    // Over the body it keeps to where it rests or a little above, off the sprite's head.
    const bool besideTheBody = MovedBy(mark, {x, 0}).Max().x <= body.x || MovedBy(mark, {x, 0}).x >= body.Max().x;
    for (const float y : ys) {
      if (!besideTheBody && y * away < 0) continue;
      const Rect at = MovedBy(mark, {x, y});
      if (at.x < inner.x - kSlack || at.Max().x > inner.Max().x + kSlack || at.y < inner.y - kSlack ||
          at.Max().y > inner.Max().y + kSlack) {
        continue;
      }
      if (!ByItsSprite(at, body, mark) || Covering(at, obstacles, margin) > 0) continue;
      const float cost = std::abs(x) + kUpOrDownCost * std::abs(y);
      if (cost < bestCost) {
        best = Vec2{x, y};
        bestCost = cost;
      }
      const bool onSide = side && std::abs(side->x) >= 0.5f && std::abs(x) >= 0.5f && (x > 0) == (side->x > 0);
      if (onSide && cost < keptCost) {
        kept = Vec2{x, y};
        keptCost = cost;
      }
    }
  }
  if (kept && keptCost <= bestCost + size) return kept;
  return best;
}

}  // namespace

Vec2 HUDClearance::ShiftClear(const Rect& popup, const Rect& screen, std::span<const Rect> buttons, float margin,
                              Reach reach, std::optional<Vec2> side, std::optional<float> furthest) {
  // A popup whose middle is off the screen stands over something out of sight: pulled in, it would hang at the edge
  // wherever the camera goes, over whatever is there. It goes out of sight with what it stands over. A plot's sign
  // stands at the plot's edge, so a sign cut by the screen's edge is over a plot in sight, and shows whole.
  if (reach == Reach::MiddleInView && !screen.Contains(popup.Center())) return Vec2(0);
  if (reach == Reach::PartInView && !screen.Overlaps(popup)) return Vec2(0);
  const Rect inner = Grown(screen, -margin);
  const Vec2 in{IntoSpan(popup.x, popup.width, inner.x, inner.Max().x),
                IntoSpan(popup.y, popup.height, inner.y, inner.Max().y)};
  std::vector<Rect> grown;
  grown.reserve(buttons.size());
  for (const Rect& button : buttons) grown.push_back(Grown(button, margin));
  // How many buttons the popup covers moved by `shift`, counted no further than `enough`: past it the count decides
  // nothing, and on ground crowded with things to keep clear of, counting every one for every place tried cost a frame
  // milliseconds.
  const auto covering = [&](Vec2 shift, int enough = std::numeric_limits<int>::max()) {
    const Rect at = MovedBy(popup, shift);
    int count = 0;
    for (const Rect& button : grown) {
      if (button.Overlaps(at) && ++count >= enough) break;
    }
    return count;
  };
  if (covering(in, 1) == 0) return in;

  // The places worth trying stand just beside a button, on each of its sides, or where the popup stands already, along
  // each axis: every pair of them is tried, nearer buttons first and all of them only when those give no clear place.
  // A place that clears every button beats any that leaves one covered, and a nearer beats a further, a move up or
  // down counting for more than one sideways. A popup that last stood to one side of what it keeps clear of stays on
  // that side while a clear place is there, unless the other side is nearer by more than the popup's own size: when
  // what is near moves a little, the nearest way out flips from one side to the other, and the popup would jump
  // across the screen while nothing the player did moved it.
  const float popupSize = std::max(popup.width, popup.height);
  const auto onSide = [&side](Vec2 move) {
    if (!side) return false;
    for (int axis = 0; axis < 2; ++axis) {
      const float was = (*side)[axis];
      if (std::abs(was) < 0.5f) continue;
      if (std::abs(move[axis]) < 0.5f || (move[axis] > 0) != (was > 0)) return false;
    }
    return true;
  };
  const auto search = [&](float reach) {
    const Rect near = Grown(MovedBy(popup, in), reach);
    std::vector<float> xs{in.x};
    std::vector<float> ys{in.y};
    for (const Rect& button : grown) {
      if (!button.Overlaps(near)) continue;
      xs.push_back(button.x - popup.Max().x);
      xs.push_back(button.Max().x - popup.x);
      ys.push_back(button.y - popup.Max().y);
      ys.push_back(button.Max().y - popup.y);
    }
    // Keeps those that leave the popup on the screen; a popup too large for it is not moved along that axis.
    const auto onScreen = [](std::vector<float>& moves, float low, float size, float areaLow, float areaHigh) {
      if (size > areaHigh - areaLow) {
        moves.assign(1, 0.f);
        return;
      }
      std::erase_if(moves,
                    [&](float move) { return low + move < areaLow - kSlack || low + move + size > areaHigh + kSlack; });
    };
    onScreen(xs, popup.x, popup.width, inner.x, inner.Max().x);
    onScreen(ys, popup.y, popup.height, inner.y, inner.Max().y);
    std::optional<Vec2> best;
    int bestCovering = std::numeric_limits<int>::max();
    float bestCost = std::numeric_limits<float>::max();
    std::optional<Vec2> kept;  // the nearest clear place on the side it stood
    float keptCost = std::numeric_limits<float>::max();
    for (const float x : xs) {
      for (const float y : ys) {
        const float cost = std::abs(x - in.x) + kUpOrDownCost * std::abs(y - in.y);
        const bool mayKeep = cost < keptCost && onSide({x, y});
        if (bestCovering == 0 && cost >= bestCost && !mayKeep) continue;
        // Only a count below the best, or equal to it at a lower cost, can win; a place on the side it stood is kept
        // only when it covers none.
        const int enough = cost < bestCost
                               ? (bestCovering == std::numeric_limits<int>::max() ? bestCovering : bestCovering + 1)
                               : std::max(bestCovering, 1);
        const int under = covering({x, y}, enough);
        if (under == 0 && mayKeep) {
          kept = Vec2{x, y};
          keptCost = cost;
        }
        if (under < bestCovering || (under == bestCovering && cost < bestCost)) {
          best = Vec2{x, y};
          bestCovering = under;
          bestCost = cost;
        }
      }
    }
    if (kept && bestCovering == 0 && keptCost <= bestCost + popupSize) return std::pair{*kept, 0};
    return std::pair{best.value_or(in), bestCovering};
  };
  const auto [nearby, under] = search(std::max(popup.width, popup.height));
  if (under == 0) return nearby;
  const auto [anywhere, stillUnder] = search(furthest.value_or(std::max(screen.width, screen.height)));
  return stillUnder < under ? anywhere : nearby;
}

Vec2 HUDClearance::ShiftOutOfSight(const Rect& widget, Vec2 sprite, const Rect& screen, std::span<const Rect> buttons,
                                   float margin) {
  if (screen.Contains(sprite)) return Vec2(0);
  // One that would only peek in from past the edge, its middle off the screen, shows nothing to read or tap: it goes
  // too, as the net's request for its shears over a net under the bottom edge.
  if (screen.Contains(widget.Center()) && Covering(widget, buttons, margin) == 0) return Vec2(0);
  // Along each axis on which the sprite is off the screen, the move that takes the widget past that edge.
  std::optional<Vec2> best;
  const auto consider = [&best](Vec2 move) {
    if (!best || std::abs(move.x) + std::abs(move.y) < std::abs(best->x) + std::abs(best->y)) best = move;
  };
  if (sprite.x < screen.x) consider({std::min(0.f, screen.x - widget.Max().x), 0});
  if (sprite.x > screen.Max().x) consider({std::max(0.f, screen.Max().x - widget.x), 0});
  if (sprite.y < screen.y) consider({0, std::min(0.f, screen.y - widget.Max().y)});
  if (sprite.y > screen.Max().y) consider({0, std::max(0.f, screen.Max().y - widget.y)});
  return best.value_or(Vec2(0));
}

HUDClearance::HUDClearance() = default;
HUDClearance::~HUDClearance() = default;

namespace {

// Whether `node` lies in a report that slides out of a button for a moment and back by itself, as the task button's
// "Keep merging 4 / 10": what stands over the map keeps its place under it rather than jump aside and back while the
// player reaches for it, and the camera does not pan for it.
bool InPassingReport(const platform::Node& node, const platform::Node* below) {
  for (const platform::Node* at = &node; at && at != below; at = at->Parent().Get()) {
    if (at->PeekComponent<FlexBar>()) return true;
  }
  return false;
}

}  // namespace

void HUDClearance::ListButtons(const Ref<platform::Node>& main) {
  buttons.clear();
  viewers.clear();
  listedFrom.reset();
  if (!main) return;
  listedFrom = std::make_unique<platform::TreeWatch>(main);
  listedShape = listedFrom->Shape();
  const auto viewerOf = [this](const platform::Node& node) {
    const Ref<platform::Canvas> canvas = platform::Canvas::Of(node);
    const auto found = std::ranges::find(viewers, canvas, &Viewer::canvas);
    if (found != viewers.end()) return static_cast<size_t>(found - viewers.begin());
    viewers.push_back({canvas, nullptr});
    return viewers.size() - 1;
  };
  for (const Ref<platform::Button>& button : main->GetComponentsInChildren<platform::Button>()) {
    Listed listed{{button.Get()}, viewerOf(button->GetNode()), {}};
    for (const Ref<platform::Graphic>& graphic : button->GetNode().GetComponentsInChildren<platform::Graphic>(true)) {
      if (graphic->GetNode().GetComponent<platform::Button>()) continue;
      if (InPassingReport(graphic->GetNode(), &button->GetNode())) continue;
      listed.shows.push_back({graphic.Get()});
    }
    buttons.push_back(std::move(listed));
  }
  // A panel that takes the taps on it, as the home level's, is as much in the way as a button.
  for (const Ref<platform::Graphic>& graphic : main->GetComponentsInChildren<platform::Graphic>()) {
    if (!graphic->CatchesHits() || graphic->GetNode().GetComponent<platform::Button>()) continue;
    if (InPassingReport(graphic->GetNode(), main.Get())) continue;
    buttons.push_back({{graphic.Get()}, viewerOf(graphic->GetNode()), {}});
  }
  // Nothing was found on the screen yet.
  rectsFor = 0;
}

void HUDClearance::FollowTheView() {
  bool same = listedFrom->Changes() == rectsFor && platform::Screen::Size() == rectsScreen;
  for (Viewer& viewer : viewers) {
    // The camera that the canvas is seen through, as LocalToScreen would find it.
    const Ref<platform::Camera> camera = viewer.canvas ? viewer.canvas->GetCamera() : nullptr;
    const Vec3 at = camera ? camera->GetNode().Position() : Vec3(0);
    const float size = camera ? camera->orthographicSize : 0;
    if (camera == viewer.camera && at == viewer.at && size == viewer.size) continue;
    viewer = {viewer.canvas, camera, at, size};
    same = false;
  }
  if (same) return;
  rectsFor = listedFrom->Changes();
  rectsScreen = platform::Screen::Size();
  ++view;
}

std::vector<Rect> HUDClearance::ScreenParts() {
  const Ref<platform::Node>& main = UIManager::GetInstance().LayerNode(UIPanelLayer::Main);
  if (!listedFrom || listedFrom->Root() != main || listedFrom->Shape() != listedShape) ListButtons(main);
  if (!listedFrom) return {};
  FollowTheView();
  const Vec2 screen = platform::Screen::Size();
  // Where a part stands on the screen now, found once for each view of the screen.
  const auto onScreen = [this](Part& part, size_t viewer) -> const std::optional<Rect>& {
    if (part.seen == view) return part.rect;
    part.seen = view;
    part.rect.reset();
    const platform::RectLayout* layout = platform::RectLayout::Of(part.widget->GetNode());
    if (!layout) return part.rect;
    const platform::Camera* camera = viewers[viewer].camera.Get();
    const Rect local = layout->LocalRect();
    const Vec2 low = layout->LocalToScreen(local.Min(), camera);
    const Vec2 high = layout->LocalToScreen(local.Max(), camera);
    const Rect rect = Rect::FromCorners(glm::min(low, high), glm::max(low, high));
    if (rect.width > 0 && rect.height > 0) part.rect = rect;
    return part.rect;
  };
  std::vector<Rect> rects;
  for (auto& [button, viewer, shows] : buttons) {
    if (!button.widget || !button.widget->IsActiveAndEnabled()) continue;
    const std::optional<Rect>& found = onScreen(button, viewer);
    if (!found) continue;
    Rect rect = *found;
    for (Part& shown : shows) {
      if (!shown.widget || !shown.widget->IsActiveAndEnabled()) continue;
      if (const std::optional<Rect>& part = onScreen(shown, viewer)) rect = platform::Union(rect, *part);
    }
    if (rect.width > screen.x * kLargestButton && rect.height > screen.y * kLargestButton) continue;
    rects.push_back(rect);
  }
  return rects;
}

// The player's card and the counters along the top edge make one bar: a gap between two of them is the bar's too, or a
// sign brought in from above the screen would rest there, in the bar between its counters. The bar reaches down as far
// as the lowest of them, as the energy's timer under its counter: under a counter that hangs less far, as the
// builders', a sign stood tucked in among the counters, its words against the timer.
std::vector<Rect> HUDClearance::TopBarGaps(std::span<const Rect> parts, Vec2 screen) {
  std::vector<Rect> bar;
  for (const Rect& rect : parts) {
    if (rect.Max().y >= screen.y * (1 - kTopBar)) bar.push_back(rect);
  }
  if (bar.empty()) return {};
  // A column of buttons down from the top edge is no part of the bar's depth.
  float low = screen.y;
  for (const Rect& rect : bar) {
    if (rect.height <= screen.y * kTopBarDeepest) low = std::min(low, rect.y);
  }
  std::ranges::sort(bar, {}, &Rect::x);
  std::vector<Rect> gaps;
  for (size_t index = 1; index < bar.size(); ++index) {
    Rect& left = bar[index - 1];
    const Rect& right = bar[index];
    if (right.x > left.Max().x) {
      const float bottom = std::min(low, std::max(left.y, right.y));
      gaps.push_back({left.Max().x, bottom, right.x - left.Max().x, screen.y - bottom});
    }
    // What reaches furthest right so far stands left of the next.
    if (right.Max().x < left.Max().x) bar[index] = left;
  }
  // Under each part, down to the bar's lowest edge.
  for (const Rect& rect : parts) {
    if (rect.Max().y < screen.y * (1 - kTopBar) || rect.y <= low) continue;
    gaps.push_back({rect.x, low, rect.width, rect.y - low});
  }
  return gaps;
}

void HUDClearance::Track(const Ptr<HUDBase>& widget) {
  if (!widget) return;
  const HUDKind& kind = HUDKind::Of(widget->Kind());
  if (kind.yields) return Add(widget, Reach::MiddleInView, Role::Mark);
  if (kind.underRising && !kind.keepClear) return Add(widget, Reach::MiddleInView, Role::Still);
  Add(widget, Reach::MiddleInView, kind.placement == HUDKind::Placement::Position ? Role::Label : Role::Popup);
}

void HUDClearance::TrackSign(const Ptr<HUDBase>& sign) { Add(sign, Reach::PartInView, Role::Popup); }

void HUDClearance::TrackArrow(const Ptr<HUDBase>& arrow) {
  if (!arrow) return;
  const Ref<HUDBase> ref(arrow.Get());
  if (std::ranges::find(arrows, ref) == arrows.end()) arrows.push_back(ref);
}

std::vector<Ref<HUDBase>> HUDClearance::Signs() const {
  std::vector<Ref<HUDBase>> signs;
  for (const Tracked& tracked : widgets) {
    if (tracked.reach == Reach::PartInView && tracked.widget) signs.push_back(tracked.widget);
  }
  return signs;
}

void HUDClearance::KeepSignsOff(BaseSprite& sprite) {
  const Ref<BaseSprite> ref(&sprite);
  if (std::ranges::find(signsKeepOff, ref) == signsKeepOff.end()) signsKeepOff.push_back(ref);
}

void HUDClearance::KeepOff(int over, BaseSprite& sprite) {
  const Ref<BaseSprite> ref(&sprite);
  const bool listed =
      std::ranges::any_of(keptOff, [&](const KeptOff& each) { return each.over == over && each.sprite == ref; });
  if (!listed) keptOff.push_back({over, ref});
}

void HUDClearance::Choose(BaseSprite* sprite) { chosen = Ref<BaseSprite>(sprite); }

void HUDClearance::Add(const Ptr<HUDBase>& widget, Reach reach, Role role) {
  if (!widget) return;
  const Ref<HUDBase> ref(widget.Get());
  const auto found = std::ranges::find(widgets, ref, &Tracked::widget);
  if (found == widgets.end()) widgets.push_back({ref, reach, role, nullptr, 0, {}, std::nullopt});
}

const std::vector<Ref<platform::Renderer>>& HUDClearance::DrawnBy(Tracked& tracked, const Ref<platform::Node>& go) {
  if (!tracked.drawn || tracked.drawn->Root() != go || tracked.drawn->Shape() != tracked.listedShape) {
    tracked.drawn = std::make_unique<platform::TreeWatch>(go);
    tracked.listedShape = tracked.drawn->Shape();
    tracked.renderers = go->GetComponentsInChildren<platform::Renderer>();
  }
  return tracked.renderers;
}

namespace {

// Where a sprite's pictures are drawn on the map, if it shows. A creature drawn by its skeleton is where its pose
// stands, not the room its skeleton keeps to move in, four times its size each way: taken for the creature, that room
// kept its own mark off every place by it, and the mark of a customer beside the buttons hung a few cells away, over a
// pine or the clouds.
std::optional<Rect> DrawnOnTheMap(const BaseSprite& sprite) {
  const Ptr<SpriteGraphic>& graphic = sprite.Graphic();
  const Ref<platform::Node> drawn = graphic ? graphic->GetSceneObject() : nullptr;
  if (!drawn || !drawn->ActiveInHierarchy()) return std::nullopt;
  std::optional<Rect> bounds;
  for (const auto& [renderer, skeleton] : graphic->Renderers()) {
    const Rect at =
        skeleton ? platform::Affine::FromMatrix(skeleton->GetNode().LocalToWorld()).Apply(skeleton->SetupBounds())
                 : renderer->Bounds();
    bounds = bounds ? platform::Union(*bounds, at) : at;
  }
  return bounds;
}

// An article that stands round a widget, as what it is: the map asks this of every article round each widget on every
// frame, and a cast of each from scratch cost as much as the rest.
struct Around {
  const BaseSprite& sprite;
  const ArticleSprite* article;  // null for a sprite of the articles' type that is none
  const NormalArticle* normal;   // null for one that is not a normal article

  bool Has(int64_t function) const { return normal && normal->HasFunction(function); }
};

// Which sprites one walk of the map's cells has met: an article that stands on several cells is met on each. On
// crowded ground a search of a list of those met, for every cell, cost more than all else that the walk does, so each
// sprite is marked with the walk that met it last.
class MetOnce {
 public:
  MetOnce() {
    if (++walk == 0) {  // the marks have come round: those left would read as this walk's
      std::ranges::fill(marks, 0);
      walk = 1;
    }
  }
  MetOnce(const MetOnce&) = delete;
  MetOnce& operator=(const MetOnce&) = delete;

  // Whether this walk meets the sprite for the first time now.
  bool First(int spriteId) {
    if (spriteId < 0 || spriteId >= kMarked) {
      if (std::ranges::find(others, spriteId) != others.end()) return false;
      others.push_back(spriteId);
      return true;
    }
    const auto at = static_cast<size_t>(spriteId);
    if (at >= marks.size()) marks.resize(at + 1, 0);
    if (marks[at] == walk) return false;
    marks[at] = walk;
    return true;
  }

 private:
  static constexpr int kMarked = 1 << 20;  // the ids marked in place; any other is listed
  static inline std::vector<uint32_t> marks;
  static inline uint32_t walk = 0;
  std::vector<int> others;
};

// Each article on open ground whose middle is seen inside `near` of the screen, but the one under `over`, read from
// the map's cells there and never by a walk of every sprite on the map: those that `wanted` asks for are handed to
// `visit` with the middle half of their pictures on the screen, the part a player looks for and taps.
template <typename Wanted, typename Visit>
void EachArticleAround(const Rect& near, int over, const platform::Camera& camera, Wanted wanted, Visit visit) {
  const Ptr<TreasureProxy>& map = GameServer::GetInstance().treasureProxy;
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  if (!map || !sprites) return;
  // The cells under that part of the screen, with one more all round for the pictures that stand taller or wider than
  // their cells.
  std::optional<Cell> low;
  std::optional<Cell> high;
  for (const Vec2 corner : {near.Min(), near.Max(), Vec2(near.x, near.Max().y), Vec2(near.Max().x, near.y)}) {
    const Cell cell = GlobalGrid::ConvertWorldToCell(camera.ScreenToWorldPoint(Vec3(corner, 0)));
    low = low ? glm::min(*low, cell) : cell;
    high = high ? glm::max(*high, cell) : cell;
  }
  MetOnce seen;
  for (const Cell cell : RectInt::At(*low - Cell(1), *high - *low + Cell(3))) {
    const std::optional<int> spriteId = map->TryGetNormalId(cell);
    if (!spriteId) continue;
    const CellProxy* ground = map->GetModel(cell);
    if (!ground || ground->State() == CellState::Null || ground->State() == CellState::Locked) continue;
    if (*spriteId == over || !seen.First(*spriteId)) continue;
    const BaseSprite* sprite = sprites->PeekSprite<BaseSprite>(*spriteId);
    if (!sprite || sprite->MonitorDead() || !sprite->IsType(GameConstants::GAMEOBJECT_SPRITE_ARTICLE)) continue;
    // The normal articles were cast as they were added to the map; only another kind of sprite is cast here.
    const NormalArticle* normal = sprites->PeekSprite<NormalArticle>(*spriteId);
    const Around article{*sprite, normal ? normal : dynamic_cast<const ArticleSprite*>(sprite), normal};
    if (!wanted(article)) continue;
    // What the finger drags stands nowhere yet, and may be on its way to what stands over it, as a dish to its
    // customer's mark: a widget that gave way to it would run from the drop meant for it.
    if (article.article && article.article->ArticleMove() && article.article->ArticleMove()->Carried()) continue;
    if (!near.Contains(Vec2(camera.WorldToScreenPoint(sprite->Position())))) continue;
    const std::optional<Rect> world = DrawnOnTheMap(*sprite);
    if (!world) continue;
    const Vec2 a(camera.WorldToScreenPoint(Vec3(world->Min(), 0)));
    const Vec2 b(camera.WorldToScreenPoint(Vec3(world->Max(), 0)));
    const Rect area = Rect::FromCorners(glm::min(a, b), glm::max(a, b));
    visit(*sprite, Rect{area.x + area.width / 4, area.y + area.height / 4, area.width / 2, area.height / 2});
  }
}

}  // namespace

std::vector<Rect> HUDClearance::ArticlesAround(const Rect& popup, int over, const platform::Camera& camera,
                                               int64_t function) {
  std::vector<Rect> middles;
  EachArticleAround(
      Grown(popup, kArticlesAround * std::max(popup.width, popup.height)), over, camera,
      [function](const Around& article) { return function == 0 || article.Has(function); },
      [&middles](const BaseSprite&, const Rect& middle) { middles.push_back(middle); });
  return middles;
}

HUDClearance::AroundAMark HUDClearance::ArticlesAroundAMark(const Rect& mark, int over, const platform::Camera& camera,
                                                            Tracked& tracked) {
  // What came down round it and has gone since is no longer given way to.
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  std::erase_if(tracked.gaveWayTo, [&sprites](int spriteId) {
    const Ptr<BaseSprite> sprite = sprites ? sprites->GetSprite<BaseSprite>(spriteId) : nullptr;
    return !sprite || sprite->MonitorDead();
  });
  AroundAMark around;
  // What the article that was asked about last is, for its visit, which comes straight after: a mark asks this of
  // every article round it on every frame, and each question cast the sprite again.
  struct {
    bool source = false;
    // Whether the player taps it for someone who waits there: a customer, or a helper's perch, as the rain owl's, where
    // a tap looks after the owl resting on it.
    bool waits = false;
    bool landed = false;
    bool listed = false;  // among those it gave way to already
  } asked;
  EachArticleAround(
      Grown(mark, kArticlesAround * std::max(mark.width, mark.height)), over, camera,
      [&](const Around& article) {
        asked.source = article.Has(GameConstants::ARTICLE_FUNCTION_TOUCHDROP);
        asked.waits = article.Has(GameConstants::ARTICLE_FUNCTION_SPINE_ORDER) ||
                      article.Has(GameConstants::ARTICLE_FUNCTION_ALTAR);
        asked.listed = std::ranges::find(tracked.gaveWayTo, article.sprite.SpriteID()) != tracked.gaveWayTo.end();
        asked.landed = asked.listed || (article.article && article.article->IsNew());
        return asked.source || asked.waits || asked.landed;
      },
      [&](const BaseSprite& sprite, const Rect& middle) {
        if (asked.landed) {
          if (!asked.listed) tracked.gaveWayTo.push_back(sprite.SpriteID());
          around.landed.push_back(middle);
        }
        if (asked.waits) around.customers.push_back(middle);
        if (asked.source) around.sources.push_back(middle);
      });
  return around;
}

void HUDClearance::Release() {
  widgets.clear();
  arrows.clear();
  signsKeepOff.clear();
  keptOff.clear();
  chosen = Ref<BaseSprite>();
  moved.clear();
  buttons.clear();
  viewers.clear();
  listedFrom.reset();
}

namespace {

// Whether an open window hides the screens over the map, and with them covers the map.
bool AWindowCoversTheMap() {
  const UIManager& views = UIManager::GetInstance();
  for (const std::string& name : views.OpenViewNames()) {
    const Ptr<UIBaseView> view = views.GetPanelView(name);
    if (view && view->m_uiHideVirtualMainView) return true;
  }
  return false;
}

}  // namespace

void HUDClearance::Update() {
  std::erase_if(widgets, [](const Tracked& each) { return !each.widget || !each.widget->HudObject(); });
  std::erase_if(moved, [](const Moved& entry) { return !entry.widget || !entry.widget->HudObject(); });
  std::erase_if(arrows, [](const Ref<HUDBase>& arrow) { return !arrow || !arrow->HudObject(); });
  std::erase_if(signsKeepOff, [](const Ref<BaseSprite>& sprite) { return !sprite || sprite->MonitorDead(); });
  std::erase_if(keptOff, [](const KeptOff& each) { return !each.sprite || each.sprite->MonitorDead(); });
  if (chosen && chosen->MonitorDead()) chosen = Ref<BaseSprite>();
  if (widgets.empty()) return;
  // A window that hides the screens over the map covers the map as well: what stands on the map is out of reach under
  // it, and stays where it stood rather than go into the room that the hidden buttons left, where it would peek past
  // the window's edge. It is placed again once the window closes.
  if (AWindowCoversTheMap()) return;
  const Ref<platform::Camera> camera = platform::Camera::Main();
  if (!camera) return;
  const Rect screen{0, 0, platform::Screen::Size().x, platform::Screen::Size().y};
  const auto seen = [&camera](const Rect& world) {
    const Vec3 low = camera->WorldToScreenPoint(Vec3(world.Min(), 0));
    const Vec3 high = camera->WorldToScreenPoint(Vec3(world.Max(), 0));
    return Rect::FromCorners(glm::min(Vec2(low), Vec2(high)), glm::max(Vec2(low), Vec2(high)));
  };
  // Where a sprite is drawn on the screen, if it shows.
  const auto drawnOf = [&seen](const BaseSprite& sprite) -> std::optional<Rect> {
    const std::optional<Rect> bounds = DrawnOnTheMap(sprite);
    if (!bounds) return std::nullopt;
    return seen(*bounds);
  };
  // Where the sprites that the signs keep off are drawn on the screen, found once a frame if a sign is placed.
  std::optional<std::vector<Rect>> signsKeptOff;
  const auto spritesKeptOff = [&]() -> const std::vector<Rect>& {
    if (signsKeptOff) return *signsKeptOff;
    signsKeptOff.emplace();
    for (const Ref<BaseSprite>& sprite : signsKeepOff) {
      if (const std::optional<Rect> drawn = drawnOf(*sprite)) signsKeptOff->push_back(*drawn);
    }
    return *signsKeptOff;
  };
  // Where a guide's arrow that points at a sprite may stand on the screen, anywhere along its bob: words on it would
  // leave both unread.
  const auto arrowSeen = [&seen](const Ptr<HUDBase>& arrow) -> std::optional<Rect> {
    const Ref<platform::Node> go = arrow && arrow->IsShowing() ? arrow->HudObject() : nullptr;
    if (!go || !go->ActiveInHierarchy()) return std::nullopt;
    std::optional<Rect> bounds;
    for (const Ref<platform::Renderer>& renderer : go->GetComponentsInChildren<platform::Renderer>()) {
      bounds = bounds ? platform::Union(*bounds, renderer->Bounds()) : renderer->Bounds();
    }
    if (!bounds) return std::nullopt;
    float bob = 0;
    for (const Ref<FloatUpAndDown>& floats : go->GetComponentsInChildren<FloatUpAndDown>()) {
      bob = std::max(bob, std::abs(floats->m_YOffset));
    }
    return seen({bounds->x, bounds->y - bob, bounds->width, bounds->height + 2 * bob});
  };
  const auto arrowOver = [&arrowSeen](const BaseSprite& sprite) {
    return arrowSeen(HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(sprite.SpriteID(), HUDType::GuidanceArrow));
  };
  // Where the sprites named for the sprite `over` are drawn on the screen, with the arrows that point at them.
  const auto keptOffOver = [&](int over) {
    std::vector<Rect> rects;
    for (const KeptOff& each : keptOff) {
      if (each.over != over) continue;
      if (const std::optional<Rect> drawn = drawnOf(*each.sprite)) rects.push_back(*drawn);
      if (const std::optional<Rect> arrow = arrowOver(*each.sprite)) rects.push_back(*arrow);
    }
    return rects;
  };
  // Where the chosen sprite is drawn, found once a frame if a popup over another sprite is placed: a popup that the
  // details bar pushes up would stand over what the bar tells of.
  std::optional<std::optional<Rect>> chosenDrawn;
  const auto chosenSeen = [&]() -> const std::optional<Rect>& {
    if (!chosenDrawn) chosenDrawn.emplace(chosen ? drawnOf(*chosen) : std::nullopt);
    return *chosenDrawn;
  };
  std::optional<std::vector<Rect>> onScreen;
  std::optional<std::vector<Rect>> barGaps;  // the gaps between the top bar's parts, found once a frame for the signs
  std::vector<Rect> popups;                  // where the popups and signs placed so far stand
  std::vector<Rect> marks;                   // where the marks placed so far stand
  std::vector<Rect> labels;                  // where the labels placed so far stand
  std::vector<Rect> still;                   // where the marks that stay where they are stand
  const auto bodyOf = [&drawnOf](int spriteId) -> std::optional<Rect> {
    const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
    const Ptr<BaseSprite> sprite = sprites && spriteId >= 0 ? sprites->GetSprite<BaseSprite>(spriteId) : nullptr;
    return sprite ? drawnOf(*sprite) : std::nullopt;
  };
  const auto middleOf = [&bodyOf](int spriteId) -> std::optional<Rect> {
    const std::optional<Rect> drawn = bodyOf(spriteId);
    if (!drawn) return std::nullopt;
    return Rect{drawn->x + drawn->width / 4, drawn->y + drawn->height / 4, drawn->width / 2, drawn->height / 2};
  };
  // The middles of the sprites under the marks that show, by sprite: no mark hides another's sprite, as one miner's
  // board over the other miner, whose tap would then open the wrong order. A mark that moves off another keeps off its
  // own sprite too, rather than hide a customer under its board. Found once a frame if a mark is placed.
  std::optional<std::vector<std::pair<int, Rect>>> markedSprites;
  const auto spritesUnderMarks = [&]() -> const std::vector<std::pair<int, Rect>>& {
    if (markedSprites) return *markedSprites;
    markedSprites.emplace();
    for (const Tracked& tracked : widgets) {
      const Ptr<HUDBase> mark = tracked.role == Role::Mark ? tracked.widget.Lock() : nullptr;
      if (!mark || !mark->IsShowing() || mark->spriteId < 0) continue;
      if (std::ranges::any_of(*markedSprites, [&](const auto& each) { return each.first == mark->spriteId; })) continue;
      if (const std::optional<Rect> middle = middleOf(mark->spriteId))
        markedSprites->emplace_back(mark->spriteId, *middle);
    }
    return *markedSprites;
  };
  // Where the bubbles on the map are seen, with the guides' arrows and what they point at, as the source that a task's
  // Go has brought into view: a mark stands clear of them as of a button, or what the player reaches for under it could
  // not be seen or tapped, and a tap meant for it would open what the mark stands for. Found once a frame if a mark is
  // placed.
  std::optional<std::vector<Rect>> bubbles;
  const auto bubblesSeen = [&]() -> const std::vector<Rect>& {
    if (bubbles) return *bubbles;
    bubbles.emplace();
    const auto add = [&](const Rect& onScreen) {
      if (Grown(screen, kMargin).Overlaps(onScreen)) bubbles->push_back(onScreen);
    };
    for (const Rect& drawn : BubbleLanding::DrawnOnTheMap()) add(seen(drawn));
    const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
    for (const Ref<HUDBase>& each : arrows) {
      const Ptr<HUDBase> arrow = each.Lock();
      const std::optional<Rect> shown = arrowSeen(arrow);
      if (!shown) continue;
      add(*shown);
      const Ptr<BaseSprite> target =
          sprites && arrow->spriteId >= 0 ? sprites->GetSprite<BaseSprite>(arrow->spriteId) : nullptr;
      if (target && !target->MonitorDead()) {
        if (const std::optional<Rect> drawn = drawnOf(*target)) add(*drawn);
      }
    }
    return *bubbles;
  };
  // Of those bubbles, the ones that have come down since the map opened, as the purse of goods the shop owed, which
  // the player has just been shown arriving: a mark gives way to them even where it finds no place by its sprite clear
  // of every bubble, and stands over the older ones then. Found once a frame if a mark is placed.
  std::optional<std::vector<Rect>> landed;
  const auto landedSeen = [&]() -> const std::vector<Rect>& {
    if (landed) return *landed;
    landed.emplace();
    for (const Rect& drawn : BubbleLanding::LandedOnThisVisit()) {
      const Rect onScreen = seen(drawn);
      if (Grown(screen, kMargin).Overlaps(onScreen)) landed->push_back(onScreen);
    }
    return *landed;
  };
  // Marks go first, each clear of those before it, as two customers' boards over neighbours; popups then keep clear
  // of every mark as well, and labels of every mark and popup, so they are placed after them all.
  std::vector<size_t> order;
  order.reserve(widgets.size());
  for (const Role placing : {Role::Still, Role::Mark, Role::Popup, Role::Label}) {
    for (size_t index = 0; index < widgets.size(); ++index) {
      if (widgets[index].role == placing) order.push_back(index);
    }
  }
  for (const size_t index : order) {
    const Ref<HUDBase> each = widgets[index].widget;
    const Reach reach = widgets[index].reach;
    const Role role = widgets[index].role;
    const Ptr<HUDBase> widget = each.Lock();
    if (!widget) continue;
    const Ref<platform::Node>& go = widget->HudObject();
    if (!go) continue;
    const HUDKind& kind = HUDKind::Of(widget->Kind());
    if (reach == Reach::MiddleInView && !kind.keepClear && !kind.yields && !kind.underRising) continue;
    // By the widgets' identities, which compare without reaching for each moved widget.
    auto entry = std::ranges::find(moved, each, &Moved::widget);
    if (entry != moved.end()) {
      // Put elsewhere since it was moved, along an axis: that is where it rests now along it. A mark that bobs up and
      // down moves along one axis only, every frame, and must still come back sideways.
      const Vec3 now = go->LocalPosition();
      for (int axis = 0; axis < 3; ++axis) {
        if (now[axis] != entry->placed[axis]) entry->rest[axis] = now[axis];
      }
      go->SetLocalPosition(entry->rest);
      entry->placed = entry->rest;
    }
    if (!widget->IsShowing() || !go->ActiveInHierarchy()) {
      widgets[index].lastShift.reset();
      widgets[index].amongArticles.reset();
      continue;
    }
    std::optional<Rect> bounds;
    for (const Ref<platform::Renderer>& renderer : DrawnBy(widgets[index], go)) {
      if (!renderer) continue;
      bounds = bounds ? platform::Union(*bounds, renderer->Bounds()) : renderer->Bounds();
    }
    if (!bounds) continue;
    const Vec3 low = camera->WorldToScreenPoint(Vec3(bounds->Min(), 0));
    const Vec3 high = camera->WorldToScreenPoint(Vec3(bounds->Max(), 0));
    const Rect rect = Rect::FromCorners(glm::min(Vec2(low), Vec2(high)), glm::max(Vec2(low), Vec2(high)));
    // What stands over a sprite: where the sprite is seen. Over a sprite in sight it shows whole, for the player to
    // read and tap, however far its rest lies past the edge; over one out of sight it goes with it. A plot's sign
    // stands over no sprite.
    std::optional<Vec2> sprite;
    if (reach == Reach::MiddleInView && widget->spriteId >= 0 && go->Parent()) {
      sprite = Vec2(camera->WorldToScreenPoint(go->Parent()->Position()));
    }
    const bool spriteInSight = sprite && screen.Contains(*sprite);
    if (role == Role::Still) {
      if (Grown(screen, kMargin).Overlaps(rect)) still.push_back(rect);
      continue;
    }
    // Otherwise, far from the screen it is in nobody's way.
    if (!spriteInSight && !Grown(screen, kMargin).Overlaps(rect)) continue;
    if (!onScreen) onScreen = ScreenParts();
    std::vector<Rect> keepFrom;
    const bool clearOfPopups = role != Role::Mark && !popups.empty();
    const bool clearOfMarks = !marks.empty();
    // Two finds out of one gift rise from one place: the later word stands clear of the earlier, or neither reads.
    const bool clearOfLabels = role == Role::Label && !labels.empty();
    const bool clearOfStill = role == Role::Label && !still.empty();
    const std::optional<Rect> ownSprite = role == Role::Mark ? middleOf(widget->spriteId) : std::nullopt;
    // A mark goes round the sprites only where it must move off another mark.
    const bool offMarks =
        role == Role::Mark && std::ranges::any_of(marks, [&rect](const Rect& mark) { return mark.Overlaps(rect); });
    const bool sign = reach == Reach::PartInView && !spritesKeptOff().empty();
    const std::vector<Rect> overSprite =
        role == Role::Popup && reach == Reach::MiddleInView && widget->spriteId >= 0 && !keptOff.empty()
            ? keptOffOver(widget->spriteId)
            : std::vector<Rect>();
    const bool offChosen = role == Role::Popup && reach == Reach::MiddleInView && chosen &&
                           widget->spriteId != chosen->SpriteID() && chosenSeen().has_value();
    // A plot's sign keeps out of the top bar as a whole, and so do the words over a sprite, which read as the bar's
    // own between two of its counters; the rest of what stands over a sprite keeps clear of its parts alone, and may
    // stand between them over its sprite.
    const bool plotSign = reach == Reach::PartInView;
    const bool mark = role == Role::Mark;
    // A mark keeps off the other sprites under marks, and so do the words over a sprite, as a helper's beside a
    // miner: a tap on the miner would go to them.
    const bool wordsOverSprite = role == Role::Popup && reach == Reach::MiddleInView && widget->spriteId >= 0 &&
                                 widget->Kind() == HUDType::PureText;
    const bool outOfTheBar = plotSign || wordsOverSprite;
    if (outOfTheBar && !barGaps) barGaps = TopBarGaps(*onScreen, screen.Size());
    const bool offSprites =
        (mark || wordsOverSprite) &&
        std::ranges::any_of(spritesUnderMarks(), [&](const auto& each) { return each.first != widget->spriteId; });
    // The articles round a mark: the sources, which it gives way to as to the bubbles; the customers, which it keeps
    // off as it does the sprites under the other marks, whether their wishes show or not; and what has come down round
    // it since it came up, which it gives way to as to a bubble that has just landed, for as long as both stand.
    const AroundAMark around =
        mark ? ArticlesAroundAMark(rect, widget->spriteId, *camera, widgets[index]) : AroundAMark();
    const std::vector<Rect>& sources = around.sources;
    const bool offBubbles = mark && (!bubblesSeen().empty() || !sources.empty() || !around.landed.empty());
    const bool buttonsOnly = !clearOfPopups && !clearOfMarks && !clearOfLabels && !clearOfStill && !sign &&
                             overSprite.empty() && !outOfTheBar && !offSprites && !offBubbles && !offChosen &&
                             around.customers.empty();
    if (!buttonsOnly) {
      keepFrom = *onScreen;
      if (outOfTheBar) keepFrom.insert(keepFrom.end(), barGaps->begin(), barGaps->end());
      if (clearOfPopups) keepFrom.insert(keepFrom.end(), popups.begin(), popups.end());
      if (clearOfMarks) keepFrom.insert(keepFrom.end(), marks.begin(), marks.end());
      if (clearOfLabels) keepFrom.insert(keepFrom.end(), labels.begin(), labels.end());
      if (clearOfStill) keepFrom.insert(keepFrom.end(), still.begin(), still.end());
      if (offSprites) {
        for (const auto& [spriteId, middle] : spritesUnderMarks()) {
          if (spriteId != widget->spriteId) keepFrom.push_back(middle);
        }
      }
      keepFrom.insert(keepFrom.end(), around.customers.begin(), around.customers.end());
      // A hungry pet's apple never hides the pet it stands for, however it moves off the bubbles round it.
      if ((offMarks || widget->Kind() == HUDType::IconWithName) && ownSprite) keepFrom.push_back(*ownSprite);
      if (sign) keepFrom.insert(keepFrom.end(), spritesKeptOff().begin(), spritesKeptOff().end());
      keepFrom.insert(keepFrom.end(), overSprite.begin(), overSprite.end());
      if (offChosen) keepFrom.push_back(*chosenSeen());
    }
    // The bubbles come last, so that what it keeps clear of but them is the first part, and of them those that have
    // just landed come first.
    const size_t butLanded = keepFrom.size();
    if (offBubbles) {
      keepFrom.insert(keepFrom.end(), landedSeen().begin(), landedSeen().end());
      keepFrom.insert(keepFrom.end(), around.landed.begin(), around.landed.end());
    }
    const size_t butBubbles = keepFrom.size();
    if (offBubbles) {
      keepFrom.insert(keepFrom.end(), bubblesSeen().begin(), bubblesSeen().end());
      keepFrom.insert(keepFrom.end(), sources.begin(), sources.end());
    }
    const std::span<const Rect> obstacles = buttonsOnly ? *onScreen : std::span<const Rect>(keepFrom);
    // Words whose speaker stands just past the edge, with their middle still on the screen, are read whole or not at
    // all: they come in whole, as over a speaker in sight, rather than stay cut by the edge. Those that go out of
    // sight with it go as before.
    const Reach brought = spriteInSight || (wordsOverSprite && screen.Contains(rect.Center())) ? Reach::Whole : reach;
    Vec2 shift(0);
    if (sprite && !spriteInSight) shift = ShiftOutOfSight(rect, *sprite, screen, *onScreen, kMargin);
    const bool outOfSight = shift != Vec2(0);
    const std::optional<Vec2> side = widgets[index].lastShift;
    // A healing strip stands clear of the articles and bubbles round its cell, for the player to see and tap what it
    // would cover, as the Market Bags or the Cure Arrow beside the healed cell; so does a net's request for what cuts
    // it, which stands over the net while the player merges round it. It is placed among them when it comes up, and
    // stands there while it shows: placed again each frame, a search among the articles on crowded ground cost frames
    // milliseconds. It is placed again when an article lands round it or goes, or comes under the place that was clear,
    // so that it keeps giving way to what lands under it for as long as both stand. Where that place comes under a
    // button or another popup, it keeps clear of them as any popup does.
    Tracked& tracked = widgets[index];
    std::optional<Vec2>& amongArticles = tracked.amongArticles;
    const bool healing =
        (widget->Kind() == HUDType::Treating || widget->Kind() == HUDType::ArticleRescue) && !outOfSight;
    const float mapPerPixel =
        healing ? glm::length(Vec2(camera->ScreenToWorldPoint(Vec3(1, 0, 0)) - camera->ScreenToWorldPoint(Vec3(0))))
                : 0.f;
    std::vector<Rect> articles =
        healing && mapPerPixel > 0 ? ArticlesAround(rect, widget->spriteId, *camera) : std::vector<Rect>();
    // With them the bubbles that float round it, as the gift a pop beside the net left, which the player taps as often.
    if (healing && mapPerPixel > 0) {
      const Rect near = Grown(rect, kArticlesAround * std::max(rect.width, rect.height));
      for (const Rect& drawn : BubbleLanding::DrawnOnTheMap()) {
        const Rect at = seen(drawn);
        if (near.Contains(at.Center()))
          articles.push_back({at.x + at.width / 4, at.y + at.height / 4, at.width / 2, at.height / 2});
      }
    }
    if (amongArticles && articles.size() != tracked.articlesWhenPlaced) amongArticles.reset();
    if (amongArticles && tracked.clearOfArticles &&
        Covering(MovedBy(rect, *amongArticles / mapPerPixel), articles, kMargin) > 0) {
      amongArticles.reset();
    }
    bool placed = false;
    // With no article round it, it has nothing to stand among, and is placed as any popup is.
    if (healing && mapPerPixel > 0 && !amongArticles && !articles.empty()) {
      Vec2 among = ShiftClear(rect, screen, obstacles, kMargin, brought, side);
      const float size = std::max(rect.width, rect.height);
      tracked.articlesWhenPlaced = articles.size();
      tracked.clearOfArticles = false;
      std::vector<Rect> round(obstacles.begin(), obstacles.end());
      round.insert(round.end(), articles.begin(), articles.end());
      const Vec2 clear = ShiftClear(rect, screen, round, kMargin, brought, side, (kStrayFromArticles + 1) * size);
      // Never at the cost of the buttons and the other popups, nor far from its cell: on ground crowded with
      // articles it stays over them, clear of the rest.
      if (Covering(MovedBy(rect, clear), round, kMargin) == 0 && glm::length(clear) <= kStrayFromArticles * size) {
        among = clear;
        tracked.clearOfArticles = true;
      }
      amongArticles = among * mapPerPixel;
      shift = among;
      placed = true;
    } else if (healing && mapPerPixel > 0 && amongArticles) {
      const Vec2 kept = *amongArticles / mapPerPixel;
      const Rect at = MovedBy(rect, kept);
      const Rect inner = Grown(screen, -kMargin + kSlack);
      const bool inView = brought != Reach::Whole || (at.x >= inner.x && at.y >= inner.y &&
                                                      at.Max().x <= inner.Max().x && at.Max().y <= inner.Max().y);
      if (inView && Covering(at, obstacles, kMargin) == 0) {
        shift = kept;
        placed = true;
      }
    }
    if (!outOfSight && !placed) shift = ShiftClear(rect, screen, obstacles, kMargin, brought, side);
    // Words moved off a button or another popup keep off the one who says them, as an owl's under a button at the
    // top: pushed straight down, they covered its face and the player could not see who spoke. Only where a place
    // clear of it and of all the rest is there; otherwise they stand where they went.
    if (wordsOverSprite && spriteInSight && !outOfSight && shift != Vec2(0)) {
      if (const std::optional<Rect> speaker = middleOf(widget->spriteId);
          speaker && Grown(*speaker, kMargin).Overlaps(MovedBy(rect, shift))) {
        std::vector<Rect> round(obstacles.begin(), obstacles.end());
        round.push_back(*speaker);
        const Vec2 clear = ShiftClear(rect, screen, round, kMargin, brought, side);
        if (Covering(MovedBy(rect, clear), round, kMargin) == 0) shift = clear;
      }
    }
    // A mark that must move off what stands round its sprite, as a miner's board off the other miner, the other board
    // and the bubbles, stays by its own sprite where a place there is clear: moved up or across to the nearest clear
    // place on the screen, it hung far over the miners, over the other one, and a player matched it to the wrong one.
    // Beside its sprite comes before over a bubble by it, and that before a place away from it.
    bool besideItsSprite = false;
    const std::optional<Rect> body = mark ? bodyOf(widget->spriteId) : std::nullopt;
    if (body && ownSprite && !outOfSight && spriteInSight && shift != Vec2(0) &&
        (!ByItsSprite(MovedBy(rect, shift), *body, rect) ||
         Grown(*ownSprite, kMargin).Overlaps(MovedBy(rect, shift)))) {
      std::vector<Rect> around(obstacles.begin(), obstacles.end());
      around.push_back(*ownSprite);
      std::optional<Vec2> by = BesideItsSprite(rect, *body, screen, around, kMargin, side);
      if (!by && offBubbles) {
        std::vector<Rect> butTheBubbles(keepFrom.begin(), keepFrom.begin() + static_cast<std::ptrdiff_t>(butBubbles));
        butTheBubbles.push_back(*ownSprite);
        by = BesideItsSprite(rect, *body, screen, butTheBubbles, kMargin, side);
      }
      if (by) {
        shift = *by;
        besideItsSprite = true;
      }
    }
    // Clear of the bubbles only by its sprite: among them a mark would stray from the sprite that it tells of, as a
    // customer's wish that hung between two customers, a wish's height over the one whose it was. It stays over them
    // then, clear of the rest. By its sprite, it stands over some of it, and no further off than a little.
    const auto byItsSprite = [&body](const Rect& placed) {
      if (!body) return true;
      return Grown(*body, kStrayFromBubbles * placed.height).Overlaps(placed) && placed.x < body->Max().x &&
             body->x < placed.Max().x;
    };
    if (offBubbles && !outOfSight && !besideItsSprite &&
        (Covering(MovedBy(rect, shift), obstacles, kMargin) > 0 ||
         glm::length(shift) > kFurthestFromBubbles * std::max(rect.width, rect.height) ||
         (byItsSprite(rect) && !byItsSprite(MovedBy(rect, shift))))) {
      const std::span<const Rect> rest = std::span<const Rect>(keepFrom).first(butLanded);
      shift = ShiftClear(rect, screen, rest, kMargin, brought, side);
      // Over the bubbles that waited there, never over one that has just come down, where a place by its sprite, on
      // the side where it rests, is clear of that one and of the sprite itself: among bubbles that have all just come
      // down round it, it stays over them by its sprite as over any.
      const std::span<const Rect> justLanded =
          std::span<const Rect>(keepFrom).subspan(butLanded, butBubbles - butLanded);
      if (body && !justLanded.empty() && Covering(MovedBy(rect, shift), justLanded, kMargin) > 0) {
        std::vector<Rect> firm(keepFrom.begin(), keepFrom.begin() + static_cast<std::ptrdiff_t>(butBubbles));
        if (ownSprite) firm.push_back(*ownSprite);
        const Vec2 clear = ShiftClear(rect, screen, firm, kMargin, brought, side);
        const Rect at = MovedBy(rect, clear);
        const bool sameSide = (at.Center().y > body->Center().y) == (rect.Center().y > body->Center().y);
        if (Covering(at, firm, kMargin) == 0 && byItsSprite(at) && sameSide) shift = clear;
      }
    }
    // A mark whose sprite stands under the buttons along the top, as a miner the player has panned up under the
    // activities' gates, found no clear place beside it and went to the nearest clear place on the screen, far off over
    // the clouds, where it told of no one. It comes down under its sprite instead, clear of the buttons, of the other
    // sprites and customers and of the marks placed before it, and over the bubbles if need be: under two miners side
    // by side, the second board lay over the end of the first, which read "Hav". Only where no place under it is clear
    // of those marks too does it stand over one.
    if (body && ownSprite && spriteInSight && !outOfSight && !besideItsSprite && shift != Vec2(0) &&
        !ByItsSprite(MovedBy(rect, shift), *body, rect)) {
      std::vector<Rect> clearOf(onScreen->begin(), onScreen->end());
      for (const auto& [spriteId, middle] : spritesUnderMarks()) {
        if (spriteId != widget->spriteId) clearOf.push_back(middle);
      }
      clearOf.insert(clearOf.end(), around.customers.begin(), around.customers.end());
      clearOf.push_back(*ownSprite);
      const size_t butMarks = clearOf.size();
      clearOf.insert(clearOf.end(), marks.begin(), marks.end());
      std::optional<Vec2> under = UnderItsSprite(rect, *body, screen, clearOf, kMargin);
      if (!under) {
        clearOf.resize(butMarks);
        under = UnderItsSprite(rect, *body, screen, clearOf, kMargin);
      }
      if (under) shift = *under;
    }
    widgets[index].lastShift = outOfSight ? std::nullopt : std::optional<Vec2>(shift);
    if (role == Role::Popup) popups.push_back(MovedBy(rect, shift));
    if (role == Role::Mark) marks.push_back(MovedBy(rect, shift));
    if (role == Role::Label) labels.push_back(MovedBy(rect, shift));
    if (shift == Vec2(0)) continue;
    const Vec3 from = camera->ScreenToWorldPoint(Vec3(rect.Center(), low.z));
    const Vec3 to = camera->ScreenToWorldPoint(Vec3(rect.Center() + shift, low.z));
    if (entry == moved.end()) {
      moved.push_back({widget.Get(), go->LocalPosition(), go->LocalPosition()});
      entry = std::prev(moved.end());
    }
    go->SetPosition(go->Position() + Vec3(to.x - from.x, to.y - from.y, 0));
    entry->placed = go->LocalPosition();
  }
}

}  // namespace fern
