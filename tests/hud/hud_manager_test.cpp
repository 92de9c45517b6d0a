#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "articles/work/messages.h"
#include "base/object.h"
#include "core/bus/message.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "hud/core/hud_base.h"
#include "hud/hud_manager.h"
#include "hud/messages.h"
#include "hud/parts/hud_slider.h"
#include "level/messages.h"
#include "merge/drops/messages.h"

#include "core/time/time_helper.h"
#include "hud/core/progress_args.h"
#include "map/global_grid.h"
#include "map/scene_manager.h"
#include "merge/normal_article.h"
#include "platform/draw/affine.h"
#include "platform/draw/renderer.h"
#include "platform/scene/node.h"
#include "platform/text/world_text.h"
#include "sprites/base_sprite.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/map_game.h"

namespace fern {
namespace {

// The real game on a meadow of its own, whose runtime enters the manager into the map.
class HUDManagerTest : public testing::Test {
 protected:
  static ProgressArgs Waited(int seconds, int total) { return ProgressArgs(seconds, total, 0); }
  int Put(Cell cell) { return game.Put(kSeedling, cell)->SpriteID(); }

  static constexpr int kSeedling = 20101;
  MapGame game;
  HUDManager& hud = HUDManager::GetInstance();
};

TEST_F(HUDManagerTest, ATimeDropHangsOverItsArticleIsRefreshedInPlaceAndGoesWhenItDies) {
  const Ptr<BaseSprite> goddess = game.Put(kSeedling, {1, 1});
  const int id = goddess->SpriteID();
  Notify(MSG_HUD_NOTIFYHUD_TIME_DROP, id, Waited(3, 10));

  const Ptr<HUDBase> bar = hud.GetHUDBaseBySpriteID_HUDType(id, HUDType::TimeDrop);
  ASSERT_TRUE(bar);
  ASSERT_TRUE(bar->HudObject());
  EXPECT_TRUE(bar->IsShowing());
  EXPECT_TRUE(bar->HudObject()->IsChildOf(*goddess->SpriteSceneObject()));
  EXPECT_EQ(bar->HudObject()->LocalPosition(), goddess->GetSpriteMount("top"));

  Notify(MSG_HUD_NOTIFYHUD_TIME_DROP, id, Waited(6, 10));
  ASSERT_EQ(hud.GetHUDBaseBySpriteID(id).size(), 1u);
  EXPECT_EQ(hud.GetHUDBaseBySpriteID(id).front(), bar);
  EXPECT_EQ(bar->Model().As<HUDModel>()->progressArgs.currentNum, 6);

  const Ref<platform::Node> object = bar->HudObject();
  Notify(MSG_HUD_NOTIFYHUD_SPRITE_DEAD, id);
  EXPECT_TRUE(hud.GetHUDBaseBySpriteID(id).empty());
  EXPECT_FALSE(bar->HudObject());
  game.Wait(0.1f);
  EXPECT_FALSE(object);

  // The dead sprite's id takes new widgets again.
  Notify(MSG_HUD_NOTIFYHUD_TIME_DROP, id, Waited(1, 10));
  EXPECT_EQ(hud.GetHUDBaseBySpriteID(id).size(), 1u);
}

TEST_F(HUDManagerTest, AClickDropAsksOverItsArticleAndHidesWithTheRestOfItsWidgets) {
  const int id = Put({2, 2});
  Notify(MSG_HUD_NOTIFYHUD_CLICK_DROP_POPUP_CONFIRM, id, int64_t{1002}, 5);
  Notify(MSG_HUD_NOTIFYHUD_TIME_DROP, id, Waited(3, 10));
  ASSERT_EQ(hud.GetHUDBaseBySpriteID(id).size(), 2u);
  const Ptr<HUDBase> ask = hud.GetHUDBaseBySpriteID_HUDType(id, HUDType::ClickDropPupupConfirm);
  ASSERT_TRUE(ask);
  EXPECT_EQ(ask->Model()->int_1, 5);

  Notify(MSG_HUD_NOTIFYHUD_ALL_HIDE_ON_SPRITE, id);
  EXPECT_FALSE(ask->HudObject()->ActiveSelf());
  Notify(MSG_HUD_NOTIFYHUD_ALL_SHOW_ON_SPRITE, id);
  EXPECT_TRUE(ask->HudObject()->ActiveSelf());

  // A hide request with no kind hides every widget of the sprite, and they stay listed for reuse.
  const auto all = Make<HUDModel>();
  all->sprite = GameServer::GetInstance().spriteProxy->GetSprite(id);
  hud.DispatchHUDMSG(false, all);
  game.Wait(0.1f);
  for (const Ptr<HUDBase>& view : hud.GetHUDBaseBySpriteID(id)) {
    EXPECT_FALSE(view->IsShowing());
    EXPECT_FALSE(view->HudObject()->ActiveSelf());
  }
  EXPECT_EQ(hud.GetHUDBaseBySpriteID(id).size(), 2u);
}

TEST_F(HUDManagerTest, LeavingTheMapDestroysItsWidgetsAndDropsRequestsUntilTheNextMap) {
  const int id = Put({1, 1});
  Notify(MSG_HUD_NOTIFYHUD_TIME_DROP, id, Waited(3, 10));
  const Ptr<HUDBase> bar = hud.GetHUDBaseBySpriteID_HUDType(id, HUDType::TimeDrop);
  ASSERT_TRUE(bar);

  const Ref<SceneManager> scene = hud.Scene();
  hud.Release();
  EXPECT_FALSE(bar->HudObject());
  EXPECT_TRUE(hud.GetHUDBaseBySpriteID(id).empty());
  Notify(MSG_HUD_NOTIFYHUD_TIME_DROP, id, Waited(3, 10));
  EXPECT_TRUE(hud.GetHUDBaseBySpriteID(id).empty());

  hud.EnterLevelScene(scene);
  Notify(MSG_HUD_NOTIFYHUD_TIME_DROP, id, Waited(3, 10));
  EXPECT_EQ(hud.GetHUDBaseBySpriteID(id).size(), 1u);
}

TEST_F(HUDManagerTest, ABuildingShowsHowFarItsCreatureHasComeUntilTheyPart) {
  const int house = Put({1, 1});
  const int builder = Put({2, 2});
  const auto report = [&](float done) {
    Notify(MSG_HUD_NOTIFYHUD_REFRESH, house, GameConstants::ARTICLE_FUNCTION_BUILD, builder, int64_t{0},
           ProgressArgs(done, 10), Action<std::string>());
  };
  report(0.25f);
  report(0.5f);
  const Ptr<HUDBase> bar = hud.GetHUDBaseBySpriteID_HUDType(house, HUDType::Building);
  ASSERT_TRUE(bar);
  EXPECT_EQ(hud.GetHUDBaseBySpriteID(house).size(), 1u);
  game.Wait(0.1f);
  EXPECT_FLOAT_EQ(bar->Get<HUDSlider>("sprite_Slider")->Progress(), 0.5f);

  Notify(MSG_HUD_NOTIFYHUD_HIDE, house, GameConstants::ARTICLE_FUNCTION_BUILD, builder, int64_t{0});
  game.Wait(0.1f);
  EXPECT_FALSE(bar->IsShowing());
  EXPECT_FALSE(bar->HudObject()->ActiveSelf());
}

// A creature reports its work every frame. The widget over the work shows each new report at once, and a report of
// what it shows already changes nothing and is not announced; one that finds it out of sight or going brings it back.
TEST_F(HUDManagerTest, AWorkWidgetShowsEachNewReportAtOnceAndLetsTheSameOneBe) {
  const int house = Put({1, 1});
  const int worker = Put({2, 2});
  const Ptr<Object> owner = Make<Object>();
  int announced = 0;
  AddEventListener(MSG_HUD_NOTIFYHUD_NEW_FOLLOW_SPRITE, {owner.Get(), [&](int id) { announced += id == house; }});
  struct Job {
    const char* name;
    int64_t function;
    HUDType type;
  };
  for (const Job& job : {Job{"build", GameConstants::ARTICLE_FUNCTION_BUILD, HUDType::Building},
                         Job{"rest", GameConstants::ARTICLE_FUNCTION_SLEEP, HUDType::Sleeping}}) {
    SCOPED_TRACE(job.name);
    const auto report = [&](int seconds) {
      announced = 0;
      Notify(MSG_HUD_NOTIFYHUD_REFRESH, house, job.function, worker, int64_t{0}, Waited(seconds, 10),
             Action<std::string>());
    };
    report(2);
    const Ptr<HUDBase> widget = hud.GetHUDBaseBySpriteID_HUDType(house, job.type);
    ASSERT_TRUE(widget);
    const Ref<HUDSlider> bar = widget->HudObject()->GetComponentInChildren<HUDSlider>();
    ASSERT_TRUE(bar);
    const Ref<platform::WorldText> timer = widget->TryGet<platform::WorldText>("text_Count");
    const auto shows = [&](int seconds) {
      EXPECT_TRUE(widget->IsShowing());
      EXPECT_TRUE(widget->HudObject()->ActiveSelf());
      EXPECT_FLOAT_EQ(bar->Value, static_cast<float>(seconds) / 10);
      if (timer) EXPECT_EQ(timer->GetText(), TimeHelper::ConvertToHMS(10 - seconds));
      EXPECT_EQ(widget->Model().As<HUDModel>()->progressArgs.currentNum, seconds);
    };
    EXPECT_EQ(announced, 1);
    shows(2);

    for (int frame = 0; frame < 3; ++frame) {
      report(2);
      EXPECT_EQ(announced, 0) << "frame " << frame;
      game.Frames(1);
      shows(2);
    }
    report(3);
    EXPECT_EQ(announced, 1);
    shows(3);

    // Out of sight for a while: the next report brings it back, as it always did.
    Notify(MSG_HUD_NOTIFYHUD_ALL_HIDE_ON_SPRITE, house);
    EXPECT_FALSE(widget->HudObject()->ActiveSelf());
    report(3);
    EXPECT_EQ(announced, 1);
    shows(3);

    // Hidden: a report in the same frame keeps it up.
    Notify(MSG_HUD_NOTIFYHUD_HIDE, house, job.function, worker, int64_t{0});
    report(3);
    EXPECT_EQ(announced, 1);
    game.Frames(2);
    shows(3);

    // A new callback is news too, though the numbers are the same.
    int tapped = 0;
    announced = 0;
    Notify(MSG_HUD_NOTIFYHUD_REFRESH, house, job.function, worker, int64_t{0}, Waited(3, 10),
           Action<std::string>{owner.Get(), [&](std::string) { ++tapped; }});
    EXPECT_EQ(announced, 1);
    widget->Model()->callback(std::string());
    EXPECT_EQ(tapped, 1);

    Notify(MSG_HUD_NOTIFYHUD_HIDE, house, job.function, worker, int64_t{0});
    game.Frames(2);
  }
}

// The mine's count-down and the red worker's time come every frame. Their widgets show each change on the frame it
// comes, and a report that would draw the same is not announced.
TEST_F(HUDManagerTest, TheTimersOverAMineAndARedWorkerShowEachChangeAtOnceAndLetTheSameReportBe) {
  const int mine = Put({1, 1});
  const int helper = Put({3, 3});
  const Ptr<Object> owner = Make<Object>();
  int announced = 0;
  AddEventListener(MSG_HUD_NOTIFYHUD_NEW_FOLLOW_SPRITE, {owner.Get(), [&](int) { ++announced; }});
  const auto announces = [&](auto&& report) {
    announced = 0;
    report();
    return announced;
  };

  {
    SCOPED_TRACE("mine");
    const auto left = [&](float seconds) {
      return announces([&] { Notify(MSG_SURVIAL_DROP_LOGIC_UPDATE, mine, seconds); });
    };
    EXPECT_EQ(left(65.0f), 1);
    const Ptr<HUDBase> widget = hud.GetHUDBaseBySpriteID_HUDType(mine, HUDType::SuperMine_CD_Heroic);
    ASSERT_TRUE(widget);
    const Ref<platform::WorldText> timer = widget->TryGet<platform::WorldText>("text_Timer");
    ASSERT_TRUE(timer);
    const auto shows = [&](const std::string& text, bool running) {
      EXPECT_EQ(timer->GetText(), text);
      EXPECT_EQ(widget->TryChild("text_Timer")->ActiveSelf(), running);
      EXPECT_EQ(widget->TryChild("text_Desc")->ActiveSelf(), !running);
    };
    const std::string minute = TimeHelper::FormatTime(TimeHelper::TimeFomatTypeEnum::NO_HOUR, 65);
    shows(minute, true);
    // Within the same whole second the count stands, and the model still holds the last report.
    for (const float seconds : {64.9f, 64.5f, 64.01f}) {
      EXPECT_EQ(left(seconds), 0) << seconds;
      game.Frames(1);
      shows(minute, true);
      EXPECT_FLOAT_EQ(widget->Model()->float_1, seconds);
    }
    EXPECT_EQ(left(63.99f), 1);
    shows(TimeHelper::FormatTime(TimeHelper::TimeFomatTypeEnum::NO_HOUR, 64), true);
    // Once the time is up the caption shows, and it stays without news.
    EXPECT_EQ(left(0.0f), 1);
    EXPECT_EQ(widget->TryChild("text_Desc")->ActiveSelf(), true);
    EXPECT_EQ(widget->TryChild("text_Timer")->ActiveSelf(), false);
    EXPECT_EQ(left(-0.5f), 0);
    EXPECT_EQ(left(0.5f), 1);
    EXPECT_EQ(widget->TryChild("text_Timer")->ActiveSelf(), true);
    // Out of sight, the next report brings it back.
    Notify(MSG_HUD_NOTIFYHUD_ALL_HIDE_ON_SPRITE, mine);
    EXPECT_EQ(left(0.4f), 1);
    EXPECT_TRUE(widget->HudObject()->ActiveSelf());
  }

  {
    SCOPED_TRACE("red worker");
    const auto status = [&](float left) {
      return announces([&] { Notify(MSG_FAST_FORWARD_WORKER_STATUS, helper, 100.0f, left); });
    };
    const auto tapped = [&](float left) {
      return announces([&] { Notify(MSG_CLICK_FAST_FORWARD_WORKER, helper, 100.0f, left); });
    };
    // A worker that has not worked yet shows nothing until it is tapped.
    EXPECT_EQ(status(100), 1);
    const Ptr<HUDBase> widget = hud.GetHUDBaseBySpriteID_HUDType(helper, HUDType::RedWorker_Heroic);
    ASSERT_TRUE(widget);
    const auto parts = [&] {
      return std::pair(widget->TryChild("part_0")->ActiveSelf(), widget->TryChild("part_1")->ActiveSelf());
    };
    EXPECT_EQ(parts(), std::pair(false, false));
    EXPECT_EQ(status(100), 0);
    game.Frames(1);
    EXPECT_EQ(parts(), std::pair(false, false));

    // Tapped, it shows its time until a tap elsewhere; the next report then puts it away again.
    EXPECT_EQ(tapped(100), 1);
    EXPECT_EQ(parts(), std::pair(false, true));
    EXPECT_EQ(status(100), 1);
    EXPECT_EQ(status(100), 0);
    EXPECT_EQ(parts(), std::pair(false, true));
    Notify(MSG_GESTURE_ON_CLICK, static_cast<platform::Node*>(nullptr));
    EXPECT_EQ(parts(), std::pair(true, false));
    EXPECT_EQ(status(100), 1);
    EXPECT_EQ(parts(), std::pair(false, false));

    // Once it has given some of its time, its bar shows what is left, and each change of it comes at once.
    EXPECT_EQ(status(40), 1);
    EXPECT_EQ(parts(), std::pair(true, false));
    const Ref<HUDSlider> bar = widget->TryChild("part_0")->GetComponentInChildren<HUDSlider>();
    ASSERT_TRUE(bar);
    EXPECT_FLOAT_EQ(bar->Value, 0.4f);
    EXPECT_EQ(status(40), 0);
    EXPECT_EQ(status(39.5f), 1);
    EXPECT_FLOAT_EQ(bar->Value, 0.395f);
  }
}

TEST_F(HUDManagerTest, GainsAtOneCellRiseOneAfterAnotherAndTheirLabelsAreUsedAgain) {
  const auto showing = [this] {
    return std::ranges::count_if(hud.AnchorPointHUDs(), [](const Ptr<HUDBase>& view) { return view->IsShowing(); });
  };
  Notify(MSG_HUD_NOTIFYHUD_OTHERVALUE_ADD, int64_t{1002}, 3, -1, Cell{1, 1});
  Notify(MSG_HUD_NOTIFYHUD_OTHERVALUE_ADD, int64_t{1000}, 5, -1, Cell{1, 1});
  Notify(MSG_HUD_NOTIFYHUD_OTHERVALUE_ADD, int64_t{1000}, 0, -1, Cell{2, 2});  // nothing gained, nothing shown
  Notify(MSG_HUD_NOTIFYHUD_OTHERVALUE_ADD, int64_t{1000}, 7, -1, Cell{3, 3});
  game.Wait(0.1f);
  EXPECT_EQ(showing(), 2);  // the first at each cell
  game.Wait(0.4f);
  EXPECT_EQ(showing(), 3);
  const Ptr<HUDBase> first = hud.AnchorPointHUDs().front();
  EXPECT_EQ(first->HudObject()->Position(), GlobalGrid::ConvertCellToWorld({1, 1}));

  // Each label pops, rises and goes back to the pool; the next gains take those views, listed once.
  game.Wait(3);
  EXPECT_EQ(showing(), 0);
  for (int gain = 1; gain <= 3; ++gain)
    Notify(MSG_HUD_NOTIFYHUD_OTHERVALUE_ADD, int64_t{1000}, gain, -1, Cell{gain, 0});
  game.Wait(0.1f);
  EXPECT_EQ(showing(), 3);
  EXPECT_EQ(hud.AnchorPointHUDs().size(), 3u);
  EXPECT_TRUE(std::ranges::find(hud.AnchorPointHUDs(), first) != hud.AnchorPointHUDs().end());
}

// Gains at one cell rise one after another, each to an end of its own, while the one before still rises or holds at
// its own: the later may not pass over the earlier, or "+30" and "+300" read as "+30300".
TEST_F(HUDManagerTest, GainsRisingFromOneCellNeverCoverEachOther) {
  const auto bounds = [](const Ptr<HUDBase>& label) {
    std::optional<Rect> rect;
    for (const auto& renderer : label->HudObject()->GetComponentsInChildren<platform::Renderer>()) {
      rect = rect ? platform::Union(*rect, renderer->Bounds()) : renderer->Bounds();
    }
    // Their words' boxes may touch at a corner, where no figure stands.
    constexpr float kTouch = 0.05f;
    const Rect all = rect.value_or(Rect{});
    return Rect{all.x + kTouch, all.y + kTouch, all.width - 2 * kTouch, all.height - 2 * kTouch};
  };
  for (int round = 0; round < 6; ++round) {
    if (round % 2 == 1) {
      // A gain elsewhere, so that the first of the two takes the other end this time.
      Notify(MSG_HUD_NOTIFYHUD_OTHERVALUE_ADD, int64_t{1000}, 5, -1, Cell{-3, -3});
      game.Wait(2);
    }
    Notify(MSG_HUD_NOTIFYHUD_OTHERVALUE_ADD, int64_t{1000}, 30, -1, Cell{1, 1});
    Notify(MSG_HUD_NOTIFYHUD_OTHERVALUE_ADD, int64_t{1000}, 300, -1, Cell{1, 1});
    for (int tenth = 0; tenth < 20; ++tenth) {
      game.Wait(0.1f);
      std::vector<Ptr<HUDBase>> shown;
      std::ranges::copy_if(hud.AnchorPointHUDs(), std::back_inserter(shown),
                           [](const Ptr<HUDBase>& view) { return view->IsShowing(); });
      // The second pops up where the first has only begun to rise; from its own rise on, they stand apart.
      if (tenth >= 8 && shown.size() == 2) {
        EXPECT_FALSE(bounds(shown[0]).Overlaps(bounds(shown[1]))) << "round " << round << ", " << tenth + 1 << "/10 s";
      }
    }
    game.Wait(1);
  }
}

TEST_F(HUDManagerTest, LabelsStillWaitingWhenTheMapIsLeftNeverShowOnTheNext) {
  for (int gain = 1; gain <= 4; ++gain) Notify(MSG_HUD_NOTIFYHUD_OTHERVALUE_ADD, int64_t{1000}, gain, -1, Cell{1, 1});
  game.Wait(0.1f);
  const Ref<SceneManager> scene = hud.Scene();
  hud.Release();
  hud.EnterLevelScene(scene);
  game.Wait(2);
  EXPECT_TRUE(hud.AnchorPointHUDs().empty());
}

// A hide of a widget that an article does not show has nothing to do. A long time away is caught up in one frame, and
// what is made and let go of in a frame waits for its end to be freed: a hide that made a model each time piled up
// gigabytes in the monkey's days away. Each kind of hide is sent a thousand times to an article that shows nothing,
// and must leave nothing waiting; a shown widget of each kind still hides.
TEST_F(HUDManagerTest, AHideOfAWidgetThatIsNotShownMakesNothingAndAShownOneStillHides) {
  const int id = Put({1, 1});
  game.Wait(0.1f);
  const std::vector<std::pair<const char*, std::function<void(bool)>>> requests = {
      {"guidance arrow",
       [&](bool show) { Notify(MSG_HUD_NOTIFYHUD_SHOW_ARROW, id, show, -1.f, -1.f, -1.f, std::string()); }},
      {"speech", [&](bool show) { Notify(MSG_TIPS, id, show, std::string(), -1.f); }},
      {"hint arrow", [&](bool show) { Notify(MSG_HUD_NOTIFYHUD_HINT_ARROW, id, show, std::string()); }},
      {"animation",
       [&](bool show) {
         Notify(MSG_HUD_NOTIFYHUD_SPINE_ACT, id, show, std::string("ch_worker3"), std::string("gather"));
       }},
      {"rescue", [&](bool show) { Notify(MSG_HUD_WITH_SPRITEID, HUDType::ArticleRescue, id, show, Action<>()); }},
      {"building mark", [&](bool show) { Notify(MSG_HUD_NOTIFYHUD_BUILDING_MARK_HEROIC, id, show); }},
      {"building timer",
       [&](bool show) { Notify(MSG_HUD_NOTIFYHUD_BUILDING_CD_HEROIC, id, show, false, 5.f, 0.f, Action<>()); }},
      {"building tips", [&](bool show) { Notify(MSG_HUD_NOTIFYHUD_BUILDING_TIPS_MARK_HEROIC, id, show, Action<>()); }},
      {"felling preview", [&](bool show) { Notify(MSG_HUD_NOTIFYHUD_FELL_PREVIEW_HEROIC, show, id, 1, 3); }},
      {"felling timer",
       [&](bool show) { Notify(MSG_HUD_NOTIFYHUD_FELL_CD_HEROIC, show, id, false, 0.f, 5.f, Action<>()); }},
      {"order form", [&](bool show) { Notify(MSG_HUD_NOTIFYHUD_ORDERFORM, show, id, 1, kSeedling, Action<>()); }},
      {"order mark", [&](bool show) { Notify(MSG_HUD_SHOW_ORDER_PROMPT, id, show); }},
  };
  for (const auto& [kind, request] : requests) {
    const size_t before = ObjectsAwaitingFree();
    for (int hide = 0; hide < 1000; ++hide) request(false);
    EXPECT_LT(ObjectsAwaitingFree(), before + 10) << kind;
    EXPECT_TRUE(hud.GetHUDBaseBySpriteID(id).empty()) << kind;
    game.Wait(0.1f);
  }
  for (const auto& [kind, request] : requests) {
    request(true);
    game.Wait(0.1f);
    const std::vector<Ptr<HUDBase>> shown = hud.GetHUDBaseBySpriteID(id);
    ASSERT_EQ(shown.size(), 1u) << kind;
    request(false);
    game.Wait(0.1f);
    EXPECT_FALSE(shown.front()->IsShowing()) << kind;
    Notify(MSG_HUD_NOTIFYHUD_SPRITE_DEAD, id);
    game.Wait(0.1f);
  }
}

}  // namespace
}  // namespace fern
