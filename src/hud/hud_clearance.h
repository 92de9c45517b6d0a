#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>
#include "base/geometry.h"
#include "base/object.h"

namespace fern {

namespace platform {
class Camera;
class Canvas;
class Node;
class Renderer;
class TreeWatch;
class Widget;
}  // namespace platform
class BaseSprite;
class HUDBase;

// Keeps the map's popups (words over a sprite, the panels to act on it) on the screen and out from under the buttons
// and panels over the map. The screens over the map draw above the world, so a popup under one of them is hidden and
// cannot be tapped: it is moved in, each frame, by as little as it takes, and goes back as the camera moves away.
// Popups and signs also stand clear of one another, the later clear of the earlier, and the words that rise over the
// map clear of them all, of the timers and the bars under the sprites, and of the words before them. A timer under its
// sprite moves out from under the screen in the same way while its sprite is in sight; such marks, as the boards over
// two customers side by side, stand clear of one another too, of the sprites under the others, of the bubbles on the
// map (by their sprites, over the bubbles that waited there, never over one that has come down since the map opened),
// of the guides' arrows with what they point at and of the sources by them, and popups of them all. While its
// sprite is in sight, what stands over it shows whole, however far past the screen's edge it would rest; whatever
// stands over a sprite out of sight goes out of sight with it rather than peek from under the screen. A plot's sign
// stands clear, besides, of the sprites that wait there for the player's tap, as a customer, and what stands over a
// sprite clear of the sprites named for it, as a customer's words of the dish it has just been served, and of a guide's
// arrow that points at one.
class HUDClearance : public Object {
 public:
  // Which popups are brought in from the screen's edges.
  enum class Reach {
    MiddleInView,  // a popup over a sprite: one whose middle is off the screen goes out of sight with the sprite
    PartInView,    // a locked plot's sign: one that shows at all is brought in whole, one wholly off the screen stays
    Whole,         // a popup over a sprite in sight: brought in whole wherever it stands
  };

  HUDClearance();
  ~HUDClearance() override;

  // A widget of a kind that keeps clear (HUDKind::keepClear), yields (HUDKind::yields) or stands under the rising
  // words (HUDKind::underRising), from when it is made until it is destroyed.
  void Track(const Ptr<HUDBase>& widget);
  // A guide's arrow over a sprite, from when it is made until it is destroyed: the marks give way to it and to what it
  // points at, for the player to see where to reach.
  void TrackArrow(const Ptr<HUDBase>& arrow);
  // A locked plot's sign, which stands over its plot whatever its kind, from when it is made until it is destroyed.
  void TrackSign(const Ptr<HUDBase>& sign);
  // A sprite that the plots' signs stand clear of, as they do of the buttons, for as long as it lives.
  void KeepSignsOff(BaseSprite& sprite);
  // The plots' signs that live now.
  std::vector<Ref<HUDBase>> Signs() const;
  // A sprite that the popups over the sprite `over` stand clear of, as of a button, for as long as both live. A mark
  // over it stays where it is, for the player to drop things on.
  void KeepOff(int over, BaseSprite& sprite);
  // The sprite the player has chosen, which the details bar tells of: the popups over other sprites stand clear of it,
  // as of a button, while it stays chosen; none for no choice.
  void Choose(BaseSprite* sprite);
  void Update();
  void Release();

  // How far to move a popup that covers `popup` of the screen so that it stands inside `screen` less `margin` and on
  // none of the buttons, by as little as it takes, moving it sideways sooner than up or down: it may go past several
  // buttons, round a corner between them, to the nearest place clear of them all. Where there is none, the move keeps
  // it on the screen and under as few as it can. A popup out of `reach` is left where it is. Given the move that placed
  // it last, it keeps to that side of what it went round while a clear place is there that is not much further off.
  // Given `furthest`, it looks no further than that past the popup for the buttons to go round.
  static Vec2 ShiftClear(const Rect& popup, const Rect& screen, std::span<const Rect> buttons, float margin,
                         Reach reach = Reach::MiddleInView, std::optional<Vec2> side = std::nullopt,
                         std::optional<float> furthest = std::nullopt);
  // How far to move a widget that covers `widget` of the screen, over a sprite seen at `sprite`, so that it goes out of
  // sight with the sprite: none while the sprite is on the screen, or while the widget, its middle on the screen, is
  // under none of the buttons.
  static Vec2 ShiftOutOfSight(const Rect& widget, Vec2 sprite, const Rect& screen, std::span<const Rect> buttons,
                              float margin);
  // Where the buttons and panels of the screens over the map stand on the screen now: what a widget, a bubble or a
  // drifter over the map is kept from under.
  std::vector<Rect> ScreenParts();
  // The gaps between the parts of `parts` that reach the top edge of a screen of `size`, side by side, and the room
  // under each of them down to the lowest: the bar they make along the top, which a plot's sign keeps out of as a
  // whole.
  static std::vector<Rect> TopBarGaps(std::span<const Rect> parts, Vec2 size);

  // The space kept between a popup and a button or the screen's edge, in logical pixels.
  static constexpr float kMargin = 8;

