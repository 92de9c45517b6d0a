#pragma once

#include "base/object.h"

namespace fern {

class BaseSprite;

// Shows an effect on an article for as long as a tap would make it drop something.
class ArticleClickTips : public Object {
 public:
  explicit ArticleClickTips(BaseSprite& article) : sprite(article) {}

  void Update();

 private:
  void CheckFlagEffect();

  BaseSprite& sprite;
  bool flagEffect = false;
  float time = 0;  // until the next check
};

}  // namespace fern
