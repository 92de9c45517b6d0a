#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/format.h"
#include "core/bus/message.h"
#include "newhome/views/ui_new_home_complete_task_model.h"
#include "newhome/views/ui_new_home_create_task_model.h"
#include "platform/draw/picture.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "platform/text/text_layout.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"
#include "playtest/playtest.h"
#include "tasks/messages.h"
#include "tasks/task_model.h"
#include "tasks/views/ui_daily_task_view.h"
#include "tests/support/views.h"
#include "tests/support/widgets_on_map.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

using Sizes = std::vector<std::pair<int, int>>;

const Sizes kSmallWindows{{1024, 640}, {1024, 768}};

Rect RectOf(const platform::Node& node) {
  const platform::RectLayout& layout = *platform::RectLayout::Of(node);
  const Rect local = layout.LocalRect();
  const Vec2 low = layout.LocalToScreen(local.Min());
  const Vec2 high = layout.LocalToScreen(local.Max());
  return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
}

// The toasts on show, and where they stand.
std::vector<Rect> Toasts() {
  std::vector<Rect> toasts;
  const Ptr<UIBaseView> bar = UIManager::GetInstance().GetPanelView(UIDefine::UITipsView);
  if (!bar || !bar->IsOpen()) return toasts;
  for (const Ref<platform::Node>& toast : bar->Root()->ChildList()) {
    if (toast->ActiveInHierarchy() && toast->Name() == "Bg") toasts.push_back(RectOf(*toast));
  }
  return toasts;
}

bool OnTheScreen(const Rect& rect) {
  const Vec2 screen = platform::Screen::Size();
  return rect.x >= 0 && rect.y >= 0 && rect.Max().x <= screen.x && rect.Max().y <= screen.y;
}

// Where a part draws: a text, its words.
Rect Drawn(const platform::Node& part) {
  const Ref<platform::Text> text = part.GetComponent<platform::Text>();
  if (!text || text->GetText().empty()) return RectOf(part);
  const platform::RectLayout& layout = *platform::RectLayout::Of(part);
  const Rect words = text->Layout().Bounds();
  const Vec2 low = layout.LocalToScreen(words.Min());
  const Vec2 high = layout.LocalToScreen(words.Max());
  return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
}

// Which of the named parts of the screen the overlay stands on.
std::vector<std::string> Under(Playtest& game, const Rect& overlay, const std::vector<std::string>& parts) {
  std::vector<std::string> under;
  for (const std::string& path : parts) {
    const Ref<platform::Node> part = game.Find(path);
    if (part && part->ActiveInHierarchy() && Drawn(*part).Overlaps(overlay)) under.push_back(path);
  }
  return under;
}

// The starter chain's second task reports its count, as a merge or a tap that counts for it does: the report's bar
// slides out beside the task button, and a finished task plays its ribbon.
void ReportTheSecondStarterTask(int owned, TaskStuta state) {
  auto task = Make<TaskModel>();
  task->taskId = "30002";
  task->taskOwnedNum = owned;
  task->taskStuta = state;
  Notify(MSG_DAILYTASK_NOTIFY_DAILYTASK_REFRESHDAILYTASKTIPSSHOW, task);
}

// Asked to tick the box before playing, the player reads the toast beside the box, not over it, nor over the buttons.
TEST(ToastsAndRibbons, TheTermsToastStandsClearOfTheTickBoxAndTheButtons) {
  Playtest game;
  WaitForView(game, UIDefine::UILoginView);
  for (const auto& [width, height] : kSmallWindows) {
    platform::Screen::SetWindowSize(width, height);
    game.Wait(2.5f);
    game.Tap("UILoginView/btn_Guest");
    game.Wait(0.3f);
    const std::vector<Rect> toasts = Toasts();
    ASSERT_EQ(toasts.size(), 1u) << width << "x" << height;
    EXPECT_TRUE(OnTheScreen(toasts[0]));
    EXPECT_EQ(Under(game, toasts[0], {"UILoginView/Terms", "UILoginView/btn_Guest", "UILoginView/btn_Platform"}),
              std::vector<std::string>{})
        << width << "x" << height;
    game.Wait(4.5f);
  }
}

