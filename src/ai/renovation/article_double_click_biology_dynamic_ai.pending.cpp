/*
 * Answers each request for a tree with an empty string and ignores user changes.
 */
#include "ai/renovation/article_double_click_biology_dynamic_ai.h"

namespace fern {

std::string ArticleDoubleClickBiologyDynamicAI::AIConfig(int, int) { return {}; }

void ArticleDoubleClickBiologyDynamicAI::ChangeUser() {}

}  // namespace fern
