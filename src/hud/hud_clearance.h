#pragma once

#include <span>
#include <vector>
#include "base/geometry.h"
#include "base/object.h"

namespace fern {

namespace platform {
class Canvas;
class Widget;
}  // namespace platform
class BaseSprite;
class HUDBase;

// Keeps the map's popups (words over a sprite, the panels to act on it) on the screen and out from under the buttons
// and panels over the map. The screens over the map draw above the world, so a popup under one of them is hidden and
// cannot be tapped: it is moved in, each frame, by as little as it takes, and goes back as the camera moves away.
// Popups and signs also stand clear of one another, the later clear of the earlier, and the words that rise over the
// map clear of them all. A timer under its sprite moves out from under the screen in the same way while its sprite is
// in sight. While its sprite is in sight, what stands over it shows whole, however far past the screen's edge it would
// rest; whatever stands over a sprite out of sight goes out of sight with it rather than peek from under the screen.
// A plot's sign stands clear, besides, of the sprites that wait there for the player's tap, as a customer, and what
// stands over a sprite clear of the sprites named for it, as a customer's words of the dish it has just been served.
class HUDClearance : public Object {
 public:
  // Which popups are brought in from the screen's edges.
  enum class Reach {
    MiddleInView,  // a popup over a sprite: one whose middle is off the screen goes out of sight with the sprite
    PartInView,    // a locked plot's sign: one that shows at all is brought in whole, one wholly off the screen stays
    Whole,         // a popup over a sprite in sight: brought in whole wherever it stands
  };

  // A widget of a kind that keeps clear (HUDKind::keepClear) or yields (HUDKind::yields), from when it is made until
  // it is destroyed.
  void Track(const Ptr<HUDBase>& widget);
  // A locked plot's sign, which stands over its plot whatever its kind, from when it is made until it is destroyed.
  void TrackSign(const Ptr<HUDBase>& sign);
  // A sprite that the plots' signs stand clear of, as they do of the buttons, for as long as it lives.
  void KeepSignsOff(BaseSprite& sprite);
  // A sprite that the popups over the sprite `over` stand clear of, as of a button, for as long as both live. A mark
  // over it stays where it is, for the player to drop things on.
  void KeepOff(int over, BaseSprite& sprite);
  void Update();
  void Release();

  // How far to move a popup that covers `popup` of the screen so that it stands inside `screen` less `margin` and on
  // none of the buttons, by as little as it takes, moving it sideways sooner than up or down: it may go past several
  // buttons, round a corner between them, to the nearest place clear of them all. Where there is none, the move keeps
  // it on the screen and under as few as it can. A popup out of `reach` is left where it is.
  static Vec2 ShiftClear(const Rect& popup, const Rect& screen, std::span<const Rect> buttons, float margin,
                         Reach reach = Reach::MiddleInView);
  // How far to move a widget that covers `widget` of the screen, over a sprite seen at `sprite`, so that it goes out of
  // sight with the sprite: none while the sprite is on the screen or the widget is under none of the buttons.
  static Vec2 ShiftOutOfSight(const Rect& widget, Vec2 sprite, const Rect& screen, std::span<const Rect> buttons,
                              float margin);
  // Where the buttons and panels of the screens over the map stand on the screen now: what a widget, a bubble or a
  // drifter over the map is kept from under.
  std::vector<Rect> ScreenParts();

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

  // Each button, or panel that takes the taps on it, with the canvas that shows it, found when they are listed:
  // finding it climbs the node's ancestors, which for every button in every frame cost a large map's frame a tenth of
  // its time.
  struct Listed {
    Ref<platform::Widget> part;
    Ref<platform::Canvas> canvas;
    // What a button shows inside it and past its edges, as a gate's name, timer and counter below it: in the way as
    // much as the button is.
    std::vector<Ref<platform::Widget>> shows;
  };
  // What a widget keeps clear of.
  enum class Role {
    Popup,  // the buttons, and the popups and signs placed before it
    Label,  // the buttons, and every popup and sign
    Mark,   // the buttons alone
  };
  struct Tracked {
    Ref<HUDBase> widget;
    Reach reach = Reach::MiddleInView;
    Role role = Role::Popup;
  };
  void Add(const Ptr<HUDBase>& widget, Reach reach, Role role);

  std::vector<Listed> buttons;
  float buttonsListedAt = -1;
  std::vector<Tracked> widgets;
  std::vector<Moved> moved;
  std::vector<Ref<BaseSprite>> signsKeepOff;
  struct KeptOff {
    int over = -1;
    Ref<BaseSprite> sprite;
  };
  std::vector<KeptOff> keptOff;
};

}  // namespace fern
