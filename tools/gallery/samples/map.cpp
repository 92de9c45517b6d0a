#include "assets/resource_manager.h"
#include "gallery/gallery.h"
#include "hud/parts/hud_icon.h"
#include "map/borders/border_systems.h"
#include "map/clouds/map_lock_visual.h"
#include "map/global_grid.h"
#include "map/plots/views/ui_place_pop_up_model.h"
#include "platform/draw/picture.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/text/world_text.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_element.h"
#include "ui/popups/ui_pop_up_base_model.h"

namespace fern {
namespace {

// Keeps what a sample drew for as long as the sample shows.
struct PlotKeeper : platform::Component {
  ~PlotKeeper() override {
    if (clouds) clouds->Release();
  }
  Ptr<MapLockVisual> clouds;
  std::vector<Ptr<Border>> borders;
};

Vec3 At(Cell cell) { return GlobalGrid::ConvertCellToWorld(cell) - GlobalGrid::ConvertCellToWorld({0, 0}); }

}  // namespace

void AddMapSamples(Gallery& gallery) {
  gallery.Add(UIDefine::UIIceCellView, [] { return Make<UIPopUpBaseModel>(PopUpType::IceCell); });
  gallery.Add(UIDefine::UIIceCellHelpView, [] { return Make<UIPopUpBaseModel>(PopUpType::IceCellHelp); });
  // A plot of the first look that needs more people, and one of the newer looks that waits for another plot.
  gallery.Add(UIDefine::UIPlacePopUpView, [] {
    const auto offer = Make<UIPlacePopUpModel>();
    offer->placeGroupID = 4;
    offer->costType = PayType::DIAMOND;
    offer->costValue = 120;
    offer->currentPopulation = 12;
    offer->needTotlePopulation = 30;
    return offer;
  });
  // A plot under clouds beside open ground, with the frames of a chosen article, a merge and a polluted cell.
  gallery.Add("LockedPlot", [] {
    const Ref<platform::Node> meadow = Gallery::Meadow();
    const auto keeper = meadow->AddComponent<PlotKeeper>();
    keeper->clouds = Make<MapLockVisual>();
    keeper->clouds->Root()->SetParent(meadow, false);
    for (int x = 1; x <= 2; ++x) {
      for (int y = -1; y <= 1; ++y) keeper->clouds->AddLockCoordinate({x, y}, At({x, y}));
    }
    keeper->clouds->Preview({2, -1});
    const auto frame = [&](int type, Cell cell) {
      const auto border = keeper->borders.emplace_back(Make<Border>(type));
      border->Go()->SetParent(meadow, false);
      border->SetPosition(meadow->TransformPoint(At(cell)));
    };
    // Left of the clouds, and clear of the screen's edges at twice the size.
    frame(21102, {-1, 1});
    frame(21105, {-2, 0});
    frame(22202, {0, 3});
    frame(21104, {0, 2});
    frame(11103, {-2, 1});
  });
  gallery.AddHUD(HUDType::Treating, [](HUDModel& model) {
    model.progressArgs.currentNum = 6;
    model.progressArgs.increaseNum = 0;
    model.progressArgs.totalNum = 10;
  });
  gallery.AddHUD(HUDType::CloudShow, [](HUDModel& model) {
    model.string_1 = "cloud_1";
    model.vector2_1 = {500, 340};
    model.bool_1 = true;
    model.bool_3 = true;
    model.vector2_4 = {0, -1.2f};
    model.int_2 = 10;
  });
  gallery.Add("HUD_UnlockPlot_new", [] {
    const UIElement widget(platform::Scene::Instantiate("HUD_UnlockPlot_new", Gallery::Meadow()));
    for (const char* panel : {"UnlockPlot", "OutPost", "Embed", "magic_satisfied", "Money", "Habitat", "Preview"}) {
      widget.Hide(panel);
    }
    widget.SetText("Population/text_Count", "36/50");
    widget.SetProgress("Population/slider/people", 0.72f);
    widget.Hide("Population/icon/magic");
    widget.Hide("Population/icon/ice");
    widget.Hide("Population/slider/magic");
    widget.Hide("Population/slider/ice");
    widget.Hide("Unlock/article");
    widget.Hide("Unlock/grade");
    widget.SetText("Unlock/population/populationVal", "36/50");
    widget.Hide("Unlock/population/sprite_Met");
  });
  // A shore that parts at home level 3: the lock, the star and the level in one short pill.
  gallery.Add("HUD_UnlockPlot_new.grade", [] {
    const UIElement widget(platform::Scene::Instantiate("HUD_UnlockPlot_new", Gallery::Meadow()));
    for (const char* panel :
         {"UnlockPlot", "Population", "OutPost", "Embed", "magic_satisfied", "Money", "Habitat", "Preview"}) {
      widget.Hide(panel);
    }
    widget.Hide("Unlock/article");
    widget.Hide("Unlock/population");
    widget.Hide("Unlock/grade/sprite_Met");
    widget.SetText("Unlock/grade/GradeVal", "3");
  });
  // The hen house's shore once its home level has come: ten diamonds clear its clouds.
  gallery.Add("HUD_UnlockPlot_new.money", [] {
    const UIElement widget(platform::Scene::Instantiate("HUD_UnlockPlot_new", Gallery::Meadow()));
    for (const char* panel :
         {"UnlockPlot", "Population", "OutPost", "Embed", "magic_satisfied", "Habitat", "Preview", "Unlock"}) {
      widget.Hide(panel);
    }
    widget.SetLocalized("Money/text_Desc", "家园可清除迷雾提示内容");
    widget.SetText("Money/text_Price", 10);
  });
  // The piggy bank's corner once its home level has come, with enough water drops: the piggy bank and the chest that
  // wait there over the price, laid out as the widget lays out two pictures.
  gallery.Add("HUD_UnlockPlot_new.magic", [] {
    // The panel stands tall over its cell: the cell goes lower, to keep the panel in the picture.
    const Ref<platform::Node> meadow = Gallery::Meadow();
    meadow->SetLocalPosition({0, -1.6f, 0});
    const UIElement widget(platform::Scene::Instantiate("HUD_UnlockPlot_new", meadow));
    for (const char* panel :
         {"UnlockPlot", "Population", "OutPost", "Embed", "Money", "Habitat", "Preview", "Unlock"}) {
      widget.Hide(panel);
    }
    const UIElement magic = widget.Part("magic_satisfied");
    magic.Hide("content1");
    for (const auto& [path, picture] :
         {std::pair{"content2/article1", "article_30401"}, {"content2/article2", "article_91101"}}) {
      magic.Get<HUDIcon>(path)->Show(ResourceManager::GetInstance().LoadAssets<platform::Picture>(picture));
    }
    const Ref<platform::Node> bg = magic.Child("magic_bg");
    bg->SetLocalScale({bg->LocalScale().x, 1.36f, bg->LocalScale().z});
    const Ref<platform::Node> desc = magic.Child("text_Desc");
    desc->SetLocalPosition({desc->LocalPosition().x, 3.53f, desc->LocalPosition().z});
    magic.SetLocalized("text_Desc", "家园可清除迷雾提示内容");
    magic.SetText("btn_Unlock/text_Count", 30);
    magic.Hide("btn_Unlock/ok_text");
  });
}

}  // namespace fern