 private:
  // Where a widget stood before it was moved, and where it was moved to: a widget that was put elsewhere since
  // stands there.
  struct Moved {
    Ref<HUDBase> widget;
    Vec3 rest;
    Vec3 placed;
  };

  // A button, a panel or what hangs below a button, with where it stood on the screen when last found, which holds for
  // as long as nothing of the screens over the map has changed since.
  struct Part {
    Ref<platform::Widget> widget;
    uint64_t seen = 0;  // the view of the screen for which `rect` was found
    std::optional<Rect> rect;
  };
  // Each button, or panel that takes the taps on it, with the canvas that shows it, found when they are listed:
  // finding it climbs the node's ancestors, which for every button in every frame cost a large map's frame a tenth of
  // its time.
  struct Listed {
    Part part;
    size_t viewer = 0;  // of `viewers`
    // What a button shows inside it and past its edges, as a gate's name, timer and counter below it: in the way as
    // much as the button is.
    std::vector<Part> shows;
  };
  // A canvas of the listed parts, and the camera that it was seen through when their rects were found.
  struct Viewer {
    Ref<platform::Canvas> canvas;
    Ref<platform::Camera> camera;
    Vec3 at{0};
    float size = 0;
  };
  void ListButtons(const Ref<platform::Node>& main);
  // Counts a new view of the screen where the tree, the screen's size or a camera has changed since the rects were
  // last found.
  void FollowTheView();

  // What a widget keeps clear of.
  enum class Role {
    Popup,  // the buttons, the marks, and the popups and signs placed before it
    Label,  // the buttons, every mark, popup and sign, and the labels placed before it
    Mark,   // the buttons, and the marks placed before it
    Still,  // nothing: it stays where it is, and the labels keep clear of it
  };
  struct Tracked {
    Ref<HUDBase> widget;
    Reach reach = Reach::MiddleInView;
    Role role = Role::Popup;
    // What it draws, listed again when its tree changes its shape.
    std::unique_ptr<platform::TreeWatch> drawn;
    uint64_t listedShape = 0;
    std::vector<Ref<platform::Renderer>> renderers;
    // The move that placed it last frame, on the screen: it keeps to that side of what it goes round.
    std::optional<Vec2> lastShift;
    // For a healing strip or a net's request, where it was placed among the articles round it when it came up, in the
    // map's units so that it holds while the map is zoomed: it stands there for as long as it shows, while that place
    // is clear of the rest, and is placed again only when it comes up again.
    std::optional<Vec2> amongArticles;
    // How many articles stood round it when it was placed among them, and whether that place was clear of them all:
    // it is placed again when one lands or goes, or comes under the place that was clear.
    size_t articlesWhenPlaced = 0;
    bool clearOfArticles = false;
    // For a mark, the articles that have come down round it since it came up, as what the Garden Basket gives or a
    // merge makes: it keeps giving way to each for as long as both stand, not only while the article is new and drawn
    // in front, or it would come back over what the player has just been given.
    std::vector<int> gaveWayTo;
  };
  // What stands round a mark that it gives way to, by how firmly: the middles of each.
  struct AroundAMark {
    std::vector<Rect> sources;    // the sources the player taps again and again, as the Garden Basket
    std::vector<Rect> customers;  // the customers and the helpers' perches, whose taps would go to the mark
    std::vector<Rect> landed;     // what has come down round it since it came up
  };
  // The articles on open ground round a mark that stands over `mark` of the screen, but the one under `over`, read
  // from the map's cells there as ArticlesAround does. Those new now join `tracked`'s list of what came down round it.
  static AroundAMark ArticlesAroundAMark(const Rect& mark, int over, const platform::Camera& camera, Tracked& tracked);
  // The middles of the articles on open ground round a healing strip that stands over `popup` of the screen, but the
  // one under `over`, read from the map's cells there and never by a walk of every sprite on the map. Given a
  // `function`, only the articles that have it.
  static std::vector<Rect> ArticlesAround(const Rect& popup, int over, const platform::Camera& camera,
                                          int64_t function = 0);
  void Add(const Ptr<HUDBase>& widget, Reach reach, Role role);
  // The renderers of a widget's node that show, as a search of its tree would find them now.
  static const std::vector<Ref<platform::Renderer>>& DrawnBy(Tracked& tracked, const Ref<platform::Node>& go);

  std::vector<Listed> buttons;
  std::vector<Viewer> viewers;
  // The screens over the map, while their parts are listed: they are listed again when the tree changes its shape, and
  // found on the screen again when anything in it moves.
  std::unique_ptr<platform::TreeWatch> listedFrom;
  uint64_t listedShape = 0;
  uint64_t rectsFor = 0;  // the changes of the tree that the rects were found after
  Vec2 rectsScreen{0};
  uint64_t view = 0;  // counts the views of the screen for which rects were found
  std::vector<Tracked> widgets;
  std::vector<Moved> moved;
  std::vector<Ref<HUDBase>> arrows;
  std::vector<Ref<BaseSprite>> signsKeepOff;
  struct KeptOff {
    int over = -1;
    Ref<BaseSprite> sprite;
  };
  std::vector<KeptOff> keptOff;
  Ref<BaseSprite> chosen;
};

}  // namespace fern
