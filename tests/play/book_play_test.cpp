#include <gmock/gmock.h>

#include <functional>

#include "base/format.h"
#include "base/parse.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "illustration/illustration_runtime_controller.h"
#include "illustration/subtab_relation.h"
#include "illustration/ui_illustration_view_helper.h"
#include "illustration/views/ui_illustration_model.h"
#include "platform/app/files.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"
#include "playtest/playtest.h"
#include "tests/support/another_run.h"
#include "tests/support/island_player.h"
#include "tests/support/map_queries.h"
#include "tests/support/views.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr int kBook = 9998;
constexpr int kDaisy = 20103;
constexpr int64_t kIslandGold = 1013;
constexpr int64_t kDiamonds = 1002;
constexpr char kBookButton[] = "UIHeroInstanceView/Panel/Content_RB/btn_Prop";

bool Shows(Playtest& game, std::string_view path) {
  const Ref<platform::Node> node = game.Find(path);
  return node && node->ActiveInHierarchy();
}

// What opening every page that waits would pay, by the book's own tables.
// What the pages that wait would pay in one currency: a page pays the island's gold or, for the rarer members,
// diamonds.
int WaitingRewards(int64_t currency) {
  IllustrationRuntimeController& book = IllustrationRuntimeController::Get();
  int owed = 0;
  for (const int tab : SubtabRelation::Get().GetTabsInLevel(kBook)) {
    for (const int chain : SubtabRelation::Get().GetChainsInTab(kBook, tab)) {
      for (const IllustrationDetail& entry : book.GetIllustractionsInChain(chain)) {
        const TableRow row("table_merge", entry.TableID);
        if (entry.CanUnlock() && row.Int("RewardCoinType", 0) == currency) owed += row.Int("RewardCoinNumber", 0);
      }
    }
  }
  return owed;
}

// The middle of a part of the interface, on the screen.
Vec2 OnScreen(const platform::Node& node) {
  const platform::RectLayout* rect = platform::RectLayout::Of(node);
  const Vec3 middle = rect ? Vec3(rect->WorldBounds().Center(), 0) : node.Position();
  return Vec2(UIManager::GetInstance().UICamera()->WorldToScreenPoint(middle));
}

// The first card in sight that waits to be opened, or a tab or sub-tab that counts one.
const platform::Node* Waiting(const platform::Node& under, std::string_view name) {
  for (const Ref<platform::Node>& child : under.ChildList()) {
    if (!child->ActiveInHierarchy()) continue;
    if (child->Name() == name) return child.Get();
    if (const platform::Node* found = Waiting(*child, name)) return found;
  }
  return nullptr;
}

// Merges three daisies into the first tulip.
void MakeATulip(Playtest& game) {
  const Cell row = FreeRowStart(3);
  for (int i = 0; i < 3; ++i) game.Put(kDaisy, row + Cell(i, 0));
  game.Wait(1);
  game.Drag(row + Cell(2, 0), row + Cell(1, 0));
  game.Wait(1.5f);
}

