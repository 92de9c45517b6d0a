/*
 * Answers false to MonitorDead for a NormalArticle, whatever its state.
 */
#include "merge/normal_article.h"

namespace fern {

bool NormalArticle::MonitorDead() const { return false; }

}  // namespace fern
