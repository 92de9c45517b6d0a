/*
 * Answers a request for flying icons by cloning the carrier up to six times and giving each clone
 * its own random curve and lifetime. A request's screen points are turned into the panel's local
 * space once, and from then on everything is reckoned there. Update moves the clones along their
 * curves and destroys each one when its time is over, while hiding the view destroys whatever is
 * still in the air.
 */
#include "ui/overlays/ui_fly_animation_view.h"

#include <algorithm>
#include <optional>

#include "core/util/shapes.h"
#include "platform/app/random.h"
#include "platform/draw/camera.h"
#include "platform/motion/clip_player.h"
#include "platform/widgets/rect_layout.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"

namespace fern {
namespace {

using platform::Random;
using platform::RectLayout;

// Seconds, before scaling: with a TimeScale of 1, the random factor of 0.6 to 1 gives flights of
// 0.78 to 1.3 seconds.
constexpr float kLifeTime = 1.3f;
constexpr float kLeastDistance = 0.1f;

// A zero vector stays zero, since normalising it would divide by zero and spoil the curve's
// points.
Vec2 Normalised(Vec2 v) { return glm::length(v) > 0 ? glm::normalize(v) : Vec2(0); }

}  // namespace

void UIFlyAnimationView::OnCtor() { presenter = MakePresenter<UIFlyAnimationPresenter>(); }

void UIFlyAnimationView::OnLoaded() {
  animationPanel = Child("Panel/AnimationPanel");
  itemCarrier = animationPanel->Find("Item");
  // The carrier is only a pattern; its copies fly.
  if (itemCarrier) itemCarrier->SetActive(false);
}

void UIFlyAnimationView::OnOpen(const Ptr<IUIModel>&) {
  whileOpen.Add(MSG_COMMON_FLY_ANIMATION, {this, &UIFlyAnimationView::OnFlyAnimation});
}

void UIFlyAnimationView::OnHide() {
  for (UIAnimationOutput& flight : animationOutputs) {
    if (flight.Go) flight.Go->Destroy();
  }
  animationOutputs.clear();
}

void UIFlyAnimationView::OnFlyAnimation(UIAnimationInput input, Action<UIAnimationOutput> callback) {
  const RectLayout* panel = animationPanel ? RectLayout::Of(*animationPanel) : nullptr;
  if (!panel || !itemCarrier) {
    // The requester is answered even when nothing can fly, with the same empty flight as for a
    // count of zero.
    if (callback) callback(UIAnimationOutput{});
    return;
  }
  const platform::Camera* camera = UIManager::GetInstance().UICamera().Get();
  const Vec2 from = panel->ScreenToLocal(Vec2(input.FromScreenPos), camera);
  const Vec2 to = panel->ScreenToLocal(Vec2(input.ToScreenPos), camera);
  const float dist = std::max(glm::length(to - from), kLeastDistance);
  const Vec2 origin(0);

  // An index rather than a pointer, because push_back may move the entries to new storage.
  std::optional<size_t> longest;
  const int count = std::min(input.Count, kMaxItems);
  for (int i = 0; i < count; ++i) {
    UIAnimationOutput flight;
    flight.Go = itemCarrier->Clone(animationPanel);
    flight.Go->SetActive(true);
    flight.FromPos = from;
    flight.ToPos = to;
    // Out a little towards the start and the middle of the screen, then round the far side of the middle.
    const Vec2 u = Normalised(Normalised(from - to) + Normalised(origin - to));
    flight.Control1 = from + u * dist * Random::Range(0.8f, 1.2f);
    // A start at (300, 0) puts this point between (-60, 0) and (-120, 0), across the panel's
    // origin.
    flight.Control2 = origin + (origin - from) * Random::Range(0.2f, 0.4f);
    flight.LifeTime = input.TimeScale * kLifeTime * Random::Range(0.6f, 1.0f);
    flight.Go->SetLocalPosition(Vec3(from, 0));

    if (input.ItemTemplate) {
      const Ref<Node> look = input.ItemTemplate->Clone(flight.Go);
      look->SetLocalPosition(Vec3(0));
      look->SetActive(true);
      // A look that moves by itself plays its clip exactly once on the way.
      if (const auto clips = look->GetComponent<platform::ClipPlayer>()) {
        const std::string clip = clips->DefaultClip();
        if (!clip.empty() && flight.LifeTime > 0) {
          // A clip of 2 seconds on a flight of 1 second is played at speed 2.
          clips->SetSpeed(clip, clips->Length(clip) / flight.LifeTime);
          clips->Play(clip);
        }
      }
    }
    // Ties keep the earlier one.
    if (!longest || flight.LifeTime > animationOutputs[*longest].LifeTime) longest = animationOutputs.size();
    animationOutputs.push_back(std::move(flight));
  }
  // With nothing in the air, the flight handed over is empty: no object, no time.
  if (callback) callback(longest ? animationOutputs[*longest] : UIAnimationOutput{});
}

void UIFlyAnimationView::Update(float deltaTime) {
  std::erase_if(animationOutputs, [](const UIAnimationOutput& flight) { return !flight.Go; });
  for (UIAnimationOutput& flight : animationOutputs) {
    flight.duration += deltaTime;
    if (flight.LifeTime < flight.duration) {
      // Only the node goes here; erasing the entry inside the loop would invalidate the iteration,
      // so the erase_if above drops it on the next update.
      std::exchange(flight.Go, nullptr)->Destroy();
      continue;
    }
    const float t = flight.LifeTime > 0 ? std::clamp(flight.duration / flight.LifeTime, 0.0f, 1.0f) : 1.0f;
    const Vec3 point = Bezier::BezierPoint(Vec3(flight.FromPos, 0), Vec3(flight.Control1, 0), Vec3(flight.Control2, 0),
                                           Vec3(flight.ToPos, 0), t);
    flight.Go->SetLocalPosition(point);
  }
}

}  // namespace fern