// Once the book opens, a new find waits in it with a red dot on the book's button. The player opens every page that
// waits, by taps on the cards and on the tabs that count them: each pays its reward once, a second tap on a card
// pays nothing, and the red dot goes, also after a restart.
TEST(Book, EveryWaitingPagePaysOnceAndTheRedDotStaysGone) {
  const PlaytestOptions options{.dataFolder = platform::Files::MakeTemporaryFolder()};
  InAnotherRun([&] {
    Playtest game(options);
    game.Start();
    IslandPlayer player(game);
    while (HomeLevel() < 2 && player.Now() < 900) player.Play(30, 2);
    ASSERT_GE(HomeLevel(), 2);
    for (int tries = 0; tries < 5 && IsOpen(UIDefine::UILevelUpView); ++tries) {
      game.Wait(1.5f);
      if (IsOpen(UIDefine::UILevelUpView)) game.Tap("UILevelUpView/Panel");
    }
    // The level's new recipe is put away, and the newbie chain's icon, which the level opens, flies to its button.
    WaitForView(game, UIDefine::UINewRecipeView);
    game.Tap("UINewRecipeView/BG");
    game.Wait(2);
    // The shore task that the level brings flies to the task column; a task finished meanwhile holds the island
    // still until its popup is tapped, and the next task's flies in. They come one after another, in no fixed order.
    for (int cards = 0; cards < 10; ++cards) {
      const char* card = nullptr;
      for (const char* shown : {UIDefine::UISystemOpenIconFlyView, UIDefine::UINewHomeCompleteTaskView,
                                UIDefine::UINewHomeCreateTaskView}) {
        if (!card && IsOpen(shown)) card = shown;
      }
      if (!card && !PopupHeld()) break;
      game.Wait(1.5f);
      if (card && IsOpen(card)) game.Tap(std::string(card) + "/BG");
      game.Wait(1.5f);
    }
    ASSERT_TRUE(Shows(game, kBookButton)) << "the book opens at the second level";
    MakeATulip(game);
    WaitForView(game, UIDefine::UIIllustrationPopUpNewOneView);
    game.Tap("UIIllustrationPopUpNewOneView/Panel");
    game.Wait(1.5f);
    EXPECT_TRUE(Shows(game, std::string(kBookButton) + "/RedPoint"));

    const int gold = Coins(kIslandGold);
    const int diamonds = Coins(kDiamonds);
    const int owed = WaitingRewards(kIslandGold);
    const int owedDiamonds = WaitingRewards(kDiamonds);
    ASSERT_GT(owed, 0);
    game.Tap(kBookButton);
    WaitForView(game, UIDefine::UIIllustrationView);
    const Ref<platform::Node> book = game.Find("UIIllustrationView/Panel/ChainScrollPanel");
    bool doubled = false;
    for (int taps = 0; taps < 120 && UIIllustrationViewHelper::GetCanUnlockCount(kBook) > 0; ++taps) {
      if (const platform::Node* mark = Waiting(*book, "LockProps")) {
        const Vec2 card = OnScreen(*mark->Parent());
        game.TapAt(card);
        if (!doubled) game.TapAt(card);  // at once, before the card is drawn anew
        doubled = true;
        game.Wait(0.6f);
        continue;
      }
      const platform::Node* red = Waiting(*game.Find("UIIllustrationView/Panel/LeftScrollPanel"), "Red");
      if (!red) red = Waiting(*game.Find("UIIllustrationView/Panel/TopScrollPanel"), "Red");
      ASSERT_TRUE(red) << "something waits, and nothing in sight says where";
      game.TapAt(OnScreen(*red->Parent()));
      game.Wait(1);
    }
    EXPECT_EQ(UIIllustrationViewHelper::GetCanUnlockCount(kBook), 0);
    EXPECT_EQ(Coins(kIslandGold), gold + owed) << "each page paid once";
    EXPECT_EQ(Coins(kDiamonds), diamonds + owedDiamonds) << "each page paid once";
    game.Tap("UIIllustrationView/Panel/Frame/btn_Close");
    game.Wait(1.5f);
    EXPECT_FALSE(Shows(game, std::string(kBookButton) + "/RedPoint"));
  });

  Playtest game(options);
  game.Start();
  game.Wait(2);
  EXPECT_TRUE(Shows(game, kBookButton));
  EXPECT_FALSE(Shows(game, std::string(kBookButton) + "/RedPoint"));
  EXPECT_EQ(UIIllustrationViewHelper::GetCanUnlockCount(kBook), 0);
}

}  // namespace
}  // namespace fern

