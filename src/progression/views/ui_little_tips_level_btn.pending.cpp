/*
 * Gives two overrides of UILittleTips_LevelBtn empty bodies that do nothing.
 */
#include "progression/views/ui_little_tips_level_btn.h"

namespace fern {

void UILittleTips_LevelBtn::Refresh(const UILittleTipsModel&) {}

void UILittleTips_LevelBtn::RefreshLocalization() {}

}  // namespace fern
