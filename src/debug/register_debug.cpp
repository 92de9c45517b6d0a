/*
 * Ties the console and the localization test view to their UI ids, so that the UI manager can open
 * them by id.
 */
#include "debug/register_debug.h"

#include "debug/views/test_ui.h"
#include "debug/views/ui_test_localization_text_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

void RegisterDebugViews(UIManager& views) {
  views.Register<TestUI>(UIDefine::TestUI);
  views.Register<UITestLocalizationTextView>(UIDefine::UITestLocalizationTextView);
}

}  // namespace fern
