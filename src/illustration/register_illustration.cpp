/*
 * Ties the book's main, detail and new-entry pop-up views to their UIDefine ids in the given
 * manager. A further view of the book would get its own line here.
 */
#include "illustration/register_illustration.h"

#include "illustration/views/ui_illustration_detail_view.h"
#include "illustration/views/ui_illustration_pop_up_new_one_view.h"
#include "illustration/views/ui_illustration_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

void RegisterIllustrationViews(UIManager& views) {
  views.Register<UIIllustrationView>(UIDefine::UIIllustrationView);
  views.Register<UIIllustrationDetailView>(UIDefine::UIIllustrationDetailView);
  views.Register<UIIllustrationPopUpNewOneView>(UIDefine::UIIllustrationPopUpNewOneView);
}

}  // namespace fern
