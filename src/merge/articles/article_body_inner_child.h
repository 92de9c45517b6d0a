#pragma once

#include <cstdint>

#include "base/object.h"

namespace fern {

class NormalArticle;

// The articles that another one carries: on its body, where they show, or inside. They are kept in its saved record.
class ArticleBodyInnerChild : public Object {
 public:
  explicit ArticleBodyInnerChild(NormalArticle& carrier);

  // Removing takes out the last one with that table id.
  void SetBodyArticle(int articleId, int64_t sourceType);
  void RemoveBodyArticle(int articleId);
  void SetInnerArticle(int articleId, int64_t sourceType);
  void RemoveInnerArticle(int articleId);

 private:
  void ShowBodyArticles();
  void CreateBodyArticle(int articleId, int index);
  void CheckFlagEffect();

  NormalArticle& normalArticle;
  bool flagEffect = false;
};

}  // namespace fern
