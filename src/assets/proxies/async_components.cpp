/*
 * Forwards calls on component proxies to the real components. Most methods wrap the work in a
 * lambda for WhenDone, which runs it at once or records it; arguments are captured by value
 * because the caller's may be gone by then. The rigid body proxy instead stores its latest values
 * and applies them in OnSetup.
 */
#include "assets/proxies/async_components.h"

#include <limits>

#include "platform/draw/material.h"

namespace fern {

using platform::Material;

void AsyncAnimator::SetTrigger(const std::string& name) {
  WhenDone({this, [this, name] { component->SetTrigger(name); }});
}

void AsyncAnimator::ResetTrigger(const std::string& name) {
  WhenDone({this, [this, name] { component->ResetTrigger(name); }});
}

void AsyncAnimator::ResetAllTrigger() {
  WhenDone({this, [this] {
              if (component) component->ResetAllTriggers();
            }});
}

void AsyncAnimator::SetValue(const std::string& name, double value) {
  WhenDone({this, [this, name, value] { component->SetValue(name, value); }});
}

Material& AsyncRenderer::OwnMaterial() {
  // A copy is made on first use, and again if something else has since put another material on the
  // renderer. Otherwise the same copy is changed further, so earlier settings last.
  if (!mat || component->material != mat) {
    mat = component->material ? Make<Material>(*component->material) : Make<Material>();
    component->material = mat;
  }
  return *mat;
}

void AsyncRenderer::CacheShader() {
  // The shader is read when the call's turn comes. CacheShader, SetShader and ResetCachedShader
  // recorded in that order therefore end with the shader the object loaded with.
  WhenDone({this, [this] { cached = OwnMaterial().Shader(); }});
}

void AsyncRenderer::SetShader(const std::string& shader) {
  WhenDone({this, [this, shader] { OwnMaterial().SetShader(shader); }});
}

void AsyncRenderer::ResetCachedShader() {
  WhenDone({this, [this] { OwnMaterial().SetShader(cached); }});
}

void AsyncRenderer::SetColor(const std::string& property, Color color) {
  WhenDone({this, [this, property, color] { OwnMaterial().SetColor(property, color); }});
}

void AsyncRenderer::SetColor(int matIndex, const std::string& property, Color color) {
  if (matIndex == 0) SetColor(property, color);
}

void AsyncRenderer::SetFloat(const std::string& property, float value) {
  WhenDone({this, [this, property, value] { OwnMaterial().SetFloat(property, value); }});
}

void AsyncParticleSystem::SetParticleColor(Color color) {
  WhenDone({this, [this, color] {
              component->startColor = color;
              component->otherColor.reset();
            }});
}

void AsyncParticleSystem::Play() {
  WhenDone({this, [this] {
              // A system that is already playing is left to run on.
              if (component && !component->IsPlaying()) component->Play();
            }});
}

void AsyncParticleSystem::Stop() {
  WhenDone({this, [this] {
              if (component && component->IsPlaying()) component->Stop();
            }});
}

float AsyncParticleSystem::GetLifeTime() const {
  // isDone comes first because the component is empty until then. A loaded system with duration 2
  // gives 2 if it does not loop.
  return !isDone() || component->loop ? std::numeric_limits<float>::max() : component->duration;
}

void AsyncRigidbody::SetConstraints(platform::RigidbodyConstraints value) {
  // Stored even before loading, where only the last value counts: None set after another value
  // leaves None.
  constraints = value;
  if (isDone()) component->constraints = value;
}

void AsyncRigidbody::SetUseGravity(bool value) {
  useGravity = value;
  if (isDone()) component->useGravity = value;
}

void AsyncRigidbody::OnSetup() {
  if (!component) return;
  component->constraints = constraints;
  component->useGravity = useGravity;
}

}  // namespace fern
