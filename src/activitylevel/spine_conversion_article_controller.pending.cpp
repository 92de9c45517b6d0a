/*
 * Gives the controller's Update and Release empty bodies, so calling them changes nothing.
 */
#include "activitylevel/spine_conversion_article_controller.h"

namespace fern {

void SpineConversionArticleController::Update() {}
void SpineConversionArticleController::Release() {}

}  // namespace fern