// A merge that finishes a starter task and a task of the chain at once brings the chain's card, the starter task's
// ribbon and a toast together: the ribbon stands clear of the card's words, picture and rewards and of its "Tap to
// continue", the toast clear of its words and of the ribbon.
TEST(ToastsAndRibbons, OverATaskDoneCardTheRibbonAndTheToastStandClearOfItsWordsAndOfEachOther) {
  Playtest game;
  game.Start();
  for (const auto& [width, height] : kSmallWindows) {
    platform::Screen::SetWindowSize(width, height);
    game.Wait(0.5f);
    auto card = Make<UINewHomeCompleteTaskModel>();
    card->taskId = 1004;
    card->tableName = "table_task_newhome";
    UIManager::GetInstance().Open(UIDefine::UINewHomeCompleteTaskView, card);
    game.Wait(1);
    ReportTheSecondStarterTask(3, TaskStuta::Completed);
    UICommonTools::GetInstance().ShowCommonTips("Keep merging 5/10");
    game.Wait(0.4f);
    const Ref<platform::Node> ribbon = game.Find("UIDailytaskCompleteTipsView/Item_0/MsgPanel/Bg");
    ASSERT_TRUE(ribbon && ribbon->ActiveInHierarchy());
    const Rect shown = RectOf(*ribbon);
    const std::vector<Rect> toasts = Toasts();
    ASSERT_EQ(toasts.size(), 1u);
    const std::vector<std::string> cardParts{"UINewHomeCompleteTaskView/img_TitleBg",
                                             "UINewHomeCompleteTaskView/IconPanel",
                                             "UINewHomeCompleteTaskView/text_Desc",
                                             "UINewHomeCompleteTaskView/Item_0",
                                             "UINewHomeCompleteTaskView/Item_1",
                                             "UINewHomeCompleteTaskView/Item_2",
                                             "UINewHomeCompleteTaskView/text_continueTittle"};
    const std::vector<std::string> cardWords{
        "UINewHomeCompleteTaskView/text_Title",      "UINewHomeCompleteTaskView/text_Desc",
        "UINewHomeCompleteTaskView/Item_0/text_Num", "UINewHomeCompleteTaskView/Item_1/text_Num",
        "UINewHomeCompleteTaskView/Item_2/text_Num", "UINewHomeCompleteTaskView/text_continueTittle"};
    EXPECT_EQ(Under(game, shown, cardParts), std::vector<std::string>{})
        << "the ribbon, " << width << "x" << height << " at " << shown.y << "-" << shown.Max().y << " continue at "
        << Drawn(*game.Find("UINewHomeCompleteTaskView/text_continueTittle")).y << "-"
        << Drawn(*game.Find("UINewHomeCompleteTaskView/text_continueTittle")).Max().y;
    EXPECT_EQ(Under(game, toasts[0], cardWords), std::vector<std::string>{}) << "the toast, " << width << "x" << height;
    EXPECT_FALSE(shown.Overlaps(toasts[0]));
    EXPECT_TRUE(OnTheScreen(shown) && OnTheScreen(toasts[0]));
    UIManager::GetInstance().Close(UIDefine::UINewHomeCompleteTaskView);
    game.Wait(4.5f);
  }
}

