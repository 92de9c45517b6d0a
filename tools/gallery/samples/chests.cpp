#include "articles/upgrade/views/ui_up_grade_pop_up_model.h"
#include "articles/views/ui_article3_choose1_view_data.h"
#include "articles/views/ui_new_treasure_pop_up_model.h"
#include "articles/views/ui_unlock_treasure_box_pop_up_model.h"
#include "base/format.h"
#include "config/localization.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "gallery/gallery.h"
#include "level/messages.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "merge/views/ui_details_bar_view.h"
#include "sprites/sprite_proxy.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"

namespace fern {

// The popups show their chest; without a chest of that kind on the map, none of what a drop could give.
void AddChestSamples(Gallery& gallery) {
  // An article of the open map stands in for the chest, with its three offers drawn already.
  gallery.Add(UIDefine::UIArticle3Choose1View, [] {
    const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
    const auto articles = sprites ? sprites->GetAllNormalArticle() : std::vector<Ptr<NormalArticle>>();
    if (articles.empty()) return Make<UIArticle3Choose1ViewData>(-1);
    StorageList<int>& offers = articles.front()->ArticleData().article3Choose1List;
    offers.clear();
    for (const int id : {21202, 20802, 20902}) offers.push_back(id);
    return Make<UIArticle3Choose1ViewData>(articles.front()->SpriteID());
  });
  // The locked chest that the walk put on the island.
  gallery.Add(UIDefine::UIUnlockTreasureBoxPopUpView, [] {
    const auto model = Make<UIUnlockTreasureBoxPopUpModel>();
    model->ID = Gallery::kLockedChest;
    model->spriteID = Gallery::OnTheMap(Gallery::kLockedChest);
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
  // Unfolded over a seedling of the meadow, which it offers to sell.
  gallery
      .Add("UIDetailsBarView.sell",
           [] {
             UIManager::GetInstance().Open(UIDefine::UIDetailsBarView, Make<UILevelModel>(9998));
             const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
             const int seedling = Gallery::OnTheMap(20101);
             if (sprites && seedling >= 0) Notify(MSG_GAME_CHOOSESPRITE_POSSESS, sprites->GetSprite(seedling));
             if (const auto bar = UIManager::GetInstance().GetPanelView<UIDetailsBarView>(UIDefine::UIDetailsBarView)) {
               bar->OnFlexBtnClickFunc();
             }
           })
      .seconds = 1.0f;
  // Over the Garden Basket, which drops when tapped: its sign beside the name is a finger, no fold arrow.
  gallery
      .Add("UIDetailsBarView.basket",
           [] {
             UIManager::GetInstance().Open(UIDefine::UIDetailsBarView, Make<UILevelModel>(9998));
             const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
             const int basket = Gallery::OnTheMap(30101);
             if (sprites && basket >= 0) Notify(MSG_GAME_CHOOSESPRITE_POSSESS, sprites->GetSprite(basket));
             if (const auto bar = UIManager::GetInstance().GetPanelView<UIDetailsBarView>(UIDefine::UIDetailsBarView)) {
               bar->OnFlexBtnClickFunc();
             }
           })
      .seconds = 1.0f;
  // Over the rain owl: its action points under its name, its skill below them, each line clear of the other.
  gallery
      .Add("UIDetailsBarView.owl",
           [] {
             UIManager& views = UIManager::GetInstance();
             views.Open(UIDefine::UIDetailsBarView, Make<UILevelModel>(9998));
             auto& bar = *views.GetPanelView<UIDetailsBarView>(UIDefine::UIDetailsBarView);
             bar.OnFlexBtnClickFunc();
             const auto owl = Make<UIDetailsModelData>();
             owl->Type = UIDetailsModelData::DetailBarType::HERO;
             owl->LevelName = Format("Lv.1-{0}", Localization::GetInstance().Format("雨鸮"));
             owl->Description = Localization::GetInstance().Format("雨鸮描述");
             owl->CurrentSP = 6;
             owl->TotleSP = 10;
             owl->quality = 1;
             owl->heroBuffSpriteName = "buff_rain";
             bar.ShowData(owl);
           })
      .seconds = 1.0f;
  gallery.Add(UIDefine::UITreasureBoxPreviewPopUpView, [] {
    const auto model = Make<UITreasureBoxPreviewPopUpModel>();
    model->articleId = 91101;
    model->dropId = 91101;
    return model;
  });
}

}  // namespace fern
