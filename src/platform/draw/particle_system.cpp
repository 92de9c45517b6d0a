/*
 * Draws particles without storing them: position, turn, size and colour are worked out afresh at
 * each drawing from the seed, the particle's number and the clock. Play records a start time and a
 * new seed, Stop records the age at which births end, and Clear forgets both times. Draw finds the
 * births that can still be alive, and DrawParticle places each of them. Update is needed only to
 * destroy the node when destroyWhenDone is set.
 */
#include "platform/draw/particle_system.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/errors.h"
#include "base/numbers.h"
#include "platform/app/clock.h"
#include "platform/draw/draw_list.h"
#include "platform/draw/picture.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"

namespace fern::platform {

namespace {

// The draws that shape one particle: the same each time that it is drawn.
class Dice {
 public:
  // The multiplier is odd, so different seeds always start from different states.
  explicit Dice(uint32_t seed) : state(seed * 0x9E3779B9u) {}

  float Next() {
    uint32_t bits = state += 0x6D2B79F5u;
    bits = (bits ^ bits >> 16) * 0x85EBCA6Bu;
    bits = (bits ^ bits >> 13) * 0xC2B2AE35u;
    // The top 24 bits are as many as a float holds exactly, so the result reaches 0 but never 1.
    return static_cast<float>(bits >> 8) / (1 << 24);
  }
  float Within(Vec2 range) { return Lerp(range.x, range.y, Next()); }

 private:
  uint32_t state;
};

Vec2 Heading(float degrees) { return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)}; }

// The ends of a range may be negative or in either order, so both are measured by their distance
// from 0.
float Largest(Vec2 range) { return std::max(std::abs(range.x), std::abs(range.y)); }

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("duration", duration);
  fields("startDelay", startDelay);
  fields("loop", loop);
  fields("playOnAwake", playOnAwake);
  fields("destroyWhenDone", destroyWhenDone);
  fields("burst", burst);
  fields("rate", rate);
  fields("lifetime", lifetime);
  fields("radius", radius);
  fields("angle", angle);
  fields("speed", speed);
  fields("drag", drag);
  fields("gravity", gravity);
  fields("rotation", rotation);
  fields("spin", spin);
  fields("picture", picture);
  fields("size", size);
  fields("endScale", endScale);
  fields("startColor", startColor);
  fields("otherColor", otherColor);
  fields("fadeIn", fadeIn);
  fields("fadeOut", fadeOut);
  fields("additive", additive);
}

void ParticleSystem::Validate() const {
  Renderer::Validate();
  // Draw divides by the duration and DrawParticle by the lifetime, so neither may be 0.
  if (duration <= 0 || lifetime.x <= 0 || lifetime.y <= 0) throw ParseError("particles need a duration and a lifetime");
}

void ParticleSystem::Play(bool withChildren) {
  if (withChildren) ForChildren(&ParticleSystem::Play);
  // Once births have ended, a new Play goes ahead even if particles are still in flight; they
  // vanish, as the start time and seed they were computed from are replaced.
  if (IsPlaying() && Age() < EmissionEnd()) return;
  static uint32_t plays = 0;
  // Plays are 1,048,576 numbers apart, so that successive ones do not repeat the same spray. The
  // seeds come round again after 4096 plays.
  seed = ++plays << 20;
  playedAt = Clock::Time();
  stoppedAge.reset();
  SetTicking(destroyWhenDone);
  BoundsChanged();
}

void ParticleSystem::Stop(bool withChildren) {
  if (withChildren) ForChildren(&ParticleSystem::Stop);
  // Only the first Stop counts. During the start delay the age is negative, so a Stop then leaves
  // no birth to come.
  if (playedAt && !stoppedAge) stoppedAge = Age();
}

void ParticleSystem::Clear(bool withChildren) {
  if (withChildren) ForChildren(&ParticleSystem::Clear);
  playedAt.reset();
  stoppedAge.reset();
}

bool ParticleSystem::IsPlaying() const { return !stoppedAge && IsAlive(); }

bool ParticleSystem::IsAlive() const { return playedAt && Age() < EmissionEnd() + Largest(lifetime); }

Rect ParticleSystem::LocalBounds() const {
  // A square that holds the worst case: the start radius, the full flight, the fall and the size.
  // Drag can only shorten the flight and is left out. With the default values the reach is 0 + 1 +
  // 0 + 0.3 = 1.3, a square 2.6 wide.
  const float life = Largest(lifetime);
  const float reach = Largest(radius) + Largest(speed) * life + std::abs(gravity) * life * life / 2 +
                      Largest(size) * std::max(1.0f, endScale);
  return {-reach, -reach, 2 * reach, 2 * reach};
}

