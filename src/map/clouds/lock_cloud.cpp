/*
 * Gives one cloud node two looks, a lock look that shakes on a tap and a preview look that pulses.
 * Both work on the same node and sprite renderer, so only one may be in charge at a time.
 * LockCloud.Enable sees to that by resetting the old look before the new one sets its layer,
 * picture and colour.
 */
#include "map/clouds/lock_cloud.h"

#include "assets/resource_manager.h"
#include "platform/app/random.h"
#include "platform/draw/picture.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/motion/tweens.h"
#include "platform/scene/node.h"

namespace fern {
namespace {

Ptr<platform::Picture> LoadPicture(std::string_view name) {
  return ResourceManager::GetInstance().LoadAssets<platform::Picture>(name);
}

}  // namespace

// LockCloudEntity: the lock look.

void LockCloudEntity::Initialize(const Ref<platform::Node>& go) {
  _go = go;
  _spriteRenderer = go->GetOrAddComponent<platform::SpriteRenderer>();
  _sprite = LoadPicture(lockCloud_FileName);
}

void LockCloudEntity::Initialize(const Ref<platform::Node>& go, Vec3 position) {
  Initialize(go);
  SetPosition(position);
}

// The position is kept because Reset and BaseConfig put the node back there.
void LockCloudEntity::SetPosition(Vec3 position) {
  _originalPos = position;
  _go->SetLocalPosition(position);
}

// The flag is cleared along with the tween; left set, it would make OnDistortion ignore every
// later tap.
void LockCloudEntity::StopTweens() {
  shake.Kill();
  _distortioning = false;
}

void LockCloudEntity::Reset() {
  StopTweens();
  _go->SetLocalScale(Vec3(1));
  _go->SetLocalPosition(_originalPos);
  _time = 0;
  _spriteRenderer->color = Color::White();
}

void LockCloudEntity::Switching() {
  _spriteRenderer->SetSortingLayerName("LockCloudLayer");
  _spriteRenderer->SetPicture(_sprite);
  BaseConfig();
}

// The resting pose, slightly shrunk and tinted. It also ends a shake, undoing the white colour and
// any scale left over.
void LockCloudEntity::BaseConfig() {
  _distortioning = false;
  _go->SetLocalPosition(_originalPos);
  _go->SetLocalScale(Vec3(0.9f));
  _time = platform::Random::Range(0.8f, 2.0f);
  _spriteRenderer->color = color3;
}

// Taps during a shake are ignored, so shakes neither stack nor restart.
void LockCloudEntity::OnDistortion() {
  if (_distortioning) return;
  StopTweens();
  _distortioning = true;
  _spriteRenderer->color = Color::White();
  shake = platform::TweenShakeScale(*_go, 1.8f, {.strength = Vec3(0.3f), .vibrato = 7, .randomness = 80})
              .OnComplete({this, &LockCloudEntity::BaseConfig});
}

// PreviewCloudEntity: the preview look.

void PreviewCloudEntity::Initialize(const Ref<platform::Node>& go) {
  _go = go;
  _spriteRenderer = go->GetOrAddComponent<platform::SpriteRenderer>();
  _sprite = LoadPicture(previewCloud_FileName);
}

// The pulse has no end of its own; left running, it would go on colouring the renderer that the
// lock look shares.
void PreviewCloudEntity::Reset() {
  pulse.Kill();
  _spriteRenderer->color = Color::White();
}

void PreviewCloudEntity::Switching() {
  _spriteRenderer->SetSortingLayerName("PreviewCloudLayer");
  _spriteRenderer->SetPicture(_sprite);
  _spriteRenderer->color = color1;
  OnModifyColor(color1, color2, 2);
}

// Each run starts the next with the colours swapped: alpha 1 to 0.5, then 0.5 to 1, until Reset
// kills it. The tween is given only its target, so Switching sets the first colour itself.
void PreviewCloudEntity::OnModifyColor(Color from, Color to, float duration) {
  pulse = platform::TweenColor(*_spriteRenderer, to, duration).OnComplete({this, [this, from, to, duration] {
                                                                             OnModifyColor(to, from, duration);
                                                                           }});
}

// LockCloud: the cloud.

LockCloud::LockCloud(const Ref<platform::Node>& cloud) : go(cloud) {
  _lockCloud->Initialize(go);
  _previewCloud->Initialize(go);
}

// Only the lock look uses the position; the preview look shows wherever that has put the shared
// node.
void LockCloud::Initialize(const Ref<platform::Node>& cloud, Vec3 position) {
  go = cloud;
  _lockCloud->Initialize(go, position);
  _previewCloud->Initialize(go, position);
}

// Asking for the look that already shows resets and restarts it.
void LockCloud::Enable(bool preview) {
  if (_lc) _lc->Reset();
  _lc = preview ? static_cast<ILockCloud*>(_previewCloud.Get()) : _lockCloud.Get();
  _lc->Switching();
}

void LockCloud::Unlock() {
  if (_lc) _lc->Unlock();
}

// The preview look does not override this, so a previewed cloud stays unmoved by a tap.
void LockCloud::OnDistortion() {
  if (_lc) _lc->OnDistortion();
}

}  // namespace fern
