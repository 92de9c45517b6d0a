#include "map/search/views/screen_sight.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

#include "core/game_constants.h"
#include "core/game_server.h"
#include "map/global_grid.h"
#include "map/map_transfer.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/normal_article.h"
#include "platform/app/clock.h"
#include "platform/draw/affine.h"
#include "platform/draw/camera.h"
#include "platform/draw/renderer.h"
#include "platform/input/hit_test.h"
#include "platform/scene/node.h"
#include "platform/scene/tree_watch.h"
#include "platform/skeleton/skeleton_renderer.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/rect_layout.h"
#include "specials/bubbles/bubble_landing.h"
#include "sprites/article_sprite.h"
#include "sprites/base_sprite.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/graphics/sprite_graphic.h"
#include "sprites/sprite_proxy.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

// An article's picture stands on its footprint and rises over it by about this much of the footprint's width.
constexpr float kRise = 0.45f;
// How many cells a tall thing's picture may reach over beyond its footprint.
constexpr int kReachOver = 3;
// How many frames old a sight may be for the choices that take one taken lately.
constexpr int kLatelyFrames = 15;
// How many cells a creature may have walked since such a sight was taken.
constexpr int kWalkedSince = 2;
// The layers of the clouds over locked cells, thick and thin.
constexpr std::string_view kCloudLayers[] = {"LockCloudLayer", "PreviewCloudLayer"};
// A widget wider and taller than this share of the screen is a backdrop that the map shows through, not a button.
constexpr float kBackdrop = 0.5f;
// Where a thing's picture stands over its footprint, in shares of the width of the footprint's area: the middle of
// its picture, which the player looks for.
constexpr float kMiddleSide = 0.19f;
constexpr float kMiddleLow = 0.11f;
constexpr float kMiddleHigh = 0.75f;
// How much of that middle the things in front may hide, and how much of a thing behind the middle may cover.
constexpr float kHiddenAtMost = 0.2f;
constexpr float kCoversAtMost = 0.25f;
// Points across and up the middle at which what hides it is looked for.
constexpr int kSamples = 6;
// A thing whose footprint starts this little lower stands beside, not in front.
constexpr float kSameRow = 0.01f;
// Sprites that are not things standing on the ground: bubbles are kept clear of by Sees, clouds lie over locked cells.
constexpr int64_t kNotStanding = GameConstants::GAMEOBJECT_SPRITE_BUBBLE | GameConstants::GAMEOBJECT_CLOUD |
                                 GameConstants::SPRITE_ARTICLE_CLOUD | GameConstants::GAMEOBJECT_MERGE_OUTPUT_CLOUD;

float Area(const Rect& rect) { return std::max(rect.width, 0.0f) * std::max(rect.height, 0.0f); }

float OverlapArea(const Rect& a, const Rect& b) {
  const Vec2 low = glm::max(a.Min(), b.Min());
  const Vec2 high = glm::min(a.Max(), b.Max());
  return high.x > low.x && high.y > low.y ? (high.x - low.x) * (high.y - low.y) : 0.0f;
}

Rect Bounding(std::initializer_list<Vec2> points) {
  Vec2 low(1e9f), high(-1e9f);
  for (const Vec2 point : points) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return Rect::FromCorners(low, high);
}

// The middle of what stands on a footprint drawn there, which the player looks for.
Rect MiddleOf(const Rect& drawn) {
  return Rect::FromCorners(
      Vec2(drawn.x + drawn.width * kMiddleSide, drawn.y + drawn.width * kMiddleLow),
      Vec2(drawn.Max().x - drawn.width * kMiddleSide, std::min(drawn.Max().y, drawn.y + drawn.width * kMiddleHigh)));
}

// The graphics under a main screen's panel, as a search of its tree would find them now. A sight is taken every half
// second while creatures stroll, and that search cost more than the rest of it: the list is made again only when the
// tree changes its shape.
const std::vector<Ref<platform::Graphic>>& GraphicsUnder(const Ref<platform::Node>& panel) {
  struct Listed {
    std::unique_ptr<platform::TreeWatch> watch;
    uint64_t shape = 0;
    std::vector<Ref<platform::Graphic>> graphics;
  };
  // Kept for good, as the watches are, for the panels that go with the singletons at exit.
  static auto* const listed = new std::vector<Listed>();
  std::erase_if(*listed, [](const Listed& each) { return !each.watch->Root(); });
  auto found = std::ranges::find_if(*listed, [&](const Listed& each) { return each.watch->Root() == panel; });
  if (found == listed->end()) {
    auto watch = std::make_unique<platform::TreeWatch>(panel);
    const uint64_t none = watch->Shape() - 1;  // nothing listed from it yet
    listed->push_back({std::move(watch), none, {}});
    found = std::prev(listed->end());
  }
  if (found->watch->Shape() != found->shape) {
    found->shape = found->watch->Shape();
    found->graphics = panel->GetComponentsInChildren<platform::Graphic>();
  }
  return found->graphics;
}