void ParticleSystem::Draw(DrawList& list) {
  if (!IsAlive() || duration <= 0) return;
  const Affine toWorld = list.Transform();
  const float now = Age();
  // Anything born before this has outlived even the longest lifetime, so the loops can start here
  // however long the system has run.
  const float oldest = std::max(0.0f, now - Largest(lifetime));
  const auto emitted = [&](float birth) { return birth <= now && birth < EmissionEnd(); };

  // With a looping duration of 1, a longest lifetime of 2 and an age of 4.5, oldest is 2.5 and the
  // bursts at 3 and 4 are drawn.
  for (int pass = CeilToInt(oldest / duration); burst > 0 && emitted(pass * duration); ++pass) {
    // The complement counts down from the top of the range, which keeps burst particles from
    // sharing their draws with those of the steady stream, numbered up from 0.
    for (int i = 0; i < burst; ++i)
      DrawParticle(list, toWorld, ~static_cast<uint32_t>(pass * burst + i), now - pass * duration);
  }
  // Particle i is born at i / rate. At a rate of 10, an oldest birth of 0.25 starts the loop at
  // particle 3.
  for (int i = CeilToInt(oldest * rate); rate > 0 && emitted(i / rate); ++i)
    DrawParticle(list, toWorld, i, now - i / rate);
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  // Without this, a system enabled again soon would count as still playing, and Play would return
  // early.
  Clear(false);
}

void ParticleSystem::Update() {
  // Covers a flag that was switched off and a Clear, after which there is no end to wait for.
  if (!destroyWhenDone || !playedAt) return SetTicking(false);
  if (!IsAlive()) GetNode().Destroy();
}

void ParticleSystem::ForChildren(void (ParticleSystem::*action)(bool)) {
  for (const Ref<ParticleSystem>& system : GetNode().GetComponentsInChildren<ParticleSystem>()) {
    // The list can hold this system too, which its caller handles itself. Passing false keeps each
    // child from walking its own children again.
    if (system != this) (system.Get()->*action)(false);
  }
}

// Negative until the start delay is over. Without a start time the result means nothing, so
// callers check playedAt or IsAlive first.
float ParticleSystem::Age() const { return Clock::Time() - playedAt.value_or(0) - startDelay; }

float ParticleSystem::EmissionEnd() const {
  constexpr float kNever = std::numeric_limits<float>::infinity();
  return std::min(loop ? kNever : duration, stoppedAge.value_or(kNever));
}

void ParticleSystem::DrawParticle(DrawList& list, const Affine& toWorld, uint32_t number, float age) const {
  // The draws below must keep their order and number, since each value depends on how many came
  // before it. Adding one in the middle changes every later trait of the particle.
  Dice dice(seed + number);
  const float progress = age / dice.Within(lifetime);
  // Draw selects by the longest lifetime, so particles that drew a shorter one are dropped here.
  // Written this way, the test also rejects a progress that is not a number.
  if (!(progress < 1)) return;

  Vec2 position = Heading(dice.Next() * 360) * radius;
  // The square root spreads the starts evenly over the area instead of crowding the centre: a draw
  // of 0.25 lands at half the radius.
  position *= std::sqrt(dice.Next());
  const Vec2 heading = Heading(dice.Within(angle));
  // With drag, this is the distance covered at a speed that decays exponentially. A drag of 2 at
  // age 1 gives about 0.43 of the speed, against 1 without drag.
  position += heading * dice.Within(speed) * (drag > 0 ? (1 - std::exp(-drag * age)) / drag : age);
  position.y -= gravity * age * age / 2;
  // Drawn in a statement of its own because C++ does not fix which operand of a sum is evaluated
  // first.
  const float firstTurn = dice.Within(rotation);
  list.SetTransform(toWorld * Affine::From(position, firstTurn + dice.Within(spin) * age));

  const float width = dice.Within(size) * Lerp(1.0f, endScale, progress);
  const float height = picture ? width * picture->Size().y / picture->Size().x : width;
  Color color = Lerp(startColor, otherColor.value_or(startColor), dice.Next());
  // Each fade is a share of the life: with fadeIn at 0.1, a progress of 0.05 gives half the alpha.
  // A share of 0 skips the division.
  if (fadeIn > 0) color.a *= Clamp01(progress / fadeIn);
  if (fadeOut > 0) color.a *= Clamp01((1 - progress) / fadeOut);
  list.AddPicture(picture.Get(), {-width / 2, -height / 2, width, height}, color,
                  additive ? Look{Shading::Additive} : GetLook());
}

}  // namespace fern::platform
