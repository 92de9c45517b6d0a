/*
 * Flies a node to an end mark with a particle trail and plays a burst when it arrives. Awake
 * gathers both particle groups from named children. StartMove places the node and starts Fly,
 * whose y tween leads to OnArrivalCallback, where the burst replaces the trail and the caller is
 * told.
 */
#include "ui/motion/sold_out_effect.h"

#include "platform/draw/particle_system.h"
#include "platform/motion/tweens.h"
#include "platform/scene/fields.h"

namespace fern {
namespace {

constexpr std::string_view kTrail = "ui_cardunlocktrail01";
constexpr std::string_view kBurst = "ui_cardunlockfull01";
constexpr float kSwing = 4.8f;

}  // namespace

void SoldOutEffect::SetPlaying(const Particles& group, bool playing) {
  for (const Ref<platform::ParticleSystem>& particles : group) {
    if (!particles) continue;
    // A system that is still playing is stopped first even when it is to play, so that Play starts
    // it afresh.
    if (particles->IsPlaying()) particles->Stop(false);
    if (playing) particles->Play(false);
  }
}

void SoldOutEffect::Awake() {
  const auto collect = [this](std::string_view child) {
    const Ref<platform::Node> group = GetNode().Find(child);
    return group ? group->GetComponentsInChildren<platform::ParticleSystem>(true) : Particles();
  };
  m_psMoveEffectArray = collect(kTrail);
  m_psArrivalEffectArray = collect(kBurst);
}

void SoldOutEffect::Start() {
  // A flight may have begun before Start runs, as StartMove can be what activates the node, and
  // silencing the particles then would cut its trail.
  if (m_YTween) return;
  SetPlaying(m_psMoveEffectArray, false);
  SetPlaying(m_psArrivalEffectArray, false);
}

void SoldOutEffect::StartMove() {
  if (!m_transEnd) return;
  GetNode().SetActive(true);
  if (m_transStart) GetNode().SetPosition(m_transStart->Position());
  StartRoutine(this, Fly());
}

Routine SoldOutEffect::Fly() {
  co_await NextFrame();
  // Tested again because the mark may have gone during the frame's wait.
  if (!m_transEnd) co_return;
  SetPlaying(m_psMoveEffectArray, true);
  // Tweens left from an earlier flight would pull against the new ones and report an arrival of
  // their own.
  KillFlight();
  const Vec3 goal = m_transEnd->Position();
  // X moves evenly while InBack first draws y away from its goal and then speeds it there, which
  // bends the path. Both last m_moveTime, so the end of y stands for the arrival.
  m_XTween = platform::TweenMoveX(GetNode(), goal.x, m_moveTime).SetEase(platform::Ease::Linear);
  m_YTween = platform::TweenMoveY(GetNode(), goal.y, m_moveTime)
                 .SetEase(platform::Ease::InBack, kSwing)
                 .OnComplete({this, &SoldOutEffect::OnArrivalCallback});
}

void SoldOutEffect::OnArrivalCallback() {
  SetPlaying(m_psArrivalEffectArray, true);
  SetPlaying(m_psMoveEffectArray, false);
  KillFlight();
  m_callbackArrival();
}

void SoldOutEffect::KillFlight() const {
  m_XTween.Kill();
  m_YTween.Kill();
}

void SoldOutEffect::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("m_transStart", m_transStart);
  fields("m_transEnd", m_transEnd);
  fields("m_moveTime", m_moveTime);
}

}  // namespace fern
