#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/geometry.h"
#include "map/search/place_sight.h"

namespace fern {

class BaseSprite;

// The open map as the main camera shows it under the main screen's buttons, as one frame sees it. All of it is in
// the world's units.
class ScreenSight : public PlaceSight {
 public:
  // The sight of this frame; none without a map, a main camera or a main screen over it.
  static std::shared_ptr<const PlaceSight> Look();
  // The last sight taken, while it is a few frames old at most and the camera shows the same ground; else this frame's.
  static std::shared_ptr<const PlaceSight> Lately();

  bool Sees(RectInt footprint) const override;
  bool SeesButForTheBubbles(RectInt footprint) const override;
  bool SeesDrawn(const Rect& drawn) const override;
  bool UnderAButton(const Rect& drawn) const override;
  bool UnderTheButtons(RectInt footprint) const override { return UnderAButton(DrawnArea(footprint)); }
  bool Settled() const override { return settled; }
  RectInt Reach() const override { return reach; }
  // Each locked cell's cloud reaches over the cells round it.
  bool ClearOfTheClouds(RectInt footprint) const override;
  // What stands on the footprint is drawn in the middle of the footprint's area: the pictures of the things in front
  // of it and the bubbles floating over it may hide no more than a fifth of that, nor may it cover more than a quarter
  // of a picture behind it, as a good left behind the pine's crown or over a building's door would.
  bool Open(RectInt footprint) const override;
  // Open among the articles and the creatures near the cell alone: what else stands on the map is rare, and gathering
  // all that the view holds would cost far more than a stroll is worth.
  bool OpenToAStroller(Cell cell) const override;

  // Where an article on the footprint is drawn: the footprint's diamond, and its picture rising over it.
  static Rect DrawnArea(RectInt footprint);

 private:
  Rect view;
  RectInt reach;
  std::vector<Rect> buttons;
  bool settled = true;
  std::vector<Rect> clouds;   // round each cloud's picture, which is about as round as the box allows
  std::vector<Rect> bubbles;  // round each bubble that floats over the map, waiting for its tap

  // A picture of a thing that stands on the map, where it stands when it has come to rest, and the bottom of the
  // footprint it stands on: what stands lower on the screen is drawn in front.
  struct Standing {
    Rect picture;
    float base = 0;
    RectInt footprint;
    // How far the footprint's area reaches to either side.
    float left = 0;
    float right = 0;
  };
  // Found the first time a search asks whether a place is open.
  const std::vector<Standing>& StandingThings() const;
  mutable std::optional<std::vector<Standing>> standing;
  // The ground round the view from which a tall thing's picture may reach into it.
  RectInt ViewedGround() const;
  // The picture of a thing whose footprint lies on that ground, if it is drawn.
  std::optional<Standing> StandingOf(const BaseSprite& sprite, RectInt footprint) const;
  // Whether the thing stands behind what stands on the footprint, drawn there, so that it would be covered by it.
  static bool Behind(const Standing& thing, const Rect& drawn, RectInt footprint);
  // Whether the middle of the footprint's area shows among these things and the bubbles.
  bool OpenAmong(RectInt footprint, const std::vector<const Standing*>& near) const;
  // The last sight taken, the frame that asked for one last, and the frame on which it was taken.
  static std::shared_ptr<const ScreenSight> last;
  static int lastFrame;
  static int lastTaken;
  // The creatures on the map, found the first time a stroller's cell is looked at.
  mutable std::optional<std::vector<std::pair<int, Cell>>> creatures;
  // The pictures of the articles near the cells looked at so far, by id.
  mutable std::unordered_map<int, std::optional<Standing>> articlePictures;
};

}  // namespace fern
