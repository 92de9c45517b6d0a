#pragma once

#include "base/color.h"
#include "base/geometry.h"
#include "base/object.h"
#include "platform/motion/tween.h"

namespace fern {

namespace platform {
class Node;
class Picture;
class SpriteRenderer;
}  // namespace platform

// A look of a cloud over a locked cell.
class ILockCloud {
 public:
  virtual ~ILockCloud() = default;

  virtual void Initialize(const Ref<platform::Node>& go) = 0;
  virtual void Initialize(const Ref<platform::Node>& go, Vec3 position) = 0;
  // Stops its motion and leaves the cloud plain.
  virtual void Reset() = 0;
  // Becomes the look that shows.
  virtual void Switching() = 0;
  virtual void Unlock() {}
  // A tap on the plot.
  virtual void OnDistortion() {}
};

// The thick cloud of a plot that is still shut. It shakes when tapped.
class LockCloudEntity : public Object, public ILockCloud {
 public:
  static constexpr const char* lockCloud_FileName = "lockcloud";
  static constexpr Color color1{0.941f, 0.952f, 0.905f, 1};
  static constexpr Color color2{0.725f, 0.776f, 0.866f, 1};
  static constexpr Color color3{0.89803f, 0.96078f, 0.99215f, 1};  // at rest

  void Initialize(const Ref<platform::Node>& go) override;
  void Initialize(const Ref<platform::Node>& go, Vec3 position) override;
  void SetPosition(Vec3 position);
  void Reset() override;
  void Switching() override;
  void OnDistortion() override;

  bool IsShaking() const { return _distortioning; }

 private:
  void BaseConfig();
  void StopTweens();

  bool _distortioning = false;
  float _time = 0;
  Vec3 _originalPos{0};
  Ptr<platform::Picture> _sprite;
  Ref<platform::Node> _go;
  Ref<platform::SpriteRenderer> _spriteRenderer;
  platform::Tween shake;
};

// The thin cloud of a plot that is being previewed: it breathes between opaque and half clear.
class PreviewCloudEntity : public Object, public ILockCloud {
 public:
  static constexpr const char* previewCloud_FileName = "lockopaque";
  static constexpr Color color1{1, 1, 1, 1};
  static constexpr Color color2{1, 1, 1, 0.5f};

  void Initialize(const Ref<platform::Node>& go) override;
  void Initialize(const Ref<platform::Node>& go, Vec3 /*position*/) override { Initialize(go); }
  void Reset() override;
  void Switching() override;

 private:
  void OnModifyColor(Color from, Color to, float duration);

  Ptr<platform::Picture> _sprite;
  Ref<platform::Node> _go;
  Ref<platform::SpriteRenderer> _spriteRenderer;
  platform::Tween pulse;
};

// The cloud over one locked cell, in one of its two looks.
class LockCloud : public Object {
 public:
  explicit LockCloud(const Ref<platform::Node>& go);

  void Initialize(const Ref<platform::Node>& go, Vec3 position);
  // Resets the look that showed, and shows the other.
  void Enable(bool preview);
  void Preview() { Enable(true); }
  void Unpreview() { Enable(false); }
  void Unlock();
  void OnDistortion();

  const Ref<platform::Node>& Go() const { return go; }
  bool IsPreviewing() const { return _lc == _previewCloud.Get(); }
  const LockCloudEntity& LockLook() const { return *_lockCloud; }

 private:
  Ref<platform::Node> go;
  ILockCloud* _lc = nullptr;  // the look that shows; none before the first switch
  Ptr<LockCloudEntity> _lockCloud = Make<LockCloudEntity>();
  Ptr<PreviewCloudEntity> _previewCloud = Make<PreviewCloudEntity>();
};

}  // namespace fern
