/*
 * Ties the miracle screen classes and the inlay information screen to their UIDefine ids in the
 * given UIManager. The screens open and close one another by those same ids, so class and id must
 * stay paired here.
 */
#include "articles/miracle/views/register_miracle_views.h"

#include "articles/inlay/views/ui_inlay_info_view.h"
#include "articles/miracle/views/ui_miracle_views.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

void RegisterMiracleViews(UIManager& views) {
  views.Register<UIMiracleUpLevelView>(UIDefine::UIMiracleUpLevelView);
  views.Register<UIMiracleCollectionView>(UIDefine::UIMiracleCollectionView);
  views.Register<UIMiracleUpInfoView>(UIDefine::UIMiracleUpInfoView);
  views.Register<UIInlayInfoView>(UIDefine::UIInlayInfoView);
  views.Register<UIMiracleLevelRewardView>(UIDefine::UIMiracleLevelRewardView);
  views.Register<UIMiracleUpInfoSpecificationView>(UIDefine::UIMiracleUpInfoSpecificationView);
}

}  // namespace fern
