#pragma once

namespace fern::ArticleRelationHelper {

// Whether two articles stand side by side; a corner is not enough.
bool IsAdjacent(int sprId1, int sprId2);

}  // namespace fern::ArticleRelationHelper
