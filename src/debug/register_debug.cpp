#include "debug/register_debug.h"

#include "debug/views/test_ui.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

void RegisterDebugViews(UIManager& views) { views.Register<TestUI>(UIDefine::TestUI); }

}  // namespace fern
