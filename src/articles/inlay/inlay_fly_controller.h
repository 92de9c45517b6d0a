#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/delegate.h"
#include "base/geometry.h"
#include "base/object.h"

namespace fern {

class BaseSprite;
class SpriteChild;

// How big a flying piece is drawn along its way: keys of (progress, scale), each flat where it stands, joined by
// cubic curves; flat before the first key and after the last.
class InlayScaleCurve {
 public:
  float Evaluate(float time) const;

 private:
  struct Key {
    float time, value;
  };
  static constexpr std::array<Key, 5> keys{{{0.1f, 1.2f}, {0.2f, 1.3f}, {0.6f, 1.2f}, {0.8f, 1.1f}, {1.0f, 0.7f}}};
};

// One picture in flight, hanging on the eating article.
class InlayFlyItem {
 public:
  InlayFlyItem(int index, std::string name, const Ptr<SpriteChild>& spriteChild, Vec3 dstLocalPos,
               const InlayScaleCurve& animationCurve);
  // Whether it has landed.
  bool Move(float dt);
  int Index() const { return index; }
  const std::string& Name() const { return name; }

 private:
  int index;
  std::string name;
  Ptr<SpriteChild> spriteChild;
  Vec3 startPos;
  Vec3 dstLocalPos;
  float _slider = 0;
  const InlayScaleCurve* animationCurve;
};

// Flies pictures of eaten articles onto an article that eats them, and says which landed. Its owner ticks it.
class InlayFlyController {
 public:
  InlayFlyController(BaseSprite& normalArticle, const Action<int>& callBack)
      : _normalArticle(&normalArticle), moveCallBack(callBack) {}

  // A picture of `resName`, hung on the article as `name` at `startLocalPos`, that flies to `dstLocalPos`.
  void AddItem(const std::string& name, const std::string& resName, int index, Vec3 startLocalPos, Vec3 dstLocalPos);
  // Lands those that have arrived, the newest first.
  void Update(float dt);
  int FlyCount() const { return static_cast<int>(_flyList.size()); }
  const InlayScaleCurve& GetAnimationCurve() const { return _animationCurve; }

 private:
  void RemoveItem(size_t at);

  BaseSprite* _normalArticle;
  InlayScaleCurve _animationCurve;
  std::vector<InlayFlyItem> _flyList;
  Action<int> moveCallBack;
};

}  // namespace fern
