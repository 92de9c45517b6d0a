/*
 * Registers the three merge view classes with the UI manager, each under its own UIDefine key.
 */
#include "merge/register_merge.h"

#include "merge/views/ui_chain_view.h"
#include "merge/views/ui_details_bar_view.h"
#include "merge/views/ui_merge_view.h"
#include "ui/core/ui_manager.h"

namespace fern {

void RegisterMergeViews(UIManager& views) {
  views.Register<UIMergeView>(UIDefine::UIMergeView);
  views.Register<UIChainView>(UIDefine::UIChainView);
  views.Register<UIDetailsBarView>(UIDefine::UIDetailsBarView);
}

}  // namespace fern