// The merge that ends a task of the day may also end a starter task, whose Task done card comes after the ribbon has
// begun: the ribbon moves clear of the card's words, picture, rewards and "Tap to continue" as the card comes in.
TEST(ToastsAndRibbons, ARibbonAlreadyPlayingMovesClearOfATaskDoneCardThatOpensOverIt) {
  Playtest game;
  game.Start();
  for (const auto& [width, height] : kSmallWindows) {
    platform::Screen::SetWindowSize(width, height);
    game.Wait(0.5f);
    ReportTheSecondStarterTask(3, TaskStuta::Completed);
    game.Wait(0.2f);
    auto card = Make<UINewHomeCompleteTaskModel>();
    card->taskId = 1004;
    card->tableName = "table_task_newhome";
    UIManager::GetInstance().Open(UIDefine::UINewHomeCompleteTaskView, card);
    game.Wait(0.8f);
    const Ref<platform::Node> ribbon = game.Find("UIDailytaskCompleteTipsView/Item_0/MsgPanel/Bg");
    ASSERT_TRUE(ribbon && ribbon->ActiveInHierarchy());
    const Rect shown = RectOf(*ribbon);
    const std::vector<std::string> cardParts{"UINewHomeCompleteTaskView/img_TitleBg",
                                             "UINewHomeCompleteTaskView/IconPanel",
                                             "UINewHomeCompleteTaskView/text_Desc",
                                             "UINewHomeCompleteTaskView/Item_0",
                                             "UINewHomeCompleteTaskView/Item_1",
                                             "UINewHomeCompleteTaskView/Item_2",
                                             "UINewHomeCompleteTaskView/text_continueTittle"};
    EXPECT_EQ(Under(game, shown, cardParts), std::vector<std::string>{})
        << "the ribbon, " << width << "x" << height << " at " << shown.y << "-" << shown.Max().y;
    EXPECT_TRUE(OnTheScreen(shown));
    UIManager::GetInstance().Close(UIDefine::UINewHomeCompleteTaskView);
    game.Wait(4.5f);
  }
}

// A card that a merge brings, Task done or New task, for the tests' stories.
struct Card {
  std::string view;
  Ptr<IUIModel> (*model)();
};

const Card kCards[] = {
    {UIDefine::UINewHomeCompleteTaskView,
     []() -> Ptr<IUIModel> {
       auto card = Make<UINewHomeCompleteTaskModel>();
       card->taskId = 1004;
       card->tableName = "table_task_newhome";
       return card;
     }},
    {UIDefine::UINewHomeCreateTaskView,
     []() -> Ptr<IUIModel> {
       auto card = Make<UINewHomeCreateTaskModel>();
       card->ids = {1101, 1003};
       card->tableName = "table_task_newhome";
       return card;
     }},
};

// The merge that ends a task of the chain also moves a starter task on, whose report bar slides out low on the left
// under the Task done or New task card: "Tap to continue" moves aside, clear of the bar, and comes back once the bar
// has gone.
TEST(ToastsAndRibbons, TapToContinueStandsClearOfTheStarterTasksReportBar) {
  Playtest game;
  game.Start();
  for (const Card& card : kCards) {
    for (const auto& [width, height] : kSmallWindows) {
      platform::Screen::SetWindowSize(width, height);
      // The starter tasks are open, so their button shows.
      Notify(MSG_DAILYTASK_NOTIFY_DAILYTASK_REFRESHDAILYTASKICONSHOW, true);
      game.Wait(0.5f);
      UIManager::GetInstance().Open(card.view, card.model());
      ReportTheSecondStarterTask(2, TaskStuta::Initiated);
      const Ref<platform::Node> words = game.Find(card.view + "/text_continueTittle");
      const Ref<platform::Node> bar = game.Find("UIDailyTaskGateView/Mask/Content");
      ASSERT_TRUE(words && bar);
      // All the way along the bar's slide, out and back.
      for (int step = 0; step < 12; ++step) {
        game.Wait(0.1f);
        ASSERT_TRUE(bar->ActiveInHierarchy());
        EXPECT_FALSE(Drawn(*words).Overlaps(RectOf(*bar)))
            << card.view << ", " << width << "x" << height << " at " << step * 0.1f + 0.1f << " s: the bar at "
            << RectOf(*bar).x << "-" << RectOf(*bar).Max().x << ", the words at " << Drawn(*words).x << "-"
            << Drawn(*words).Max().x;
        EXPECT_TRUE(OnTheScreen(Drawn(*words)));
      }
      game.Wait(4);
      EXPECT_NEAR(Drawn(*words).Center().x, platform::Screen::Size().x / 2, 2)
          << "back in the middle once the bar has gone, " << card.view << ", " << width << "x" << height;
      UIManager::GetInstance().Close(card.view);
      game.Wait(1);
    }
  }
}

