#pragma once

#include <cstdint>
#include <optional>

#include "base/color.h"
#include "platform/draw/affine.h"
#include "platform/draw/renderer.h"

namespace fern::platform {

class Picture;

// A spray of small pictures that moves with its node. Each particle is a formula of its number and the time, so nothing
// is simulated, and none of the game's random numbers are used up. Pairs of numbers are ranges to draw from.
class ParticleSystem : public Renderer {
 public:
  void Describe(Fields& fields) override;
  void Validate() const override;

  // Starts emitting from the beginning, unless it is emitting already.
  void Play(bool withChildren = true);
  // Emits no more; the particles under way live out their time.
  void Stop(bool withChildren = true);
  // Stops, and takes the particles away too.
  void Clear(bool withChildren = true);
  // From Play until Stop, or until the last particle has gone.
  bool IsPlaying() const;
  // Whether particles are to be seen, or still to come.
  bool IsAlive() const;

  Rect LocalBounds() const override;
  void Draw(DrawList& list) override;

  // When, in seconds.
  float duration = 1;
  float startDelay = 0;
  bool loop = false;
  bool playOnAwake = true;       // each time it is enabled
  bool destroyWhenDone = false;  // its node
  int burst = 0;                 // particles at the start of each pass
  float rate = 0;                // and this many a second

  // Where, in units and degrees.
  Vec2 lifetime{1, 1};
  Vec2 radius{0, 0};   // half the width and height of the ellipse that they start in
  Vec2 angle{0, 360};  // anticlockwise from the right
  Vec2 speed{1, 1};    // a second
  float drag = 0;      // how fast the speed dies away
  float gravity = 0;   // downwards
  Vec2 rotation{0, 0};
  Vec2 spin{0, 0};  // a second

  // How they look.
  Ptr<Picture> picture;
  Vec2 size{0.3f, 0.3f};  // the width at birth
  float endScale = 1;
  Color startColor;
  std::optional<Color> otherColor;  // each starts somewhere between the two
  float fadeIn = 0.1f;              // shares of the lifetime
  float fadeOut = 0.4f;
  bool additive = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Update() override;
  void ForChildren(void (ParticleSystem::*action)(bool));
  // Seconds since the first particle was due.
  float Age() const;
  float EmissionEnd() const;
  void DrawParticle(DrawList& list, const Affine& toWorld, uint32_t number, float age) const;

  std::optional<float> playedAt;
  std::optional<float> stoppedAge;
  uint32_t seed = 0;
};

}  // namespace fern::platform