// The main screen's widgets in the world that the main camera shows: all that is drawn or takes a tap in the views of
// the main layer.
std::vector<Rect> Buttons(const platform::Camera& world, const Rect& view) {
  std::vector<Rect> buttons;
  UIManager& views = UIManager::GetInstance();
  const Ref<platform::Camera>& ui = views.UICamera();
  if (!ui) return buttons;
  for (const std::string& name : views.OpenViewNames()) {
    const Ptr<UIBaseView> panel = views.GetPanelView(name);
    if (!panel || panel->m_uiPanelLayer != UIPanelLayer::Main || !panel->m_uiPanelObject ||
        !panel->m_uiPanelObject->ActiveInHierarchy())
      continue;
    for (const Ref<platform::Graphic>& graphic : GraphicsUnder(panel->m_uiPanelObject)) {
      const platform::Node& node = graphic->GetNode();
      if (!node.ActiveInHierarchy() || (!graphic->HitTestable() && graphic->GetColor().a < 0.05f)) continue;
      const platform::RectLayout* layout = platform::RectLayout::Of(node);
      if (!layout) continue;
      const std::array<Vec3, 4> corners = layout->WorldCorners();
      const auto inWorld = [&](Vec3 corner) { return Vec2(world.ScreenToWorldPoint(ui->WorldToScreenPoint(corner))); };
      const Rect area = Bounding({inWorld(corners[0]), inWorld(corners[1]), inWorld(corners[2]), inWorld(corners[3])});
      if (area.width > view.width * kBackdrop && area.height > view.height * kBackdrop) continue;
      if (area.width > 0 && area.height > 0 && area.Overlaps(view)) buttons.push_back(area);
    }
  }
  return buttons;
}

// Whether the point lies inside the ellipse that fills the rectangle.
bool Inside(Vec2 point, const Rect& oval) {
  const Vec2 radius = Vec2(oval.width, oval.height) / 2.0f;
  if (radius.x <= 0 || radius.y <= 0) return false;
  const Vec2 off = (point - (oval.Min() + radius)) / radius;
  return off.x * off.x + off.y * off.y < 1;
}

// Whether the rectangle reaches into the ellipse that fills the other.
bool ReachesInto(const Rect& rect, const Rect& oval) {
  const Vec2 radius = Vec2(oval.width, oval.height) / 2.0f;
  if (radius.x <= 0 || radius.y <= 0) return false;
  const Vec2 centre = oval.Min() + radius;
  const Vec2 nearest = glm::clamp(centre, rect.Min(), rect.Max());
  const Vec2 off = (nearest - centre) / radius;
  return off.x * off.x + off.y * off.y < 1;
}

// Whether the press of a finger on this point of the world goes first to a widget over the map.
bool UnderAWidget(Vec3 world) {
  const Ref<platform::Camera> camera = platform::Camera::Main();
  if (!camera) return false;
  const std::vector<platform::Hit> hits = platform::HitTestAll(Vec2(camera->WorldToScreenPoint(world)));
  if (hits.empty() || hits.front().isWidget) return false;
  for (Ref<platform::Node> node = hits.front().node; node; node = node->Parent()) {
    if (node->Tag() == "HUD") return true;
  }
  return false;
}

}  // namespace