// The merge that ends a starter task may bring the chain's next task, whose New task card opens while the ribbon
// plays: the ribbon moves clear of the card's picture, name and count.
TEST(ToastsAndRibbons, ARibbonAlreadyPlayingMovesClearOfANewTaskCard) {
  Playtest game;
  game.Start();
  for (const auto& [width, height] : kSmallWindows) {
    platform::Screen::SetWindowSize(width, height);
    game.Wait(0.5f);
    ReportTheSecondStarterTask(3, TaskStuta::Completed);
    game.Wait(0.2f);
    UIManager::GetInstance().Open(UIDefine::UINewHomeCreateTaskView, kCards[1].model());
    game.Wait(0.8f);
    const Ref<platform::Node> ribbon = game.Find("UIDailytaskCompleteTipsView/Item_0/MsgPanel/Bg");
    ASSERT_TRUE(ribbon && ribbon->ActiveInHierarchy());
    const Rect shown = RectOf(*ribbon);
    std::vector<std::string> cardParts{"UINewHomeCreateTaskView/text_Title",
                                       "UINewHomeCreateTaskView/text_continueTittle"};
    for (const char* slot : {"Item_0", "Item_1"}) {
      for (const char* part : {"IconPanel", "text_Num", "text_Desc"}) {
        cardParts.push_back(Format("UINewHomeCreateTaskView/{0}/{1}", slot, part));
      }
    }
    EXPECT_EQ(Under(game, shown, cardParts), std::vector<std::string>{})
        << "the ribbon, " << width << "x" << height << " at " << shown.y << "-" << shown.Max().y;
    EXPECT_TRUE(OnTheScreen(shown));
    UIManager::GetInstance().Close(UIDefine::UINewHomeCreateTaskView);
    game.Wait(4.5f);
  }
}

// The merge that ends a starter task may bring the chain's next task: the ribbon, put clear of the New task card,
// stays clear of the task's report bar too, which slides out beside the task button after the ribbon has begun, so
// that the report reads whole.
TEST(ToastsAndRibbons, ARibbonStandsClearOfTheStarterTasksReportBarSlidingOutAfterIt) {
  Playtest game;
  game.Start();
  for (const Card& card : kCards) {
    for (const auto& [width, height] : kSmallWindows) {
      platform::Screen::SetWindowSize(width, height);
      Notify(MSG_DAILYTASK_NOTIFY_DAILYTASK_REFRESHDAILYTASKICONSHOW, true);
      game.Wait(0.5f);
      UIManager::GetInstance().Open(card.view, card.model());
      game.Wait(0.6f);
      ReportTheSecondStarterTask(3, TaskStuta::Completed);
      const Ref<platform::Node> bar = game.Find("UIDailyTaskGateView/Mask/Content");
      ASSERT_TRUE(bar);
      int seenTogether = 0;
      for (int step = 0; step < 15; ++step) {
        game.Wait(0.1f);
        const Ref<platform::Node> ribbon = game.Find("UIDailytaskCompleteTipsView/Item_0/MsgPanel/Bg");
        if (step >= 5) {
          ASSERT_TRUE(bar->ActiveInHierarchy());
          ASSERT_TRUE(ribbon && ribbon->ActiveInHierarchy());
        }
        if (!ribbon || !ribbon->ActiveInHierarchy() || !bar->ActiveInHierarchy()) continue;
        ++seenTogether;
        EXPECT_FALSE(RectOf(*ribbon).Overlaps(RectOf(*bar)))
            << card.view << ", " << width << "x" << height << " at " << step * 0.1f + 0.1f << " s: the ribbon at "
            << RectOf(*ribbon).y << "-" << RectOf(*ribbon).Max().y << ", the bar at " << RectOf(*bar).x << "-"
            << RectOf(*bar).Max().x << " " << RectOf(*bar).y << "-" << RectOf(*bar).Max().y;
        EXPECT_TRUE(OnTheScreen(RectOf(*ribbon)));
      }
      EXPECT_GE(seenTogether, 10);
      UIManager::GetInstance().Close(card.view);
      game.Wait(4.5f);
    }
  }
}

