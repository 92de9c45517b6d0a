#pragma once

#include "base/object.h"

namespace fern {

class ArticleSprite;

// The tint and the highlight of an article, and of every picture that hangs on it.
class ArticleStyle : public Object {
 public:
  enum class EStyle { Normal, Build, CantEat, Serious, Infected, Beleaguer, CantBackback };

  explicit ArticleStyle(ArticleSprite& article) : owner(&article) {}
  void Destroy() { owner = nullptr; }

  // A temporary style lasts until the next reset, which brings back the last one that was set.
  void SetStyle(EStyle style);
  void TempStyle(EStyle style);
  void ResetStyle() { TempStyle(cacheStyle); }
  EStyle CacheStyle() const { return cacheStyle; }

  void SetHighlight(bool highlight);

 private:
  ArticleSprite* owner;
  EStyle cacheStyle = EStyle::Normal;
};

}  // namespace fern