std::shared_ptr<const PlaceSight> ScreenSight::Look() {
  const int frame = platform::Clock::FrameCount();
  if (frame == lastFrame) return last;
  lastFrame = frame;
  last = nullptr;

  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  const Ref<platform::Camera> camera = platform::Camera::Main();
  if (!map || !camera) return nullptr;
  auto sight = std::make_shared<ScreenSight>();
  sight->view = camera->View();
  bool mainScreen = false;
  for (const std::string& name : UIManager::GetInstance().OpenViewNames()) {
    const Ptr<UIBaseView> panel = UIManager::GetInstance().GetPanelView(name);
    if (!panel || panel->m_uiPanelLayer != UIPanelLayer::Main) continue;
    mainScreen = true;
    // A screen hidden under a window has no buttons where the player will find them either.
    sight->settled = sight->settled && panel->animationState != UIBaseView::AnimationState::Open &&
                     panel->m_uiPanelObject && panel->m_uiPanelObject->ActiveInHierarchy();
  }
  if (!mainScreen) return nullptr;
  sight->buttons = Buttons(*camera, sight->view);
  // The clouds' pictures reach well past the cells that they lie over.
  for (const platform::Renderer* renderer : platform::Renderer::Within(sight->view)) {
    if (std::ranges::find(kCloudLayers, renderer->SortingLayerName()) != std::end(kCloudLayers)) {
      sight->clouds.push_back(renderer->Bounds());
    }
  }

  sight->bubbles = BubbleLanding::DrawnOnTheMap();

  const Rect view = sight->view;
  Cell low(1 << 20), high(-(1 << 20));
  for (const Vec2 corner : {view.Min(), view.Max(), Vec2(view.x, view.Max().y), Vec2(view.Max().x, view.y)}) {
    const Cell cell = GlobalGrid::ConvertWorldToCell(Vec3(corner, 0));
    low = glm::min(low, cell);
    high = glm::max(high, cell);
  }
  sight->reach = RectInt::At(low, high - low + 1);
  last = sight;
  lastTaken = frame;
  return last;
}

std::shared_ptr<const ScreenSight> ScreenSight::last;
int ScreenSight::lastFrame = -1;
int ScreenSight::lastTaken = -1;

std::shared_ptr<const PlaceSight> ScreenSight::Lately() {
  const Ref<platform::Camera> camera = platform::Camera::Main();
  if (last && camera && platform::Clock::FrameCount() - lastTaken <= kLatelyFrames && camera->View() == last->view &&
      GameServer::GetInstance().mapProxy) {
    return last;
  }
  return Look();
}

Rect ScreenSight::DrawnArea(RectInt footprint) {
  const Vec2 low(footprint.Min()), high(footprint.Max());
  const Vec2 bottom(GlobalGrid::ConvertCellInterpolatedToWorld(low));
  const Vec2 left(GlobalGrid::ConvertCellInterpolatedToWorld({low.x, high.y}));
  const Vec2 right(GlobalGrid::ConvertCellInterpolatedToWorld({high.x, low.y}));
  const Vec2 top(GlobalGrid::ConvertCellInterpolatedToWorld(high));
  const float width = right.x - left.x;
  return Rect::FromCorners(Vec2(left.x, bottom.y), Vec2(right.x, top.y + width * kRise));
}

bool ScreenSight::Sees(RectInt footprint) const {
  if (!footprint.Overlaps(reach)) return false;
  const Rect drawn = DrawnArea(footprint);
  if (!SeesDrawn(drawn)) return false;
  // A bubble floats in front of what stands under it and takes the tap meant for it: what has the middle of its
  // picture under one is not seen.
  if (std::ranges::any_of(bubbles, [&](const Rect& bubble) { return Inside(drawn.Center(), bubble); })) return false;
  // Nor is what a widget over the map covers where a finger comes down on it, as the fishing net's request for its
  // shears would take the press meant for a grain beside the net.
  return !UnderAWidget(
      GlobalGrid::ConvertCellInterpolatedToWorld((Vec2(footprint.Min()) + Vec2(footprint.Max())) / 2.0f));
}

bool ScreenSight::SeesButForTheBubbles(RectInt footprint) const {
  if (!footprint.Overlaps(reach) || !SeesDrawn(DrawnArea(footprint))) return false;
  return !UnderAWidget(
      GlobalGrid::ConvertCellInterpolatedToWorld((Vec2(footprint.Min()) + Vec2(footprint.Max())) / 2.0f));
}

bool ScreenSight::ClearOfTheClouds(RectInt footprint) const {
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  if (!map) return true;
  const RectInt around = RectInt::At(footprint.Min() - 1, Cell(footprint.width, footprint.height) + 2);
  for (const Cell cell : around) {
    if (map->IsState(cell, CellState::Locked)) return false;
  }
  return true;
}

const std::vector<ScreenSight::Standing>& ScreenSight::StandingThings() const {
  if (standing) return *standing;
  standing.emplace();
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  if (!sprites) return *standing;
  const RectInt near = ViewedGround();
  for (const Ptr<BaseSprite>& sprite : sprites->GetAllSprites()) {
    if (!sprite || sprite->MonitorDead() || sprite->IsType(kNotStanding)) continue;
    RectInt footprint = RectInt::At(sprite->Coordinate(), {1, 1});
    if (const Ptr<ArticleSprite> article = sprite.As<ArticleSprite>()) footprint = article->Bound();
    if (!footprint.Overlaps(near)) continue;
    if (const std::optional<Standing> thing = StandingOf(*sprite, footprint)) standing->push_back(*thing);
  }
  return *standing;
}

