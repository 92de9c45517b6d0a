/*
 * Registers UISelectArchiveView with the given UIManager under the UIDefine entry of the same
 * name.
 */
#include "persistence/register_persistence.h"

#include "persistence/views/ui_select_archive_view.h"
#include "ui/core/ui_manager.h"

namespace fern {

void RegisterPersistenceViews(UIManager& views) { views.Register<UISelectArchiveView>(UIDefine::UISelectArchiveView); }

}  // namespace fern