// One gain ends a daily task and the pass's task of the same name: the pass's purple ribbon comes under the green one
// while the daily task's report bar slides out with its count. Neither ribbon covers the other, nor the bar's count.
TEST(ToastsAndRibbons, ThePassRibbonUnderADailyRibbonStandsClearOfTheReportBar) {
  Playtest game;
  game.Start();
  for (const auto& [width, height] : kSmallWindows) {
    platform::Screen::SetWindowSize(width, height);
    Notify(MSG_DAILYTASK_NOTIFY_DAILYTASK_REFRESHDAILYTASKICONSHOW, true);
    game.Wait(0.5f);
    ReportTheSecondStarterTask(3, TaskStuta::Completed);
    auto pass = Make<UIDailytaskCompleteTipsViewModel>();
    pass->descKey = "每日任务20007";
    pass->colorType = 1;
    UIManager::GetInstance().Open(UIDefine::UIDailytaskCompleteTipsView, pass);
    const Ref<platform::Node> bar = game.Find("UIDailyTaskGateView/Mask/Content");
    ASSERT_TRUE(bar);
    int seenTogether = 0;
    for (int step = 0; step < 15; ++step) {
      game.Wait(0.1f);
      const Ref<platform::Node> daily = game.Find("UIDailytaskCompleteTipsView/Item_0/MsgPanel/Bg");
      const Ref<platform::Node> purple = game.Find("UIDailytaskCompleteTipsView/Item_1/MsgPanel/Bg");
      if (!daily || !purple || !daily->ActiveInHierarchy() || !purple->ActiveInHierarchy() || !bar->ActiveInHierarchy())
        continue;
      ++seenTogether;
      const std::string when = Format("{0}x{1} at {2} s", width, height, step * 0.1f + 0.1f);
      EXPECT_FALSE(RectOf(*daily).Overlaps(RectOf(*purple))) << when << ": the ribbons cover each other";
      EXPECT_FALSE(RectOf(*purple).Overlaps(RectOf(*bar)))
          << when << ": the pass's ribbon at " << RectOf(*purple).y << "-" << RectOf(*purple).Max().y
          << " covers the bar at " << RectOf(*bar).y << "-" << RectOf(*bar).Max().y;
      EXPECT_FALSE(RectOf(*daily).Overlaps(RectOf(*bar))) << when << ": the daily ribbon covers the bar";
    }
    EXPECT_GE(seenTogether, 8) << width << "x" << height;
    game.Wait(4.5f);
  }
}

// The lock's toast stands clear of the buttons over the map, at 4:3 as on the smallest window.
TEST(ToastsAndRibbons, TheLocksToastStandsClearOfTheButtonsOverTheMap) {
  Playtest game;
  game.Start();
  for (const auto& [width, height] : Sizes{{1024, 640}, {1024, 768}, {1440, 1080}}) {
    platform::Screen::SetWindowSize(width, height);
    game.Wait(0.5f);
    game.Tap("UIHeroInstanceView/btn_Lock");
    game.Wait(0.3f);
    const std::vector<Rect> toasts = Toasts();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_TRUE(OnTheScreen(toasts[0]));
    EXPECT_EQ(ScreenPartsOver(toasts[0]), std::vector<std::string>{})
        << width << "x" << height << ", the toast at " << toasts[0].x << "," << toasts[0].y << " " << toasts[0].width
        << "x" << toasts[0].height;
    game.Wait(4.5f);
  }
}

