/*
 * Plays renovation stories on a small hand-built scene and checks the signals they cast, the views
 * they open and the state they leave behind. In the fixture, messages reach StoryLogic through the
 * RenovationEvent relay, and the timeline's signals come back as MSG_RENOVATION_CAST_SIGNAL, which
 * the tests record. The waits are fitted to the story's own times, so changing one shifts every
 * later check in that test. The last test drives StoryLogic directly, without the relay.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/bus/subscriptions.h"
#include "core/game_server.h"
#include "homeland/messages.h"
#include "homeland/renovation/renovation_event.h"
#include "homeland/renovation/renovation_task_control.h"
#include "homeland/renovation/schedule_controller.h"
#include "homeland/renovation/schedule_data_controller.h"
#include "homeland/renovation/story_logic.h"
#include "outpost/outpost_signal_handler.h"
#include "outpost/signal_type.h"
#include "persistence/player.h"
#include "platform/draw/camera.h"
#include "platform/scene/node.h"
#include "platform/timeline/timeline_player.h"
#include "playtest/playtest.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using platform::Node;
using platform::PlayState;

constexpr char kBars[] = "UIBlackBarView";
constexpr char kSkip[] = "UIBlackBarView/Panel/img_up/text_btn_Jump";

bool Open(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }

// The part of our home's scene that the stories need, with its relay, as the decoration scene sets them up.
class Stories : public testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    game.Wait(1);
    root = Node::Create("furnishing_root");
    const Ref<Node> timeline = Node::Create("furnishing_timeline", root);
    timeline->AddComponent<platform::TimelinePlayer>();
    timeline->AddComponent<OutpostSignalHandler>();
    camera = Node::Create("Camera", timeline)->AddComponent<platform::Camera>();
    const Ref<Node> npc = Node::Create("NPC", Node::Create("character", timeline));
    for (const char* name : {"bramble", "quill"}) Node::Create(name, npc);
    game.Frames(1);
    // The story loads only once the nodes and components exist and a frame has run. The relay is
    // bound last, when its story pointer is already set.
    story.OnLoad(*root);
    relay.story = &story;
    relay.BindEvent();
    heard.Add(MSG_RENOVATION_CAST_SIGNAL,
              {&relay, [this](std::string name, SignalType type, std::string param1, std::string, std::string) {
                 // Signals of other stories are left out, so the list is exactly the first story's
                 // signals in order of arrival, repeats included.
                 if (name != "fr_st_tl_room01_00") return;
                 signals.push_back(static_cast<int>(type));
                 if (type == SignalType::OpenBalckBarView) barsParam = param1;
               }});
    gestures.Add(MSG_RENOVATION_GESTURE_ENABLE, {&relay, [this](bool enabled) { gesturesOn = enabled; }});
  }
  // The relay points at the story, so it stops listening before the story is released. The second
  // Release checks that releasing twice does no harm.
  void TearDown() override {
    relay.RelieveEvent();
    story.Release();
    story.Release();
  }
  // False means either that the path finds no node or that the node, or a parent of it, is
  // inactive.
  bool Shown(std::string_view path) const {
    const Ref<Node> node = game.Find(path);
    return node && node->ActiveInHierarchy();
  }
  PlayState State() const { return story.Director()->State(); }

  // Members are destroyed in reverse order, so the game outlives everything declared below it, and
  // the subscriptions go before the relay that they name as listener.
  Playtest game;
  Ref<Node> root;
  Ref<platform::Camera> camera;
  StoryLogic story;
  RenovationEvent relay;
  Subscriptions heard, gestures;
  std::vector<int> signals;
  std::string barsParam;
  bool gesturesOn = true;
};

TEST_F(Stories, TheFirstStoryPlaysInItsLetterboxSkipsToTheNextMarkAndEndsOnItsLastSignal) {
  EXPECT_FALSE(camera->GetNode().ActiveSelf()) << "the story camera hides until a story plays";
  Notify(MSG_RENOVATION_PLAY_STORY, std::string("fr_st_tl_room01_00"));
  // No frame has passed since the message, so gestures must be switched off within the Notify call
  // itself.
  EXPECT_FALSE(gesturesOn);
  game.Wait(0.6f);
  EXPECT_TRUE(camera->GetNode().ActiveSelf());
  EXPECT_TRUE(Open(kBars));
  EXPECT_TRUE(Shown("UIBlackBarView/Panel/img_up"));
  EXPECT_TRUE(Shown("UIBlackBarView/Panel/img_down"));
  EXPECT_FALSE(Shown("UIBlackBarView/Panel/btn_FullScreen"));
  EXPECT_TRUE(root->Find("furnishing_timeline/character/NPC/bramble")->ActiveSelf()) << "on stage from the start";

  game.Wait(1);
  EXPECT_EQ(State(), PlayState::Paused) << "the dialogue holds the story";
  EXPECT_TRUE(Open(UIDefine::UIDialogBoxView));
  EXPECT_EQ(signals, (std::vector<int>{93, 94, 11}));

  // The tap takes the story from its pause to the mark at 4 s, where 92 is cast. After 0.2 s the
  // next signal, 13, has not come yet; it arrives within the following 0.5 s.
  game.Tap(kSkip);
  game.Wait(0.2f);
  EXPECT_FALSE(Open(UIDefine::UIDialogBoxView)) << "the skip closes the dialogue";
  EXPECT_FALSE(Shown("UIBlackBarView/Panel/img_up")) << "and the bars";
  EXPECT_EQ(State(), PlayState::Playing);
  EXPECT_EQ(signals, (std::vector<int>{93, 94, 11, 92})) << "the story stands at its next mark";
  game.Wait(0.5f);
  EXPECT_EQ(signals.back(), 13);
  EXPECT_TRUE(Open(UIDefine::UIRenovationNewTaskView)) << "the task card";

  // Since the skip to 4 s, 0.2 + 0.5 + 4 s have been waited, which puts the story past its end at
  // 8 s.
  game.Wait(4);
  EXPECT_EQ(signals, (std::vector<int>{93, 94, 11, 92, 13, 92, 94, 99}));
  EXPECT_EQ(barsParam, "0");
  EXPECT_FALSE(camera->GetNode().ActiveSelf()) << "the end hides the story camera";
  EXPECT_FALSE(root->Find("furnishing_timeline/character/NPC/quill")->ActiveSelf());
  EXPECT_TRUE(gesturesOn);
  EXPECT_TRUE(Open(kBars)) << "the view stays, with both parts hidden";
  // The card was already open before the 4 s wait, so 4 + 3 covers its seven seconds.
  game.Wait(3);
  EXPECT_FALSE(Open(UIDefine::UIRenovationNewTaskView)) << "the card goes by itself after seven seconds";
}

TEST_F(Stories, ASkipWithoutAMarkAheadChangesNothingAndACancelHidesTheStory) {
  Notify(MSG_RENOVATION_PLAY_STORY, std::string("fr_st_tl_room01_00"));
  game.Wait(1.5f);
  game.Tap(kSkip);  // to 4 s
  game.Wait(4.5f);  // the story has ended at 8 s; no mark lies ahead
  // The error has to be expected before the message that raises it.
  game.ExpectError("No Skip signal configurated in fr_st_tl_room01_00");
  Notify(MSG_RENOVATION_PLOT_JUMP_EVENT);
  EXPECT_FALSE(story.Skipping());

  Notify(MSG_RENOVATION_PLAY_STORY, std::string("fr_st_tl_room01_00"));
  game.Wait(1.5f);
  EXPECT_EQ(State(), PlayState::Paused);
  // Cleared by hand, so that the true checked below can only come from a message sent by the
  // cancel. No frame runs in between, so the cancel must do all its work within Notify.
  gesturesOn = false;
  Notify(MSG_RENOVATION_CANCLE_STORY);
  EXPECT_EQ(State(), PlayState::Stopped);
  EXPECT_FALSE(camera->GetNode().ActiveSelf());
  EXPECT_FALSE(root->Find("furnishing_timeline/character/NPC/bramble")->ActiveSelf());
  EXPECT_TRUE(gesturesOn);
  EXPECT_FALSE(Open(UIDefine::UIDialogBoxView));
}

TEST_F(Stories, TheFirstStagesStoryEndsAndHandsThePlayerTheFirstDesignTasks) {
  ScheduleController schedule;
  std::vector<std::string> played;
  Subscriptions asked;
  // Init itself asks for the first story, so this listener must be in place before it. The
  // fixture's relay hears the same message and really plays the story.
  asked.Add(MSG_RENOVATION_PLAY_STORY, {&relay, [&](std::string name) { played.push_back(name); }});
  schedule.Init();
  EXPECT_EQ(played, std::vector<std::string>{"fr_st_tl_room01_00"}) << "the first stage is its story";
  EXPECT_EQ(schedule.CurrentSchedule(), 10);
  game.Wait(1.5f);
  game.Tap(kSkip);
  // The skip leaves 4 s of story, from 4 s to 8 s, so 7 s is enough for the end signal and the
  // stage change from 10 to 20.
  game.Wait(7);
  EXPECT_EQ(signals.back(), 99);
  EXPECT_EQ(schedule.CurrentSchedule(), 20) << "the story's end completes its stage";
  const RenovationTaskControl& tasks = *GameServer::GetInstance().player->renovationTaskControl;
  EXPECT_EQ(tasks.CurrentOnGoingTasks(), (std::vector<int>{340101, 340102}));

  // Another story's end changes no stage.
  Notify(MSG_RENOVATION_CAST_SIGNAL, std::string("fr_st_tl_room01_03"), SignalType::MarkOfComplete, std::string(),
         std::string(), std::string());
  EXPECT_EQ(schedule.CurrentSchedule(), 20);
  schedule.Release();
}

// Cancels a story from inside the listener of a signal which that story is casting, then checks
// that StoryLogic can still play another one.
TEST(StorySignals, AStorysOwnEndSignalMayEndTheStoryThatIsPlaying) {
  Playtest game;
  game.Start();
  const Ref<Node> root = Node::Create("furnishing_root");
  const Ref<Node> timeline = Node::Create("furnishing_timeline", root);
  timeline->AddComponent<platform::TimelinePlayer>();
  timeline->AddComponent<OutpostSignalHandler>();
  game.Frames(1);
  StoryLogic story;
  story.OnLoad(*root);
  Subscriptions heard;
  int ends = 0;
  heard.Add(MSG_RENOVATION_CAST_SIGNAL,
            {&story, [&](std::string, SignalType type, std::string, std::string, std::string) {
               if (type == SignalType::DialogBoxView) story.Cancel();
               if (type == SignalType::MarkOfComplete) ++ends;
             }});
  story.Play("fr_st_tl_room01_01");
  game.Wait(2);
  EXPECT_EQ(story.Director()->State(), PlayState::Stopped);
  story.Play("fr_st_tl_room01_03");
  game.Wait(0.5f);
  // The second story is released half a second in. The further second gives a late end signal time
  // to show, and ends must stay 0 for both stories.
  story.Release();
  game.Wait(1);
  EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace fern