RectInt ScreenSight::ViewedGround() const {
  // A tall thing a few cells beyond the view's corners may still reach into it.
  return RectInt::At(reach.Min() - kReachOver, Cell(reach.width, reach.height) + 2 * kReachOver);
}

std::optional<ScreenSight::Standing> ScreenSight::StandingOf(const BaseSprite& sprite, RectInt footprint) const {
  const Ptr<SpriteGraphic>& graphic = sprite.Graphic();
  const Ref<platform::Node> drawn = graphic ? graphic->GetSceneObject() : nullptr;
  if (!drawn || !drawn->ActiveInHierarchy()) return std::nullopt;
  std::optional<Rect> bounds;
  for (const auto& [renderer, skeleton] : graphic->Renderers()) {
    // A creature is where its figure is drawn, not the room its skeleton keeps to move in.
    const Rect at = skeleton ? skeleton->DrawnBounds() : renderer->Bounds();
    bounds = bounds ? platform::Union(*bounds, at) : at;
  }
  if (!bounds || Area(*bounds) <= 0) return std::nullopt;
  // A thing on its way to its cell, as a drop flying out of its source, is kept where it comes to rest; one that
  // walks is where it is.
  Rect picture = *bounds;
  if (sprite.IsType(GameConstants::GAMEOBJECT_SPRITE_ARTICLE)) {
    const Vec3 off = sprite.Position() - sprite.TransformPos();
    picture.x += off.x;
    picture.y += off.y;
  }
  const Rect area = DrawnArea(footprint);
  return Standing{picture, area.y, footprint, area.x, area.Max().x};
}

bool ScreenSight::Open(RectInt footprint) const {
  std::vector<const Standing*> all;
  for (const Standing& thing : StandingThings()) all.push_back(&thing);
  return OpenAmong(footprint, all);
}

bool ScreenSight::OpenToAStroller(Cell cell) const {
  const RectInt footprint = RectInt::At(cell, {1, 1});
  const RectInt viewed = ViewedGround();
  const RectInt near = RectInt::At(cell - kReachOver, Cell(1 + 2 * kReachOver));
  if (!near.Overlaps(viewed)) return true;  // nothing that the view holds stands near enough to hide it
  const GameServer& server = GameServer::GetInstance();
  // A picture reaches no further to the side than about a cell beyond its footprint's area: what stands further off
  // to the side is not drawn where the creature would be.
  const Rect drawn = DrawnArea(footprint);
  const auto besideOf = [&](float left, float right) {
    return right < drawn.x - drawn.width || left > drawn.Max().x + drawn.width;
  };
  const auto beside = [&](RectInt bound) {
    const Rect area = DrawnArea(bound);
    return besideOf(area.x, area.Max().x);
  };
  // Each cell near holds one article at most, and a creature or two may stand there besides.
  const size_t cells = static_cast<size_t>(near.width) * static_cast<size_t>(near.height);
  std::vector<Standing> found;
  found.reserve(cells + 4);
  std::vector<int> articles;
  articles.reserve(cells);
  if (server.treasureProxy) {
    for (const Cell at : near) {
      const std::optional<int> id = server.treasureProxy->TryGetNormalId(at);
      if (!id || std::ranges::find(articles, *id) != articles.end()) continue;
      articles.push_back(*id);
      // An article stays where it is for the few frames that the sight serves: its picture is found once.
      auto [known, fresh] = articlePictures.try_emplace(*id);
      if (fresh) {
        // The normal articles were cast as they came on the map; only a sprite of another kind is cast here.
        const ArticleSprite* article = nullptr;
        if (server.spriteProxy) {
          article = server.spriteProxy->PeekSprite<NormalArticle>(*id);
          if (!article) article = dynamic_cast<const ArticleSprite*>(server.spriteProxy->PeekSprite(*id));
        }
        const RectInt bound = article ? article->Bound() : RectInt{};
        if (article && !article->MonitorDead() && !article->IsType(kNotStanding) && bound.Overlaps(viewed)) {
          known->second = StandingOf(*article, bound);
        }
      }
      if (known->second && !besideOf(known->second->left, known->second->right)) found.push_back(*known->second);
    }
  }
  if (server.spriteProxy && !creatures) {
    creatures.emplace();
    for (const Ptr<CharacterSprite>& creature : server.spriteProxy->GetAllCharacter()) {
      creatures->push_back({creature->SpriteID(), creature->Coordinate()});
    }
  }
  // An article behind that the stroller would cover too much of settles it, whatever the creatures round it: their
  // pictures, which change as they walk, are only found where the articles leave it open. The creatures are listed
  // first all the same, so that the list holds where they stood as the sight's first look came.
  const Rect middle = MiddleOf(drawn);
  if (Area(middle) > 0 && std::ranges::any_of(found, [&](const Standing& thing) {
        const float overlap = OverlapArea(middle, thing.picture);
        return overlap > 0 && Behind(thing, drawn, footprint) && overlap > kCoversAtMost * Area(thing.picture);
      })) {
    return false;
  }
  // Where each creature stood when the sight was taken, a few frames ago at most: it has walked no more than a cell or
  // two since.
  const RectInt reached = RectInt::At(near.Min() - kWalkedSince, Cell(near.width, near.height) + 2 * kWalkedSince);
  for (const auto& [id, stood] : creatures ? *creatures : std::vector<std::pair<int, Cell>>{}) {
    if (!reached.Contains(stood)) continue;
    const BaseSprite* creature = server.spriteProxy->PeekSprite(id);
    if (!creature) continue;
    const RectInt at = RectInt::At(creature->Coordinate(), {1, 1});
    if (creature->MonitorDead() || !at.Overlaps(near) || !at.Overlaps(viewed) || beside(at)) continue;
    if (const std::optional<Standing> thing = StandingOf(*creature, at)) found.push_back(*thing);
  }
  std::vector<const Standing*> nearThings;
  nearThings.reserve(found.size());
  for (const Standing& thing : found) nearThings.push_back(&thing);
  return OpenAmong(footprint, nearThings);
}