// A window as large as the residents' is no backdrop: its toast lies wholly inside its frame or wholly outside it,
// never across its edge, at the small windows as at 4:3.
TEST(ToastsAndRibbons, AToastOverALargeWindowStandsOffItsFrame) {
  Playtest game;
  game.Start();
  for (const auto& [width, height] : kSmallWindows) {
    platform::Screen::SetWindowSize(width, height);
    game.Wait(0.5f);
    UIManager::GetInstance().Open(UIDefine::UIPopulationView);
    WaitForView(game, UIDefine::UIPopulationView);
    game.Wait(0.5f);
    const std::vector<Rect> toasts = Toasts();
    ASSERT_EQ(toasts.size(), 1u) << width << "x" << height;
    const Rect toast = toasts[0];
    EXPECT_TRUE(OnTheScreen(toast));
    const Rect window = RectOf(*game.Find("UIPopulationView/Panel/img_Bg"));
    // The wood of the frame, drawn inside the window's edge.
    constexpr float kWood = 16;
    const Rect inside{window.x + kWood, window.y + kWood, window.width - 2 * kWood, window.height - 2 * kWood};
    const bool within = toast.x >= inside.x && toast.y >= inside.y && toast.Max().x <= inside.Max().x &&
                        toast.Max().y <= inside.Max().y;
    EXPECT_TRUE(within || !toast.Overlaps(window))
        << width << "x" << height << ", the toast at " << toast.x << "," << toast.y << " " << toast.width << "x"
        << toast.height << ", the window at " << window.x << "," << window.y << " " << window.width << "x"
        << window.height;
    UIManager::GetInstance().Close(UIDefine::UIPopulationView);
    game.Wait(4.5f);
  }
}

// The words and buttons of an open window, and the ribbon under its title, where they draw.
std::vector<std::pair<std::string, Rect>> WordsAndButtons(Playtest& game, std::string_view view) {
  std::vector<std::pair<std::string, Rect>> parts;
  const Ref<platform::Node> root = game.Find(view);
  if (!root) return parts;
  const Vec2 screen = platform::Screen::Size();
  const auto add = [&](const platform::Node& node, const Rect& rect) {
    if (rect.width > 0.4f * screen.x && rect.height > 0.4f * screen.y) return;  // a backdrop, not a part
    parts.emplace_back(node.Path(), rect);
  };
  for (const Ref<platform::Text>& text : root->GetComponentsInChildren<platform::Text>()) {
    if (text->IsActiveAndEnabled() && !text->GetText().empty()) {
      add(text->GetNode(), Drawn(text->GetNode()));
    }
  }
  for (const Ref<platform::Button>& button : root->GetComponentsInChildren<platform::Button>()) {
    if (button->IsActiveAndEnabled()) add(button->GetNode(), RectOf(button->GetNode()));
  }
  for (const Ref<platform::Image>& image : root->GetComponentsInChildren<platform::Image>()) {
    if (image->IsActiveAndEnabled() && image->Sprite() && image->Sprite()->Name().starts_with("ui_ribbon")) {
      add(image->GetNode(), RectOf(image->GetNode()));
    }
  }
  return parts;
}

// The toasts drawn, with how much they show.
std::vector<std::pair<Rect, float>> DrawnToasts() {
  std::vector<std::pair<Rect, float>> toasts;
  const Ptr<UIBaseView> bar = UIManager::GetInstance().GetPanelView(UIDefine::UITipsView);
  if (!bar || !bar->IsOpen()) return toasts;
  for (const Ref<platform::Node>& toast : bar->Root()->ChildList()) {
    if (!toast->ActiveInHierarchy() || toast->Name() != "Bg") continue;
    const float alpha = toast->GetComponent<platform::CanvasGroup>()->Alpha();
    if (alpha > 0.05f) toasts.emplace_back(RectOf(*toast), alpha);
  }
  return toasts;
}

