/*
 * Measures the cell against the scroll viewport before each swipe, and taps only when its left and
 * right edges both lie inside.
 */
#include "tests/support/pass_track.h"

#include "base/errors.h"
#include "platform/draw/camera.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "playtest/playtest.h"
#include "ui/core/ui_manager.h"

namespace fern {

void TapOnThePassTrack(Playtest& game, const std::string& cell) {
  const std::string path = "UIPassStartView/" + cell;
  const auto bounds = [&game](const std::string& node) {
    return platform::RectLayout::Of(*game.Find(node))->WorldBounds();
  };
  const std::string viewport = "UIPassStartView/RewardPanel/Scroll View/Viewport";
  for (int swipes = 0; swipes < 12; ++swipes) {
    if (!game.Find(path)->ActiveInHierarchy()) throw Error(path + ": it is hidden");
    const Rect view = bounds(viewport);
    const Rect shown = bounds(path);
    if (shown.Min().x >= view.Min().x && shown.Max().x <= view.Max().x) return game.Tap(path);
    // A cell right of the centre gives 1: the finger goes from 400 pixels right of the middle to
    // 400 left of it, which pulls the track leftwards.
    const float towards = shown.Center().x > view.Center().x ? 1.0f : -1.0f;
    const Vec2 middle(UIManager::GetInstance().UICamera()->WorldToScreenPoint(Vec3(view.Center(), 0)));
    game.DragAt(middle + Vec2{towards * 400, 0}, middle - Vec2{towards * 400, 0});
    // The bounds are measured again after this, so the track needs time to stop moving.
    game.Wait(1);
  }
  throw Error(path + ": the track does not bring it into view");
}

}  // namespace fern
