#include "articles/upgrade/views/ui_up_grade_pop_up_model.h"
#include "articles/views/ui_article3_choose1_view_data.h"
#include "articles/views/ui_new_treasure_pop_up_model.h"
#include "articles/views/ui_unlock_treasure_box_pop_up_model.h"
#include "core/game_constants.h"
#include "gallery/gallery.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_model.h"

namespace fern {

// Without a map, the popups show their chest but none of what a drop could give.
void AddChestSamples(Gallery& gallery) {
  gallery.Add(UIDefine::UIArticle3Choose1View, [] { return Make<UIArticle3Choose1ViewData>(-1); });
  gallery.Add(UIDefine::UIUnlockTreasureBoxPopUpView, [] {
    const auto model = Make<UIUnlockTreasureBoxPopUpModel>();
    model->ID = 91101;
    model->spriteID = -1;
    model->costType = GameConstants::GAME_PAYTYPE_DIAMOND;
    model->costValue = 5;
    return model;
  });
  for (const PopUpType type : {PopUpType::NewTreasure, PopUpType::NewTreasureQuality}) {
    gallery.Add(
        type == PopUpType::NewTreasure ? UIDefine::UIPopUpNewTreasureOpenView : UIDefine::UIPopUpNewTreasureQualityView,
        [type] {
          const auto model = Make<UINewTreasurePopUpModel>(type);
          model->articleId = 91401;
          model->dropId = 91401;
          model->openCallBack = Action<int, int>::Unowned([](int, int) {});
          return model;
        });
  }
  gallery.Add(UIDefine::UIUpGradePopUpView, [] {
    return Make<UIUpGradePopUpModel>(91501, GameConstants::GAME_PAYTYPE_DIAMOND, 10, Action<std::string>());
  });
  gallery.Add(UIDefine::UIDetailsBarView, [] { return Make<UILevelModel>(9998); });
  gallery.Add(UIDefine::UITreasureBoxPreviewPopUpView, [] {
    const auto model = Make<UITreasureBoxPreviewPopUpModel>();
    model->articleId = 91101;
    model->dropId = 91101;
    return model;
  });
}

}  // namespace fern