bool ScreenSight::Behind(const Standing& thing, const Rect& drawn, RectInt footprint) {
  return thing.base > drawn.y + kSameRow && !thing.footprint.Overlaps(footprint);
}

bool ScreenSight::OpenAmong(RectInt footprint, const std::vector<const Standing*>& near) const {
  const Rect drawn = DrawnArea(footprint);
  const Rect middle = MiddleOf(drawn);
  if (Area(middle) <= 0) return true;
  // The pictures in front of it, and the bubbles, which float in front of everything.
  std::vector<const Rect*> inFront;
  for (const Standing* thing : near) {
    const float overlap = OverlapArea(middle, thing->picture);
    if (overlap <= 0) continue;
    if (Behind(*thing, drawn, footprint)) {
      if (overlap > kCoversAtMost * Area(thing->picture)) return false;
    } else {
      inFront.push_back(&thing->picture);
    }
  }
  std::vector<const Rect*> floating;
  for (const Rect& bubble : bubbles) {
    if (bubble.Overlaps(middle)) floating.push_back(&bubble);
  }
  if (inFront.empty() && floating.empty()) return true;
  // How much of the middle they hide together, from points spread over it.
  int hidden = 0;
  for (int i = 0; i < kSamples; ++i) {
    for (int j = 0; j < kSamples; ++j) {
      const Vec2 point = middle.Min() + Vec2(middle.width, middle.height) * (Vec2(i, j) + 0.5f) / float(kSamples);
      const bool behind = std::ranges::any_of(inFront, [&](const Rect* picture) { return picture->Contains(point); }) ||
                          std::ranges::any_of(floating, [&](const Rect* bubble) { return Inside(point, *bubble); });
      hidden += behind ? 1 : 0;
    }
  }
  return static_cast<float>(hidden) <= kHiddenAtMost * kSamples * kSamples;
}

bool ScreenSight::SeesDrawn(const Rect& drawn) const {
  if (drawn.x < view.x || drawn.y < view.y || drawn.Max().x > view.Max().x || drawn.Max().y > view.Max().y)
    return false;
  if (std::ranges::any_of(buttons, [&](const Rect& button) { return button.Overlaps(drawn); })) return false;
  return std::ranges::none_of(clouds, [&](const Rect& cloud) { return ReachesInto(drawn, cloud); });
}

bool ScreenSight::UnderAButton(const Rect& drawn) const {
  return std::ranges::any_of(buttons, [&](const Rect& button) { return button.Overlaps(drawn); });
}

}  // namespace fern
