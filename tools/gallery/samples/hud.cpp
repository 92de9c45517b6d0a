#include "config/localization.h"
#include "config/table_datas.h"
#include "gallery/gallery.h"
#include "hud/core/hud_type.h"
#include "hud/core/progress_args.h"
#include "hud/messages.h"
#include "merge/normal_article_table_data.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "sprites/graphics/sprite_asset_loader_in_world.h"

namespace fern {

void AddHUDSamples(Gallery& gallery) {
  gallery.Add("WorldKit", [] { platform::Scene::Instantiate("WorldKit", Gallery::Meadow()); });
  // A creature has built two thirds of a house; ten diamonds would finish it.
  gallery.AddHUD(HUDType::Building, [](HUDModel& model) { model.progressArgs = ProgressArgs(0.66f, 10); });
  // Bars: a tree that has lost 47 of its 100 points, a theft half done, a turret reloading, a cell being polluted.
  gallery.AddHUD(HUDType::RemainingLife, [](HUDModel& model) {
    model.progressArgs.currentNum = 53;
    model.progressArgs.totalNum = 100;
  });
  gallery.AddHUD(HUDType::Steal, [](HUDModel& model) { model.progressArgs.progress = 0.5f; });
  gallery.AddHUD(HUDType::Reload, [](HUDModel& model) { model.progressArgs.progress = 0.3f; });
  gallery.AddHUD(HUDType::Pollute, [](HUDModel& model) { model.progressArgs.progress = 0.7f; });
  // Two and a half of three stars, the third growing.
  gallery.AddHUD(HUDType::Star_Fill, [](HUDModel& model) {
    model.int_1 = 3;
    model.float_1 = 2.5f;
    model.int_2 = 2;
    model.float_2 = 1.2f;
  });
  // Gains after a merge, a cure, a new creature and a sped-up building.
  gallery.AddHUD(HUDType::IncreasePoints, [](HUDModel& model) { model.progressArgs.currentNum = 15; }, "score");
  gallery.AddHUD(
      HUDType::IncreaseOtherValue,
      [](HUDModel& model) {
        model.long_1 = 1002;
        model.progressArgs.currentNum = 3;
      },
      "diamonds");
  gallery.AddHUD(HUDType::IncreasePopulation, [](HUDModel& model) { model.progressArgs.currentNum = 1; }, "population");
  gallery.AddHUD(
      HUDType::ReduceBuilding_FellingTime, [](HUDModel& model) { model.progressArgs.currentNum = 300; }, "time");

  // Words: a squirrel speaks, a merge of five is praised, a dead cell explains itself.
  gallery
      .AddHUD(HUDType::PureText,
              [](HUDModel& model) {
                model.descKey = "小松鼠描述";
                model.hideCountdown = HUDModelBase::COMMON_HIDE_TIME_PURETEXT;
              })
      .seconds = 1.6f;  // typed, and not closing yet in either language
  // A hero on the pets' island says what the player does for its gift.
  gallery
      .AddHUD(
          HUDType::PureText,
          [](HUDModel& model) {
            model.descKey = "风暴苍鹭出生";
            model.hideCountdown = HUDModelBase::COMMON_HIDE_TIME_PURETEXT;
          },
          "hero")
      .seconds = 2.4f;
  gallery.AddHUD(HUDType::TextSign, [](HUDModel& model) { model.descKey = "主界面道具图标飘字2"; });
  gallery.AddHUD(HUDType::SeriousCellTips, [](HUDModel& model) { model.descKey = "超级死地内容"; });

  // Timers: an article in a big bubble that an advert would free, the lucky store's, and a thunder cloud's.
  gallery.AddHUD(HUDType::CountDown, [](HUDModel& model) {
    model.progressArgs.currentNum = 95;
    model.progressArgs.totalNum = 300;
    model.progressArgs.userData_1 = "32";
  });
  gallery.AddHUD(HUDType::CountDown2, [](HUDModel& model) {
    model.progressArgs.currentNum = 3725;
    model.progressArgs.totalNum = 7200;
    model.descKey = "幸运仓库标题文字";
  });
  // A thunder cloud that has clung for a third of its time.
  gallery.AddHUD(HUDType::Countdown_Thunder, [](HUDModel& model) { model.progressArgs.progress = 0.66f; });

  // Pointers: tap here, and with an axe.
  gallery.AddHUD(HUDType::GuidanceArrow, [](HUDModel& model) { model.bool_1 = true; });
  gallery.AddHUD(
      HUDType::GuidanceArrow,
      [](HUDModel& model) {
        model.bool_1 = true;
        model.int_1 = 1;
      },
      "shovel");
  gallery.AddHUD(HUDType::HintArrow, [](HUDModel& model) { model.bool_1 = true; });

  // Marks to tap, and a combo's praise.
  gallery.AddHUD(HUDType::IconWithName, [](HUDModel& model) { model.iconName = "article_20104"; });
  gallery.AddHUD(HUDType::IconMarkFollowSprite_Renovation, [](HUDModel& model) {
    model.int_1 = 1002;
    model.int_2 = static_cast<int>(RenovationMarkType::ShowRedPoint);
  });
  gallery.AddHUD(HUDType::Combo, [](HUDModel& model) { model.progressArgs.currentNum = 3; });

  // States: two workers wait for a house that rests another 25 minutes, coins overflow, a drag would build.
  gallery.AddHUD(HUDType::Sleeping, [](HUDModel& model) {
    model.progressArgs.totalNum = 1800;
    model.progressArgs.currentNum = 300;
    model.progressArgs.progress = 300.0f / 1800;
    model.progressArgs.waitingNum = 2;
    model.progressArgs.price = 6;
  });
  gallery.AddHUD(HUDType::Redundancy, [](HUDModel& model) { model.progressArgs.currentNum = 1250; }).seconds = 0.8f;
  // The pickaxe beside an article that an order asks for.
  gallery.AddHUD(HUDType::OrderArticle_Tips_Heroic, [](HUDModel&) {});
  // A captive that waits for a tulip; the widget draws the key as it would over a live article.
  gallery.Add("HUD_Rescue_Heroic", [] {
    const UIElement widget(platform::Scene::Instantiate("HUD_Rescue_Heroic", Gallery::Meadow()));
    SpriteAssetLoader_InWorld::LoadSpriteAsset(20104, widget.Get<platform::SpriteRenderer>("Content/Item/sprite_Icon"),
                                               {0, -0.13651f, 0}, {90, 90}, "HUDLayer", 13);
    widget.SetText("text_Title",
                   Localization::GetInstance().Format(OrEmpty(TableDatas::GetDataArticle(20104, "Namekey"))));
    widget.SetText("Content/Item/text_count", "<color=#D33B12>0</color>/<color=#496DA3>1</color>");
  });
  // An upgrade that costs 30 diamonds, and a beaver at work over a tree.
  gallery.AddHUD(HUDType::UpGrade, [](HUDModel& model) {
    model.costType = static_cast<int64_t>(NormalArticleTableData::CostType::Diamond);
    model.costValue = 30;
  });
  gallery.AddHUD(HUDType::SpineAct, [](HUDModel& model) {
    model.string_1 = "creature_beaver";
    model.string_2 = "idle";
  });
  gallery.AddHUD(HUDType::OperationPreview, [](HUDModel& model) { model.preOperateType = PreOperateType::BUILD; });
}

}  // namespace fern