// Over the Cloud Save window and the Monthly Cards, that fill a short screen, a toast leaves the title and its ribbon,
// the rules and the buttons readable while it stays and as it rises and fades; two toasts a moment apart are never
// drawn on one another.
TEST(ToastsAndRibbons, ToastsOverAFullWindowCoverNeitherItsWordsNorOneAnother) {
  Playtest game;
  game.Start();
  for (const auto& [width, height] : Sizes{{1024, 640}, {1024, 768}, {1280, 720}}) {
    platform::Screen::SetWindowSize(width, height);
    for (const char* view : {UIDefine::UICloudSaveView, UIDefine::UINewMonthlyCardView}) {
      UIManager::GetInstance().Open(view);
      WaitForView(game, view);
      game.Wait(1);
      UICommonTools::GetInstance().ShowCommonTips("You received 20 diamonds!");
      game.Wait(0.5f);
      UICommonTools::GetInstance().ShowCommonTips("The map moves again under a drag");
      int frames = 0;
      for (float time = 0; time < 4.5f; time += 1.0f / 30, ++frames) {
        game.Wait(1.0f / 30);
        const std::vector<std::pair<Rect, float>> toasts = DrawnToasts();
        for (size_t each = 0; each < toasts.size(); ++each) {
          const auto& [toast, alpha] = toasts[each];
          for (const auto& [path, part] : WordsAndButtons(game, view)) {
            EXPECT_FALSE(toast.Overlaps(part))
                << width << "x" << height << " at " << time << " s, a toast (alpha " << alpha << ") at " << toast.x
                << "," << toast.y << " on a screen of " << platform::Screen::Size().y << " over " << path;
          }
          for (size_t other = each + 1; other < toasts.size(); ++other) {
            EXPECT_FALSE(toast.Overlaps(toasts[other].first))
                << width << "x" << height << " at " << time << " s, toasts at " << toast.y << "+" << toast.height
                << " on " << platform::Screen::Size().x << "x" << platform::Screen::Size().y << " and "
                << toasts[other].first.y;
          }
        }
        if (::testing::Test::HasFailure()) break;
      }
      EXPECT_GT(frames, 100);
      UIManager::GetInstance().Close(view);
      game.Wait(0.5f);
      if (::testing::Test::HasFailure()) return;
    }
  }
}

// A purchase that ends two tasks at once brings their ribbons over the "Purchase complete" box: they never stand on its
// title, its words or its button, as they spring up and while they stay.
TEST(ToastsAndRibbons, TwoRibbonsOverThePurchaseBoxStandOffItsTitleAndWords) {
  Playtest game;
  game.Start();
  for (const auto& [width, height] : Sizes{{1024, 640}, {1024, 768}, {1280, 720}}) {
    platform::Screen::SetWindowSize(width, height);
    game.Wait(0.5f);
    Notify(MSG_UI_OPEN_POPUPPANEL,
           UIPureTextPopUpModel::Notice("Purchase complete", "Thank you! Your purchase has been added."));
    WaitForView(game, UIDefine::UIPureTextPopUpView);
    game.Wait(0.5f);
    for (const char* task : {"Earn 200 gold beans", "Earn 1500 gold beans this week"}) {
      auto ribbon = Make<UIDailytaskCompleteTipsViewModel>();
      ribbon->descKey = task;
      ribbon->colorType = 1;
      UIManager::GetInstance().Open(UIDefine::UIDailytaskCompleteTipsView, ribbon);
      game.Wait(0.1f);
    }
    std::vector<std::pair<std::string, Rect>> box = WordsAndButtons(game, UIDefine::UIPureTextPopUpView);
    box.emplace_back("the title", RectOf(*game.Find("UIPureTextPopUpView/img_TitleBg")));
    for (int frame = 0; frame < 30; ++frame) {
      game.Wait(1.0f / 30);
      for (int slot = 0; slot < 2; ++slot) {
        const Ref<platform::Node> shown = game.Find(Format("UIDailytaskCompleteTipsView/Item_{0}/MsgPanel/Bg", slot));
        ASSERT_TRUE(shown && shown->ActiveInHierarchy()) << slot;
        const Rect ribbon = RectOf(*shown);
        for (const auto& [path, part] : box) {
          EXPECT_FALSE(ribbon.Overlaps(part)) << width << "x" << height << ", ribbon " << slot << " at " << ribbon.y
                                              << "-" << ribbon.Max().y << " over " << path;
        }
      }
      if (::testing::Test::HasFailure()) break;
    }
    UIManager::GetInstance().Close(UIDefine::UIPureTextPopUpView);
    game.Wait(4.5f);
    if (::testing::Test::HasFailure()) return;
  }
}

}  // namespace
}  // namespace fern
