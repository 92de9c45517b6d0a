/*
 * Reports no bubble as normal and ignores attempts to change that.
 */
#include "specials/bubbles/bubble_article.h"

namespace fern {

bool BubbleArticle::IsNormal() const { return false; }

void BubbleArticle::SetNormal(bool) {}

}  // namespace fern