namespace fern {
namespace {

constexpr int kTwig = 20301;
constexpr int kWoodChain = 203;
constexpr int kStones = 20402;
constexpr int kStoneChain = 204;

// The cards that wait in sight in the chain list, which is what a player can tap.
int WaitingInSight(Playtest& game) {
  const Ref<platform::Node> list = game.Find("UIIllustrationView/Panel/ChainScrollPanel/Scroll View");
  const Rect sight = platform::RectLayout::Of(*list)->WorldBounds();
  int count = 0;
  const std::function<void(const platform::Node&)> walk = [&](const platform::Node& node) {
    for (const Ref<platform::Node>& child : node.ChildList()) {
      if (!child->ActiveInHierarchy()) continue;
      if (child->Name() == "LockProps") {
        count += sight.Contains(platform::RectLayout::Of(*child->Parent())->WorldBounds().Center());
      } else {
        walk(*child);
      }
    }
  };
  walk(*list);
  return count;
}

// Each sub-tab's red dot counts only cards that the sub-tab shows in sight once chosen, so that a player who opens
// every card in sight clears the dot: none waits below the fold.
TEST(Book, ASubTabsDotCountsOnlyTheCardsItShowsInSight) {
  Playtest game;
  game.Start();
  // The wood's first card is found and opened, as the stranger's were, and the stones wait.
  game.Put(kTwig, FreeRowStart(1));
  game.Wait(1);
  ASSERT_TRUE(IllustrationRuntimeController::Get().TryUnlockIllustration(kWoodChain, 0));
  game.Put(kStones, FreeRowStart(1));
  game.Wait(1);
  ASSERT_GT(IllustrationRuntimeController::Get().GetCanUnlockCountInChain(kStoneChain), 0);
  UIManager::GetInstance().Open(UIDefine::UIIllustrationView);
  WaitForView(game, UIDefine::UIIllustrationView);
  game.Wait(1.5f);
  const Ref<platform::Node> tabs = game.Find("UIIllustrationView/Panel/LeftScrollPanel/Scroll View/Content");
  int dots = 0;
  for (const Ref<platform::Node>& tab : tabs->ChildList()) {
    const Ref<platform::Node> dot = tab->FindDescendant("Red");
    if (!tab->ActiveInHierarchy() || !dot || !dot->ActiveInHierarchy()) continue;
    ++dots;
    const int counted =
        TryParseInt(dot->FindDescendant("Number")->GetComponent<platform::Text>()->GetText()).value_or(0);
    game.TapAt(OnScreen(*tab));
    game.Wait(1.5f);
    EXPECT_EQ(WaitingInSight(game), counted) << tab->Name() << ": its dot counts cards below the fold";
  }
  EXPECT_GE(dots, 2) << "the flowers' seedling and the stones each wait";
}

// A line of which nothing has been found shows its members as grey cards, and says over them how its page opens; a
// line that has been found has its own header instead.
TEST(Book, ALineNotFoundSaysHowItsPageOpens) {
  constexpr int kHomesChain = 205;
  Playtest game;
  game.Start();
  ASSERT_FALSE(IllustrationRuntimeController::Get().IsOwnedChain(kHomesChain));
  UIManager::GetInstance().Open(UIDefine::UIIllustrationView, Make<UIIllustrationModel>(kHomesChain));
  WaitForView(game, UIDefine::UIIllustrationView);
  game.Wait(1.5f);
  const Ref<platform::Node> list = game.Find("UIIllustrationView/Panel/ChainScrollPanel");
  const platform::Node* notice = Waiting(*list, "Notice");
  ASSERT_TRUE(notice) << "the Homes line says nothing";
  EXPECT_EQ(notice->GetComponent<platform::Text>()->GetText(), Localize("图鉴-未找到链提示"));

  UIManager::GetInstance().Close(UIDefine::UIIllustrationView);
  game.Wait(1);
  UIManager::GetInstance().Open(UIDefine::UIIllustrationView, Make<UIIllustrationModel>(201));
  WaitForView(game, UIDefine::UIIllustrationView);
  game.Wait(1.5f);
  ASSERT_TRUE(IllustrationRuntimeController::Get().IsOwnedChain(201)) << "a new island has seedlings";
  EXPECT_FALSE(Waiting(*game.Find("UIIllustrationView/Panel/ChainScrollPanel"), "Notice"))
      << "the flowers, found, still say they are not";
}

}  // namespace
}  // namespace fern

