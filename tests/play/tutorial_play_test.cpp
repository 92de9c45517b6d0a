#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/format.h"
#include "cloudstore/database/nv_storage_db.h"
#include "config/levels/guide_layer_config.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "hud/hud_manager.h"
#include "level/messages.h"
#include "map/map_transfer.h"
#include "merge/messages.h"
#include "merge/normal_article.h"
#include "persistence/player.h"
#include "persistence/storage_manager.h"
#include "platform/app/files.h"
#include "platform/draw/affine.h"
#include "platform/draw/camera.h"
#include "platform/draw/draw_list.h"
#include "platform/draw/renderer.h"
#include "platform/draw/screen.h"
#include "platform/draw/sortable.h"
#include "platform/draw/sorting_layers.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/widgets/text.h"
#include "playtest/playtest.h"
#include "sprites/graphics/sprite_graphic.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/another_run.h"
#include "tests/support/island_player.h"
#include "tests/support/map_queries.h"
#include "tests/support/views.h"
#include "tutorial/messages.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_proxy.h"
#include "ui/core/ui_define.h"
#include "ui/overlays/clear_of_views.h"

namespace fern {
namespace {

constexpr int kSeedling = 20101;
constexpr int kSprig = 20102;
// The first merge's guide layer on the meadow: the seedling a cell away, and its two neighbours.
constexpr Cell kStart{1, -3};
constexpr Cell kMiddle{-2, -3};
constexpr Cell kEnd{-1, -3};
constexpr Cell kOutside{-7, -3};  // a young oak

int Completions(const char* id) { return GameServer::GetInstance().player->tutorialProxy->GetCompletionCount(id); }

void TurnPage(Playtest& game) {
  ASSERT_TRUE(game.Find("UITutorialView/ImageTextPanel")->ActiveInHierarchy());
  game.Tap("UITutorialView/ImageTextPanel/BG");
  game.Wait(0.5f);
}

// After the guided merge Hazel praises it in a talk of one line, which a tap closes.
void ReadHazelsPraise(Playtest& game) {
  ASSERT_TRUE(IsOpen(UIDefine::UIDialogBoxView)) << "Hazel's praise";
  game.Tap("UIDialogBoxView/Mask");
  game.Wait(1);
  EXPECT_FALSE(IsOpen(UIDefine::UIDialogBoxView));
}

// Drops the lone seedling onto the pair and plays until they have merged, then one more frame, at whose end what the
// frame did is written.
void MergeTheGuidedSeedlings(Playtest& game) {
  game.Drag(kStart, kEnd);
  for (int frame = 0; frame < 240 && TableIdAt(kEnd) != kSprig; ++frame) game.Frames(1);
  ASSERT_EQ(TableIdAt(kEnd), kSprig);
  game.Frames(1);
}

// A new player meets Hazel on the meadow, who shows the first merge; only the guided merge can be made until it is
// done, and she does not come back after a restart. The next guide waits for its own moment, the second home level.
TEST(FirstMergeGuide, StartsForANewPlayerLimitsTheDragAndEndsWithTheMergeOnce) {
  const PlaytestOptions options{.dataFolder = platform::Files::MakeTemporaryFolder(), .guides = true};
  InAnotherRun([&] {
    Playtest game(options);
    game.Start();
    game.Wait(2);
    const Tutorial& guide = Tutorial::GetInstance();
    ASSERT_TRUE(guide.InTutorial());
    EXPECT_EQ(guide.CurTriggerId(), "101");
    ASSERT_TRUE(IsOpen(UIDefine::UITutorialView));
    TurnPage(game);
    TurnPage(game);
    ASSERT_TRUE(guide.InOperScene()) << "the map is on the guide layer";
    EXPECT_TRUE(game.Find("UITutorialView/HandArrowPanel/HandArrow")->ActiveInHierarchy());

    // Only the seedling on the first cell can be picked up, and only dropped on the last.
    const int oak = TableIdAt(kOutside);
    game.Drag(kOutside, kOutside + Cell(0, 1));
    game.Wait(1);
    EXPECT_EQ(TableIdAt(kOutside), oak);
    game.Drag(kStart, kStart + Cell(-1, 0));
    game.Wait(1);
    EXPECT_EQ(TableIdAt(kStart), kSeedling);
    EXPECT_EQ(TableIdAt(kStart + Cell(-1, 0)), 0);
    EXPECT_TRUE(guide.InTutorial());

    game.Drag(kStart, kEnd);
    game.Wait(1.5f);
    EXPECT_EQ(TableIdAt(kEnd), kSprig);
    EXPECT_EQ(TableIdAt(kMiddle), 0);
    EXPECT_FALSE(guide.InOperScene());
    EXPECT_FALSE(guide.InTutorial()) << "the guide ends with the merge";
    EXPECT_FALSE(IsOpen(UIDefine::UITutorialView));
    EXPECT_EQ(Completions("101"), 1);
    ReadHazelsPraise(game);
  });

  Playtest game(options);
  game.Start();
  game.Wait(3);
  EXPECT_FALSE(Tutorial::GetInstance().InTutorial()) << "the first merge guide is done for good";
  EXPECT_EQ(Completions("101"), 1);

  IslandPlayer player(game);
  while (HomeLevel() < 2 && player.Now() < 600) player.Play(30, 2);
  ASSERT_GE(HomeLevel(), 2);
  // Its guide waits in the popup queue behind the level's own popup; the player reads it when it comes.
  const int pagesBefore = player.guidePagesRead;
  while (Completions("102") == 0 && player.Now() < 900) player.Play(5, 3);
  EXPECT_GT(player.guidePagesRead, pagesBefore);
  EXPECT_EQ(Completions("102"), 1) << "the second level's guide";
  EXPECT_EQ(Completions("101"), 1);
}

// Once the first guides are behind the player, the first tap on an article on the island lights the fold button of the
// bar that names what was chosen; its tap unfolds the bar over the chosen article, and Hazel then says that two alike
// wait for a third. A later tap chooses without a guide.
TEST(DetailsBarGuide, TheFirstTapOnAnArticleShowsWhereItsNameIsRead) {
  Playtest game;
  game.Start();
  game.Wait(2);
  for (const std::string id : {"101", "102", "104", "367", "368", "369"}) {
    GameServer::GetInstance().player->tutorialProxy->SetCompletionCount(id);
  }
  Tutorial& guide = Tutorial::GetInstance();
  guide.SkipTutorial(false);
  game.Tap(kStart);
  game.WaitUntil("the bar's guide", [&] { return guide.InTutorial(); }, 5);
  EXPECT_EQ(guide.CurTriggerId(), "105");
  game.Wait(1);
  const Ref<platform::Node> hole = game.Find("UITutorialView/ClickAreaPanel/FakeBtn");
  ASSERT_TRUE(hole && hole->ActiveInHierarchy()) << "the fold button is lit";
  game.Tap("UITutorialView/ClickAreaPanel/FakeBtn");
  game.Wait(1);
  const Ref<platform::Node> name =
      game.Find("UIDetailsBarView/Panel/img_FlexBg/DetailsContent/UpContent/text_NameAndLevel");
  ASSERT_TRUE(name && name->ActiveInHierarchy()) << "the bar unfolds over the chosen seedling";
  EXPECT_THAT(name->GetComponent<platform::Text>()->GetText(), testing::HasSubstr("Lv.1-"));
  game.Shot("/tmp/details_guide.png");
  EXPECT_TRUE(guide.InTutorial()) << "Hazel's word over the bar";
  game.Tap("UITutorialView/ClickAreaPanel/ScreenBtn");
  game.Wait(1);
  EXPECT_FALSE(guide.InTutorial());
  EXPECT_EQ(Completions("105"), 1);
  game.Tap(kEnd);
  game.Wait(2);
  EXPECT_FALSE(guide.InTutorial()) << "told once";
}

// The basket drops acorns as often as seedlings, and a player who taps the one meets the bar's guide as a player who
// taps the other does; told once, it does not come back at a tap on the other.
TEST(DetailsBarGuide, TheFirstTapOnAnAcornShowsItTooAndItIsToldOnce) {
  constexpr int kAcorn = 20201;
  constexpr Cell kAcornAt{3, -1};
  Playtest game;
  game.Start();
  game.Wait(2);
  for (const std::string id : {"101", "102", "104", "367", "368", "369"}) {
    GameServer::GetInstance().player->tutorialProxy->SetCompletionCount(id);
  }
  Tutorial& guide = Tutorial::GetInstance();
  guide.SkipTutorial(false);
  ASSERT_EQ(TableIdAt(kAcornAt), 0);
  game.Put(kAcorn, kAcornAt);
  game.Wait(1);
  game.Tap(kAcornAt);
  game.WaitUntil("the bar's guide", [&] { return guide.InTutorial(); }, 5);
  EXPECT_EQ(guide.CurTriggerId(), "106");
  game.Wait(1);
  game.Tap("UITutorialView/ClickAreaPanel/FakeBtn");
  game.Wait(1);
  const Ref<platform::Node> name =
      game.Find("UIDetailsBarView/Panel/img_FlexBg/DetailsContent/UpContent/text_NameAndLevel");
  ASSERT_TRUE(name && name->ActiveInHierarchy()) << "the bar unfolds over the chosen acorn";
  EXPECT_THAT(name->GetComponent<platform::Text>()->GetText(), testing::HasSubstr("Acorn"));
  game.Tap("UITutorialView/ClickAreaPanel/ScreenBtn");
  game.Wait(1);
  EXPECT_FALSE(guide.InTutorial());
  EXPECT_EQ(Completions("106"), 1);
  EXPECT_EQ(Completions("105"), 1) << "the seedling's row is told with it";
  game.Tap(kStart);
  game.Wait(2);
  EXPECT_FALSE(guide.InTutorial()) << "told once, at a tap on a seedling too";
}

// A player told at a seedling's tap before an acorn's could tell it too (a save that counts the seedling's row alone)
// is not told again at an acorn.
TEST(DetailsBarGuide, APlayerToldAtASeedlingBeforeAcornsToldItIsNotToldAgainAtOne) {
  constexpr int kAcorn = 20201;
  constexpr Cell kAcornAt{3, -1};
  Playtest game;
  game.Start();
  game.Wait(2);
  for (const std::string id : {"101", "102", "104", "105", "367", "368", "369"}) {
    GameServer::GetInstance().player->tutorialProxy->SetCompletionCount(id);
  }
  ASSERT_EQ(Completions("106"), 0);
  Tutorial& guide = Tutorial::GetInstance();
  guide.SkipTutorial(false);
  ASSERT_EQ(TableIdAt(kAcornAt), 0);
  game.Put(kAcorn, kAcornAt);
  game.Wait(1);
  game.Tap(kAcornAt);
  game.Wait(2);
  EXPECT_FALSE(guide.InTutorial()) << guide.CurTriggerId();
}

// Taps on the Garden Basket, which a task asks for three times over, each reach the basket: the bar's guide waits for
// the first tap on a seedling, whose merge it speaks of.
TEST(DetailsBarGuide, TapsOnASourceEachReachItAndTheGuideWaitsForASeedling) {
  constexpr int kBasket = 30101;
  Playtest game;
  game.Start();
  game.Wait(2);
  for (const std::string id : {"101", "102", "104", "367", "368", "369"}) {
    GameServer::GetInstance().player->tutorialProxy->SetCompletionCount(id);
  }
  Tutorial& guide = Tutorial::GetInstance();
  guide.SkipTutorial(false);
  Ptr<NormalArticle> basket;
  for (const Ptr<NormalArticle>& each : GameServer::GetInstance().spriteProxy->GetAllNormalArticle()) {
    if (each->TableID() == kBasket) basket = each;
  }
  ASSERT_TRUE(basket);
  int taps = 0;
  Object listener;
  Subscriptions subscriptions;
  subscriptions.Add(MSG_NORMAL_ARTICLE_CLICK, {&listener, [&](int id) { taps += id == basket->SpriteID(); }});
  for (int tap = 0; tap < 3; ++tap) {
    game.Tap(basket->Coordinate());
    game.Wait(1);
    EXPECT_FALSE(guide.InTutorial()) << "a guide came up at the basket's tap " << tap + 1;
  }
  EXPECT_EQ(taps, 3);
  EXPECT_EQ(Completions("105"), 0);
  // The tap task is done, and its card and the next task's come up.
  for (int second = 0; second < 6; ++second) {
    for (const std::string card : {UIDefine::UINewHomeCompleteTaskView, UIDefine::UINewHomeCreateTaskView}) {
      if (IsOpen(card)) game.Tap(card + "/BG");
    }
    game.Wait(1);
  }
  EXPECT_FALSE(guide.InTutorial());
  game.Tap(kStart);
  game.WaitUntil("the bar's guide", [&] { return guide.InTutorial(); }, 5);
  EXPECT_EQ(guide.CurTriggerId(), "105");
}

// The bar folds out at the width that the screen leaves it, narrower on a squarer screen: the light that Hazel's word
// points at lies on the bar as it is drawn, on every shape of screen.
TEST(DetailsBarGuide, TheLightLiesOnTheBarAsItIsDrawn) {
  for (const Vec2 window : {Vec2(1024, 640), Vec2(1024, 768), Vec2(1280, 720), Vec2(2520, 1080)}) {
    InAnotherRun([window] {
      SCOPED_TRACE(window.x * 10000 + window.y);
      Playtest game(PlaytestOptions{.dataFolder = platform::Files::MakeTemporaryFolder()});
      platform::Screen::SetWindowSize(static_cast<int>(window.x), static_cast<int>(window.y));
      game.Start();
      game.Wait(2);
      for (const std::string id : {"101", "102", "104", "367", "368", "369"}) {
        GameServer::GetInstance().player->tutorialProxy->SetCompletionCount(id);
      }
      Tutorial& guide = Tutorial::GetInstance();
      guide.SkipTutorial(false);
      game.Tap(kStart);
      game.WaitUntil("the bar's guide", [&] { return guide.InTutorial(); }, 5);
      game.Wait(1);
      game.Tap("UITutorialView/ClickAreaPanel/FakeBtn");
      game.Wait(1);
      ASSERT_TRUE(guide.InTutorial());
      const Rect bar = ClearOfViews::OnScreen(*game.Find("UIDetailsBarView/Panel/img_FlexBg"));
      const Rect light = ClearOfViews::OnScreen(*game.Find("UITutorialView/ClickAreaPanel/UnMask"));
      constexpr float kSlack = 4;
      EXPECT_NEAR(light.x, bar.x, kSlack) << "the light's left edge";
      EXPECT_NEAR(light.y, bar.y, kSlack) << "its bottom";
      EXPECT_NEAR(light.width, bar.width, kSlack) << "its width";
      EXPECT_NEAR(light.height, bar.height, kSlack) << "its height";
    });
  }
}

// Hazel says where a chosen article's name is read once, however her word ends: a player who leaves while it shows
// (the game killed) is not told again at the next tap on an article after the restart.
TEST(DetailsBarGuide, LeftWhileItShowsItDoesNotComeBackAtTheNextTap) {
  const PlaytestOptions options{.dataFolder = platform::Files::MakeTemporaryFolder()};
  const auto tapTheSeedling = [](Playtest& game) {
    Tutorial::GetInstance().SkipTutorial(false);
    game.Tap(kStart);
    game.Wait(2);
  };
  KilledIn([&] {
    Playtest game(options);
    game.Start();
    game.Wait(2);
    for (const std::string id : {"101", "102", "104", "367", "368", "369"}) {
      GameServer::GetInstance().player->tutorialProxy->SetCompletionCount(id);
    }
    Notify(MSG_STORAGE_WRITE_INLEVEL, GameConstants::STORAGE_WRITE_INLEVEL_TYPE_PLAYER, true, false);
    game.Wait(1);
    tapTheSeedling(game);
    ASSERT_EQ(Tutorial::GetInstance().CurTriggerId(), "105");
    ASSERT_TRUE(game.Find("UITutorialView/ClickAreaPanel/FakeBtn")->ActiveInHierarchy()) << "the fold button is lit";
    kill(getpid(), SIGKILL);
  });

  InAnotherRun([&] {
    Playtest game(options);
    game.Start();
    game.Wait(2);
    ASSERT_EQ(Completions("102"), 1) << "the guides before it were kept";
    tapTheSeedling(game);
    EXPECT_FALSE(Tutorial::GetInstance().InTutorial()) << Tutorial::GetInstance().CurTriggerId();
    EXPECT_EQ(Completions("105"), 1);
  });
}

// A player who merges the guided seedlings and leaves at once, with Hazel's praise still up, finds the merge and the
// guide's end kept together or neither: never the seedlings unmerged with the guide gone, nor the guide back over
// merged seedlings, which would keep the map dark round empty cells with no way on. Killed as the write that follows
// the merge reaches the disk, the player finds both, and Hazel's praise, which the kill cut off, comes back.
TEST(FirstMergeGuide, LeftAfterTheGuidedMergeItDoesNotComeBackOverTheMergedSeedlings) {
  for (const bool onceWritten : {false, true}) {
    SCOPED_TRACE(onceWritten ? "killed as the write lands" : "killed on the frame after the merge");
    const PlaytestOptions options{.dataFolder = platform::Files::MakeTemporaryFolder(), .guides = true};
    KilledIn([&] {
      Playtest game(options);
      game.Start();
      game.Wait(2);
      ASSERT_EQ(Tutorial::GetInstance().CurTriggerId(), "101");
      TurnPage(game);
      TurnPage(game);
      const Object owner;
      if (onceWritten) {
        const std::string guides = StorageManager::GetInstance().GetTable(GameConstants::STORAGE_TABLE_TUTORIAL);
        NVStorageDB::OnSaved().Add({&owner, [guides](const std::vector<std::string>& tables) {
                                      if (std::ranges::find(tables, guides) != tables.end()) kill(getpid(), SIGKILL);
                                    }});
      }
      MergeTheGuidedSeedlings(game);
      ASSERT_FALSE(Tutorial::GetInstance().InTutorial());
      if (onceWritten) {
        for (int frame = 0; frame < 600; ++frame) game.Frames(1);
        FAIL() << "the guide's end was never written";
      }
      kill(getpid(), SIGKILL);
    });

    InAnotherRun([&] {
      Playtest game(options);
      game.Start();
      game.Wait(3);
      const bool merged = TableIdAt(kEnd) == kSprig;
      if (onceWritten) EXPECT_TRUE(merged) << "the map kept the merge";
      EXPECT_EQ(Completions("101"), merged ? 1 : 0);
      EXPECT_EQ(Tutorial::GetInstance().InTutorial(), !merged) << Tutorial::GetInstance().CurTriggerId();
      if (!merged) return;
      EXPECT_FALSE(Tutorial::GetInstance().InOperScene());
      game.WaitUntil("Hazel's praise again", [] { return IsOpen(UIDefine::UIDialogBoxView); }, 5);
      game.Wait(0.5f);
      game.Tap("UIDialogBoxView/Mask");
      game.WaitUntil("her praise closes", [] { return !IsOpen(UIDefine::UIDialogBoxView); }, 5);
      // The map takes the player's drags again.
      const Cell free = kEnd + Cell(0, 1);
      ASSERT_EQ(TableIdAt(free), 0);
      game.Drag(kEnd, free);
      game.Wait(1);
      EXPECT_EQ(TableIdAt(free), kSprig);
    });
  }
}

// A player killed during the first merge's guide before the seedlings have merged (while Hazel greets them, or while
// her hand shows the drag) finds the seedlings unmerged and meets the guide again from its start after the restart.
TEST(FirstMergeGuide, LeftBeforeTheGuidedMergeItComesBackFromItsStart) {
  for (const int pagesRead : {0, 2}) {
    SCOPED_TRACE(pagesRead);
    const PlaytestOptions options{.dataFolder = platform::Files::MakeTemporaryFolder(), .guides = true};
    KilledIn([&] {
      Playtest game(options);
      game.Start();
      game.Wait(2);
      ASSERT_EQ(Tutorial::GetInstance().CurTriggerId(), "101");
      for (int page = 0; page < pagesRead; ++page) TurnPage(game);
      // What else was played meanwhile is on the disk.
      Notify(MSG_STORAGE_WRITE_INLEVEL, GameConstants::STORAGE_WRITE_INLEVEL_TYPE_LEVEL, true, false);
      Notify(MSG_STORAGE_WRITE_INLEVEL, GameConstants::STORAGE_WRITE_INLEVEL_TYPE_PLAYER, true, false);
      game.Wait(1);
      kill(getpid(), SIGKILL);
    });
    InAnotherRun([&] {
      Playtest game(options);
      game.Start();
      game.Wait(2);
      const Tutorial& guide = Tutorial::GetInstance();
      EXPECT_EQ(Completions("101"), 0);
      ASSERT_TRUE(guide.InTutorial());
      EXPECT_EQ(guide.CurTriggerId(), "101");
      EXPECT_FALSE(IsOpen(UIDefine::UICheckInView)) << "nothing comes before the guide";
      TurnPage(game);
      TurnPage(game);
      ASSERT_TRUE(guide.InOperScene());
      MergeTheGuidedSeedlings(game);
      EXPECT_FALSE(guide.InTutorial());
      EXPECT_EQ(Completions("101"), 1);
    });
  }
}

// While the hand shows the first merge, Hazel's words leave it whole all along its slide, and the three seedlings it
// shows the drag on, as well as the buttons, and no button stands over the seedlings or the hand: on a small window, at
// 4:3, at 16:9 and on a 21:9 phone.
TEST(FirstMergeGuide, HazelsWordsLeaveTheHandAndTheSeedlingsInSight) {
  for (const Vec2 window : {Vec2(1024, 640), Vec2(1024, 768), Vec2(1280, 720), Vec2(2520, 1080)}) {
    InAnotherRun([window] {
      SCOPED_TRACE(window.x * 10000 + window.y);
      Playtest game(PlaytestOptions{.dataFolder = platform::Files::MakeTemporaryFolder(), .guides = true});
      platform::Screen::SetWindowSize(static_cast<int>(window.x), static_cast<int>(window.y));
      game.Start();
      game.Wait(2);
      ASSERT_EQ(Tutorial::GetInstance().CurTriggerId(), "101");
      TurnPage(game);
      TurnPage(game);
      ASSERT_TRUE(game.Find("UITutorialView/MiniPortraitPanel")->ActiveInHierarchy());
      std::vector<std::pair<std::string, Rect>> shown;
      for (const Cell cell : {kStart, kMiddle, kEnd}) {
        const Ptr<NormalArticle> seedling = ArticleAt(cell);
        ASSERT_TRUE(seedling);
        std::optional<Rect> drawn;
        for (const auto& renderer : seedling->SpriteSceneObject()->GetComponentsInChildren<platform::Renderer>()) {
          if (renderer->IsActiveAndEnabled())
            drawn = drawn ? platform::Union(*drawn, renderer->Bounds()) : renderer->Bounds();
        }
        ASSERT_TRUE(drawn);
        const platform::Camera& camera = *platform::Camera::Main();
        const Vec2 low(camera.WorldToScreenPoint(Vec3(drawn->Min(), 0)));
        const Vec2 high(camera.WorldToScreenPoint(Vec3(drawn->Max(), 0)));
        shown.emplace_back(Format("the seedling at {0},{1}", cell.x, cell.y),
                           Rect::FromCorners(glm::min(low, high), glm::max(low, high)));
      }
      // The hand, frame by frame through a whole slide and the start of the next.
      for (int frame = 0; frame < 45; ++frame) {
        game.Frames(1);
        shown.emplace_back(Format("the hand in frame {0}", frame),
                           ClearOfViews::OnScreen(*game.Find("UITutorialView/HandArrowPanel/HandArrow/Item")));
      }
      for (const Rect& button : HUDManager::GetInstance().ScreenParts()) shown.emplace_back("a button", button);
      const Rect portrait =
          platform::Union(ClearOfViews::OnScreen(*game.Find("UITutorialView/MiniPortraitPanel/MiniPortrait/Face")),
                          ClearOfViews::OnScreen(*game.Find("UITutorialView/MiniPortraitPanel/MiniPortrait/Info")));
      for (const auto& [what, rect] : shown) {
        EXPECT_FALSE(portrait.Overlaps(rect))
            << "her words " << portrait.x << "," << portrait.y << " " << portrait.width << "x" << portrait.height
            << " over " << what << " at " << rect.x << "," << rect.y;
      }
      // Nor does a button of the screen stand over a seedling or the hand: the finger goes to what the hand shows.
      for (const Rect& button : HUDManager::GetInstance().ScreenParts()) {
        for (const auto& [what, rect] : shown) {
          if (what == "a button") continue;
          EXPECT_FALSE(button.Overlaps(rect))
              << "a button at " << button.x << "," << button.y << " " << button.width << "x" << button.height
              << " over " << what << " at " << rect.x << "," << rect.y;
        }
      }
      EXPECT_GE(portrait.x, 0);
      EXPECT_GE(portrait.y, 0);
      EXPECT_LE(portrait.Max().x, platform::Screen::Width()) << "whole on the screen";
      EXPECT_LE(portrait.Max().y, platform::Screen::Height()) << "whole on the screen";
    });
  }
}

// While the first merge is shown, the map lies under a half-dark curtain, the plot's lock sign beside the seedlings
// with it, and the three seedlings stand above it. The curtain is stretched over the whole map: what it hands to the
// device must lie within the device's reach and still cover the screen, at every size.
TEST(FirstMergeGuide, TheMapDimsUnderTheCurtainAndTheSeedlingsStandAboveIt) {
  for (const Vec2 window : {Vec2(1024, 640), Vec2(2520, 1080)}) {
    InAnotherRun([window] {
      SCOPED_TRACE(window.x * 10000 + window.y);
      Playtest game(PlaytestOptions{.dataFolder = platform::Files::MakeTemporaryFolder(), .guides = true});
      platform::Screen::SetWindowSize(static_cast<int>(window.x), static_cast<int>(window.y));
      game.Start();
      game.Wait(2);
      TurnPage(game);
      TurnPage(game);
      const Ref<platform::Node> curtain = platform::Scene::Find("Curtain");
      ASSERT_TRUE(curtain && curtain->ActiveInHierarchy());
      const Ref<platform::SpriteRenderer> cover = curtain->GetComponent<platform::SpriteRenderer>();
      ASSERT_TRUE(cover && cover->IsActiveAndEnabled());
      EXPECT_EQ(cover->color.a, 0.5f);

      platform::DrawList list;
      list.SetView(platform::Camera::Main()->View(), window);
      list.SetTransform(platform::Affine::FromMatrix(curtain->LocalToWorld()));
      cover->Draw(list);
      ASSERT_FALSE(list.Corners().empty()) << "the curtain draws";
      Vec2 low(1e9f), high(-1e9f);
      for (const auto& corner : list.Corners()) {
        low = glm::min(low, Vec2(corner.x, corner.y));
        high = glm::max(high, Vec2(corner.x, corner.y));
      }
      EXPECT_LE(low.x, 0);
      EXPECT_LE(low.y, 0);
      EXPECT_GE(high.x, window.x);
      EXPECT_GE(high.y, window.y);
      EXPECT_GE(low.x, -2 * window.x) << "within the device's reach";
      EXPECT_GE(low.y, -2 * window.y);
      EXPECT_LE(high.x, 3 * window.x);
      EXPECT_LE(high.y, 3 * window.y);

      // Above the curtain the seedlings; under it the lock sign of the plot beside them.
      const int curtainRank = platform::SortingLayers::RankOf(cover->sortingLayerId);
      for (const Cell cell : {kStart, kMiddle, kEnd}) {
        const Ptr<NormalArticle> seedling = ArticleAt(cell);
        ASSERT_TRUE(seedling);
        EXPECT_GT(platform::SortingLayers::RankOf(
                      platform::SortingLayers::IdOf(seedling->Graphic()->GetSortingLayer().value_or(""))),
                  curtainRank);
      }
      EXPECT_LT(platform::SortingLayers::RankOf(platform::SortingLayers::IdOf("HUDLayer")), curtainRank)
          << "the widgets over the map, as a plot's lock sign, lie under it";
    });
  }
}

// What the curtain lifts goes back where it was, even when two groups hold it: the articles of the guide layer's cells,
// and one of them highlighted as well.
TEST(OperationScene, ASpriteHeldTwiceGoesBackToItsOwnLayer) {
  Playtest game;
  game.Start();
  game.Wait(1);
  const Ptr<NormalArticle> start = ArticleAt(kStart);
  const Ptr<NormalArticle> middle = ArticleAt(kMiddle);
  ASSERT_TRUE(start && middle);
  const std::string layer(start->Graphic()->GetSortingLayer().value_or(""));
  const int order = start->Graphic()->GetSortingLayerOrder();
  ASSERT_NE(layer, "ForwardLayer3");

  GameServer::GetInstance().mapProxy->SetGuideLayerId(1);
  Notify(MSG_TUTORIAL_OPER_SCENE_FLAG, true);
  Notify(MSG_TUTORIAL_OPER_SCENE_HIGHLIGHT, start->SpriteID());
  game.Wait(0.5f);
  EXPECT_EQ(start->Graphic()->GetSortingLayer().value_or(""), "ForwardLayer3");
  EXPECT_EQ(middle->Graphic()->GetSortingLayer().value_or(""), "ForwardLayer3");
  Notify(MSG_TUTORIAL_OPER_SCENE_FLAG, true);  // a further step rebuilds the groups without lifting twice
  Notify(MSG_TUTORIAL_OPER_SCENE_HIGHLIGHT, start->SpriteID());
  Notify(MSG_TUTORIAL_OPER_SCENE_FLAG, false);
  game.Wait(0.5f);
  EXPECT_EQ(start->Graphic()->GetSortingLayer().value_or(""), layer);
  EXPECT_EQ(start->Graphic()->GetSortingLayerOrder(), order);
  EXPECT_EQ(middle->Graphic()->GetSortingLayer().value_or(""), layer);
}

// A drop just come down stands in front of everything for a moment; the curtain lifting it then, and letting it go,
// gives it back its place among the others, not that moment's place in front, where an acorn behind the Old Pine
// stayed drawn over the pine's crown.
TEST(OperationScene, ADropLiftedWhileNewGoesBackAmongTheOthers) {
  constexpr int kAcorn = 20201;
  Playtest game;
  game.Start();
  game.Wait(1);
  const Ptr<NormalArticle> start = ArticleAt(kStart);
  ASSERT_TRUE(start);
  const std::string layer(start->Graphic()->GetSortingLayer().value_or(""));
  const Ptr<BaseSprite> acorn = game.Put(kAcorn, FreeRowStart(1));
  ASSERT_TRUE(acorn);
  game.Wait(0.5f);
  ASSERT_EQ(acorn->Graphic()->GetSortingLayer().value_or(""), "TopArticleLayer") << "in front while new";

  GameServer::GetInstance().mapProxy->SetGuideLayerId(1);
  Notify(MSG_TUTORIAL_OPER_SCENE_FLAG, true);
  Notify(MSG_TUTORIAL_OPER_SCENE_HIGHLIGHT, acorn->SpriteID());
  game.Wait(4);  // longer than a drop stands in front
  EXPECT_EQ(acorn->Graphic()->GetSortingLayer().value_or(""), "ForwardLayer3") << "lifted while the curtain is up";
  Notify(MSG_TUTORIAL_OPER_SCENE_FLAG, false);
  game.Wait(5);
  EXPECT_EQ(acorn->Graphic()->GetSortingLayer().value_or(""), layer) << "among the others";
}

}  // namespace
}  // namespace fern