namespace fern {
namespace {

constexpr int kMushroomChain = 211;

// Where a part of the interface stands, in screen points.
Rect ScreenRect(const platform::Node& node) {
  const Rect world = platform::RectLayout::Of(node)->WorldBounds();
  const Ref<platform::Camera> camera = UIManager::GetInstance().UICamera();
  const Vec2 a = Vec2(camera->WorldToScreenPoint(Vec3(world.Min(), 0)));
  const Vec2 b = Vec2(camera->WorldToScreenPoint(Vec3(world.Max(), 0)));
  return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
}

// A chain's heading reads whole at every shape of the screen down to a small laptop's: the count follows the chain's
// name, the longest of them included, the description stands clear of both, and the book's title stands inside its
// frame.
TEST(Book, AChainsHeadingAndTheBooksTitleReadWholeOnASmallScreen) {
  constexpr int kCoinChain = 207;
  Playtest game;
  game.Start();
  game.Put(21101, FreeRowStart(1));
  game.Put(20701, FreeRowStart(1));
  game.Wait(1);
  for (const auto& [width, height] : {std::pair{1024, 640}, std::pair{1024, 768}, std::pair{1920, 1080}}) {
    for (const int chain : {kMushroomChain, kCoinChain}) {
      platform::Screen::SetWindowSize(width, height);
      UIManager::GetInstance().Open(UIDefine::UIIllustrationView, Make<UIIllustrationModel>(chain));
      WaitForView(game, UIDefine::UIIllustrationView);
      game.Wait(1.5f);
      const platform::Node* heading = nullptr;
      const std::function<void(const platform::Node&)> find = [&](const platform::Node& node) {
        for (const Ref<platform::Node>& child : node.ChildList()) {
          if (!child->ActiveInHierarchy() || heading) continue;
          const platform::Text* text = child->Name() == "Title" ? child->GetComponent<platform::Text>().Get() : nullptr;
          if (text && text->GetText() == Localize(Format("图鉴链名{0}", chain))) heading = child.Get();
          find(*child);
        }
      };
      find(*game.Find("UIIllustrationView/Panel/ChainScrollPanel"));
      ASSERT_TRUE(heading) << "the heading of chain " << chain << ", at " << width << "x" << height;
      const platform::Text& name = *heading->GetComponent<platform::Text>();
      const Rect title = ScreenRect(*heading);
      const Ref<platform::Node> countNode = heading->Find("Count");
      const Rect count = ScreenRect(*countNode);
      // The drawn name, from the left edge of its rect, as wide as its text at the size it is drawn.
      const float scale = title.width / platform::RectLayout::Of(*heading)->Width();
      const float nameEnds = title.x + name.PreferredWidth() * scale;
      EXPECT_GE(count.x, nameEnds) << "the count runs into the name of " << chain << " at " << width << "x" << height;
      const float countEnds = count.x + countNode->GetComponent<platform::Text>()->PreferredWidth() * scale;
      const Rect about = ScreenRect(*heading->Parent()->Find("Introduce"));
      EXPECT_GE(about.x, countEnds) << "the description runs into the count of " << chain << " at " << width << "x"
                                    << height;
      const Rect frame = ScreenRect(*game.Find("UIIllustrationView/Panel/Frame"));
      const Rect bookTitle = ScreenRect(*game.Find("UIIllustrationView/Panel/text_Title"));
      EXPECT_LT(bookTitle.Max().y, frame.Max().y - 20 * scale) << "the title clear of the frame's top at " << width;
      UIManager::GetInstance().Close(UIDefine::UIIllustrationView);
      game.Wait(1);
    }
  }
}

}  // namespace
}  // namespace fern
