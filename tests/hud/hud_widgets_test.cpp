/*
 * Sends the game's own messages to HUD widgets on a small test map, then reads the texts, sizes,
 * positions and visibility of the nodes that result. Most tests put down an article, notify with
 * its id, fetch the widget from HUDManager by id and kind, and let game time pass before looking
 * again. Widgets tied to a cell or a free position are found by cell or in the anchor list
 * instead. The manager is a singleton that the tests share, while each test has its own MapGame.
 * Waits are chosen to fall on either side of a widget's hide time, so changing a widget's timing
 * means going through them again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <string>

#include "ai/messages.h"
#include "articles/messages.h"
#include "config/localization.h"
#include "core/bus/message.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "hud/core/hud_base.h"
#include "hud/core/hud_kind.h"
#include "hud/core/hud_view_base.h"
#include "hud/core/progress_args.h"
#include "hud/hud_manager.h"
#include "hud/messages.h"
#include "hud/parts/hud_slider.h"
#include "hud/widgets/hud_dialogue_text.h"
#include "hud/widgets/hud_text.h"
#include "map/cell_proxy.h"
#include "map/cell_state.h"
#include "map/map.h"
#include "map/map_logic.h"
#include "map/messages.h"
#include "map/scene_manager.h"
#include "platform/app/application.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/scene/node.h"
#include "platform/text/world_text.h"
#include "sprites/base_sprite.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/map_game.h"
#include "ui/messages.h"

namespace fern {
namespace {

// The widgets as the game shows them, on a meadow of the test's own.
class HUDWidgetsTest : public testing::Test {
 protected:
  // Gives back the sprite's id, the key by which both the messages and the widget lookup name an
  // article.
  int Put(Cell cell) { return game.Put(kSeedling, cell)->SpriteID(); }
  Ptr<HUDBase> Widget(int id, HUDType type) const { return hud.GetHUDBaseBySpriteID_HUDType(id, type); }
  static std::string TextOf(const HUDBase& view, std::string_view path) {
    return view.Get<platform::WorldText>(path)->GetText();
  }
  // Reads the node's own flag, so a part can count as shown while a node above it is switched off.
  static bool Shown(const HUDBase& view, std::string_view path) { return view.Child(path)->ActiveSelf(); }

  static constexpr int kSeedling = 20101;
  MapGame game;
  // Declared after the game because members are initialised in order: the map is up before a test
  // uses the manager.
  HUDManager& hud = HUDManager::GetInstance();
};

TEST_F(HUDWidgetsTest, ABarWithALabelCountsWhatItShows) {
  // Builds the widget's nodes straight under the sprite, with no message and no request to the
  // manager, so just the bar and its label are at work here.
  const UIElement copy(HUDManager::GetHUDObject(HUDType::Treating, game.Put(kSeedling, {0, 0})->SpriteSceneObject()));
  const Ref<platform::Node> bar = copy.Child("sprite_Slider");
  ASSERT_EQ(bar->GetComponents<HUDSlider>().size(), 1u);
  const Ref<HUDSlider> slider = bar->GetComponent<HUDSlider>();
  slider->SetTotleNum(10);
  // The share is written to the field directly and the label is read after a short wait: 0.6 of a
  // total of 10 reads "6/10".
  slider->Value = 0.6f;
  game.Wait(0.1f);
  EXPECT_EQ(copy.Get<platform::WorldText>("text_Count")->GetText(), "6/10");
}

// An attack counts down what is left; a report without a total leaves the bar as it was.
TEST_F(HUDWidgetsTest, ALifeBarCountsWhatIsLeftAndAPollutedCellShowsItsBarWhileItSpreads) {
  const int id = Put({1, 1});
  ProgressArgs life;
  life.currentNum = 53;
  life.totalNum = 100;
  // Captures the life by reference, so a change to it between calls goes out with the next attack.
  const auto attack = [&] {
    Notify(MSG_HUD_NOTIFYHUD_REFRESH, id, GameConstants::ARTICLE_FUNCTION_BEATTACK, 0, int64_t{0}, life,
           Action<std::string>());
    game.Wait(0.1f);
  };
  attack();
  const Ptr<HUDBase> bar = Widget(id, HUDType::RemainingLife);
  ASSERT_TRUE(bar);
  EXPECT_EQ(TextOf(*bar, "text_Count"), "53/100");
  EXPECT_EQ(TextOf(*bar, "text_Desc"), "Health");
  // With a total of 0 there is no share to work out, so the label must still read 53/100 from the
  // report before.
  life.totalNum = 0;
  attack();
  EXPECT_EQ(TextOf(*bar, "text_Count"), "53/100");
  // No attack comes during this wait, and the bar goes by itself. It had already stood 0.1 s since
  // the last report.
  game.Wait(3.2f);
  EXPECT_FALSE(bar->IsShowing());

  // Pollution belongs to a cell, not to an article, so its widget is looked up by cell. Both the
  // spread and its break must take effect at once, with no frame in between.
  Notify(MSG_HUD_NOTIFYHUD_POLLUTE, Cell(2, 2), 0.4f);
  const Ptr<HUDViewBase> pollution = hud.GetHUDAtCell({2, 2});
  ASSERT_TRUE(pollution);
  EXPECT_FLOAT_EQ(pollution->Get<HUDSlider>("sprite_Slider")->Value, 0.4f);
  Notify(MSG_HUD_NOTIFYHUD_POLLUTE_BREAK, Cell(2, 2));
  EXPECT_FALSE(pollution->IsShowing());
}

// Stars are made once, on an arc, and filled from the left: 2.5 of 3 is two whole stars and half the third.
TEST_F(HUDWidgetsTest, StarsFillAsFarAsTheLevelHasComeAndKeepTheirFirstCount) {
  const int id = Put({1, 1});
  // Asks for three stars filled to 2.5, with star 2, counted from zero, drawn at a scale of 1.2.
  Notify(MSG_HUD_STAR_LEVEL, id, 3, 2.5f, 2, 1.2f);
  const Ptr<HUDBase> stars = Widget(id, HUDType::Star_Fill);
  ASSERT_TRUE(stars);
  // Reads the fill widths from left to right. A full star is 0.6 wide, so a level of 2.5 gives
  // 0.6, 0.6 and 0.3.
  const auto fills = [&] {
    std::vector<float> widths;
    for (const auto& star : stars->Child("StarParent")->Children()) {
      widths.push_back(UIElement(star).Get<platform::SpriteRenderer>("Fill")->Size().x);
    }
    return widths;
  };
  EXPECT_THAT(fills(), testing::ElementsAre(0.6f, 0.6f, testing::FloatEq(0.3f)));
  const auto star = [&](int i) { return stars->Child("StarParent")->Children().at(i); };
  // The middle star is the lowest point of the arc, and the outer two mirror each other about the
  // centre.
  EXPECT_NEAR(star(1)->LocalPosition().y, -0.85f, 1e-4f);
  EXPECT_NEAR(star(0)->LocalPosition().x, -star(2)->LocalPosition().x, 1e-4f);
  EXPECT_GT(star(0)->LocalPosition().y, star(1)->LocalPosition().y);
  EXPECT_FLOAT_EQ(star(2)->LocalScale().x, 1.2f);

  // Five stars are asked for, but the three already made stay. The level of 0 empties them, and
  // with -1 for the star to scale, the last one keeps its 1.2.
  Notify(MSG_HUD_STAR_LEVEL, id, 5, 0.0f, -1, 0.0f);
  EXPECT_THAT(fills(), testing::ElementsAre(0, 0, 0));
  EXPECT_FLOAT_EQ(star(2)->LocalScale().x, 1.2f);
}

// What the bubble shows: the words typed so far, and nothing of those still to come.
std::string Typed(const platform::WorldText& text) {
  const std::string& said = text.GetText();
  // A negative limit means that nothing is held back.
  if (text.maxVisibleCharacters < 0) return said;
  return said.substr(0, std::min<size_t>(said.size(), static_cast<size_t>(text.maxVisibleCharacters)));
}

TEST_F(HUDWidgetsTest, ASpeechBubbleTypesItsTextAndGoesWhenItsClipIsOver) {
  const int id = Put({1, 1});
  // The message carries a text key and the bubble shows the localized line, so the typed part is
  // compared with that line and not with the key.
  const std::string whole = Localization::GetInstance().Format("小松鼠描述");
  Notify(MSG_TIPS, id, true, std::string("小松鼠描述"), 0.0f);
  const Ptr<HUDBase> bubble = Widget(id, HUDType::PureText);
  ASSERT_TRUE(bubble);
  const Ref<platform::WorldText> text = bubble->Get<platform::WorldText>("Bubble/Text");
  game.Wait(0.2f);
  EXPECT_FALSE(Typed(*text).empty());
  // Some letters but not all: after 0.2 s the typing must have begun and must not have finished.
  EXPECT_LT(Typed(*text).size(), whole.size());
  EXPECT_TRUE(whole.starts_with(Typed(*text))) << Typed(*text);

  // A second speech starts over, and with it the time until the bubble goes.
  game.Wait(2);
  // Sent 2.2 s after the first. The same text node empties at once, and the bubble is still up 2.5
  // s later but gone after 4 s, both counted from this second message.
  Notify(MSG_TIPS, id, true, std::string("小松鼠出生"), 0.0f);
  EXPECT_EQ(Typed(*text), "");
  game.Wait(2.5f);
  EXPECT_TRUE(bubble->IsShowing());
  game.Wait(1.5f);
  EXPECT_FALSE(bubble->IsShowing());
}

// A bubble grows round the words as they are typed: a few letters in, it is a small bubble round those letters, not the
// empty box of the whole line, which would cover what stands nearby with blank paper; typed out, it holds them all.
TEST_F(HUDWidgetsTest, ASpeechBubbleGrowsRoundTheWordsTypedSoFar) {
  const int id = Put({1, 1});
  // Fetches the widget anew on each call and gives the box of one of its sprites as it is drawn at
  // that moment.
  const auto bounds = [&](std::string_view path) {
    return Widget(id, HUDType::PureText)->Get<platform::SpriteRenderer>(path)->Bounds();
  };
  const std::string line = Localization::GetInstance().Format("雨鸮出生");
  Notify(MSG_TIPS, id, true, std::string("雨鸮出生"), 0.0f);
  const Ptr<HUDBase> words = Widget(id, HUDType::PureText);
  ASSERT_TRUE(words);
  const Ref<platform::WorldText> text = words->Get<platform::WorldText>("Bubble/Text");
  // The component works out from the text itself how long typing takes, so the test follows the
  // line when its wording changes.
  const float typing = words->HudObject()->GetComponent<HUD_DialogueText>()->GetOpenTime(line);
  game.Wait(0.5f);
  const Rect early = bounds("Bubble");
  const std::string typedEarly = Typed(*text);
  // Half a second has already passed, so this wait ends 0.5 s after the computed typing time,
  // counted from the message.
  game.Wait(typing);
  const Rect typedOut = bounds("Bubble");
  ASSERT_EQ(Typed(*text), line);
  EXPECT_LT(early.height, typedOut.height * 0.75f) << "\"" << typedEarly << "\" in a bubble for the whole line";
  const Rect all = text->Bounds();
  // Holding the lowest and the highest corner of the words' box is enough for the bubble to hold
  // the whole box.
  EXPECT_TRUE(typedOut.Contains(all.Min()) && typedOut.Contains(all.Max())) << "typed out, the bubble holds every word";
}

// However slowly the game draws, a bubble is up until its words are typed out, and holds them whole for its full hold
// after the last letter: typing and holding run on the same clock, so a slow frame rate never lets the hide win.
TEST_F(HUDWidgetsTest, ASpeechBubbleHoldsItsWholeLineAfterTypingAtAnyFrameRate) {
  const int id = Put({1, 1});
  // The frame rate is a setting of the whole application, so the old value is kept and put back
  // after the loop.
  const int usual = platform::Application::TargetFrameRate();
  const std::string key = "雨鸮出生";
  const std::string line = Localization::GetInstance().Format(key);
  for (const int rate : {usual, 8, 4, 2}) {
    platform::Application::SetTargetFrameRate(rate);
    Notify(MSG_TIPS, id, true, key, 0.0f);
    const Ptr<HUDBase> words = Widget(id, HUDType::PureText);
    ASSERT_TRUE(words);
    const Ref<platform::WorldText> text = words->Get<platform::WorldText>("Bubble/Text");
    const Ref<platform::Node> bubble = words->Child("Bubble");
    // Counts the bubble as up only near its full height. Showing alone would not do, since the
    // bubble is still flat while it pops in and flattens again as it closes.
    const auto up = [&] {
      return words->IsShowing() && words->HudObject()->ActiveInHierarchy() && bubble->LocalScale().y > 0.9f;
    };
    // The moment at which the whole line was first seen in a bubble that is up. The hold is
    // measured from here to the last frame on which both were still true.
    std::optional<double> whole;
    double shownWhole = 0;
    std::string last;
    double now = 0;
    bool popped = false;
    // An upper bound, in case the bubble never closes. At 2 frames a second it allows 40 frames,
    // about 13 s of game time at a third of a second each.
    for (int frame = 0; frame < rate * 20; ++frame) {
      // Being down ends the watch only after the bubble has been up once; otherwise the frames
      // before it pops in would end it at the start.
      if (!up() && popped) break;
      popped = popped || up();
      if (popped) last = Typed(*text);
      if (popped && last == line && !whole) whole = now;
      if (popped && whole && last == line) shownWhole = now - *whole;
      game.Frames(1);
      // At 4 frames a second a frame adds 0.25 s, but at 2 it adds a third of a second and not a
      // half. Counting real time here would make the hold look longer than the game gave it.
      now += std::min(1.0 / rate, 1.0 / 3);  // the game's time, which a very slow frame holds back
    }
    ASSERT_TRUE(whole) << rate << " frames a second: gone at \"" << last << "\"";
    // The bubble is looked at once a frame, so the measured hold may fall short by up to the
    // longest frame, a third of a second.
    EXPECT_GE(shownWhole, HUDText::HoverTime - 1.0 / 3) << rate << " frames a second";
    // Lets the bubble close fully, so that the next rate starts from a hidden one.
    game.Wait(3);
    EXPECT_FALSE(words->IsShowing()) << rate << " frames a second: it goes in the end";
  }
  platform::Application::SetTargetFrameRate(usual);
}

// A speech bubble's tail hangs just below it however the bubble grows round its words, and pops in and closes with it:
// as the bubble flattens to go, its tail flattens too, and never stands alone under a shrunk bubble.
TEST_F(HUDWidgetsTest, ASpeechBubblesTailStaysAtItsFootAndClosesWithIt) {
  const int id = Put({1, 1});
  const auto bounds = [&](std::string_view path) {
    return Widget(id, HUDType::PureText)->Get<platform::SpriteRenderer>(path)->Bounds();
  };
  // The distance from the bubble's lower edge down to the middle of its tail. It is positive while
  // that middle lies below the edge.
  const auto gap = [&] { return bounds("Bubble").y - bounds("Bubble/Tail").Center().y; };
  Notify(MSG_TIPS, id, true, std::string("小松鼠出生"), 0.0f);
  game.Wait(1);
  // Gap, tail height and bubble height under the short line are the measures that the longer line
  // and the closing are held to.
  const float shortGap = gap();
  const float tailHeight = bounds("Bubble/Tail").height;
  const float shortHeight = bounds("Bubble").height;
  EXPECT_GT(shortGap, 0) << "below the bubble";
  Notify(MSG_TIPS, id, true, std::string("小松鼠描述"), 0.0f);
  game.Wait(2.5f);
  // Without this growth the next check would prove nothing, since a bubble of the same size keeps
  // its tail in place anyway.
  ASSERT_GT(bounds("Bubble").height, shortHeight * 1.5f) << "the long words grow the bubble";
  EXPECT_NEAR(gap(), shortGap, 0.01f);
  EXPECT_NEAR(bounds("Bubble/Tail").Center().x, bounds("Bubble").Center().x, 0.01f);

  const Ref<platform::Node> bubble = Widget(id, HUDType::PureText)->Child("Bubble");
  int flattening = 0;
  // Steps through at most 10 s in thirtieths of a second, and stops as soon as the widget no
  // longer shows.
  for (int frame = 0; frame < 300 && Widget(id, HUDType::PureText)->IsShowing(); ++frame) {
    game.Wait(1.f / 30);
    const float scale = bubble->LocalScale().y;
    // Keeps just the frames in which the bubble is at full width and partly flattened. At a height
    // scale of 0.5, for example, tail and gap must both be half of what they were.
    if (scale <= 0.05f || scale >= 0.95f || bubble->LocalScale().x < 0.99f) continue;
    ++flattening;
    EXPECT_NEAR(bounds("Bubble/Tail").height, tailHeight * scale, 0.01f) << "the tail flattens with the bubble";
    EXPECT_NEAR(gap(), shortGap * scale, 0.01f) << "and stays at its foot";
  }
  // The checks in the loop run only on frames that pass its filter, so at least one must have done
  // so.
  EXPECT_GT(flattening, 0) << "the close was seen";
  EXPECT_FALSE(Widget(id, HUDType::PureText)->IsShowing());
}

// What customers say, in both languages, with the longest dish name in it: once typed, every word is shown, and all of
// them lie inside the bubble.
TEST_F(HUDWidgetsTest, EveryCustomersWordsAreTypedWholeInsideTheirBubble) {
  const int id = Put({1, 1});
  Localization& texts = Localization::GetInstance();
  for (const char* language : {"EN", "CN"}) {
    // The language is set on a shared singleton, so it is put back to English after the loop.
    texts.SetLanguage(language);
    for (const char* key : {"顾客订单完成感谢文字", "顾客再次点单文字", "顾客新订单文字"}) {
      // This line is already translated and has the dish name filled in. It is sent as it stands,
      // where the other tests send a key.
      const std::string said = texts.Format(key, "Golden Honey Berry Porridge");
      SCOPED_TRACE(said);
      Notify(MSG_TIPS, id, true, said, 3.0f);
      const Ptr<HUDBase> words = Widget(id, HUDType::PureText);
      ASSERT_TRUE(words);
      const Ref<platform::WorldText> text = words->Get<platform::WorldText>("Bubble/Text");
      const float typing = words->HudObject()->GetComponent<HUD_DialogueText>()->GetOpenTime(said);
      game.Wait(typing + 0.2f);
      ASSERT_TRUE(words->IsShowing());
      // Either there is no limit, or it reaches the last character of the layout. Comparing with
      // the string's size would not do for Chinese, where one character takes several bytes.
      EXPECT_TRUE(text->maxVisibleCharacters < 0 || text->maxVisibleCharacters >= text->Layout().CharacterCount())
          << "typed to the end: " << text->maxVisibleCharacters << " of " << text->Layout().CharacterCount();
      const Rect bubble = words->Get<platform::SpriteRenderer>("Bubble")->Bounds();
      const Rect typed = text->Bounds();
      EXPECT_TRUE(bubble.Contains(typed.Min()) && bubble.Contains(typed.Max()))
          << "the words " << typed.x << "," << typed.y << " " << typed.width << "x" << typed.height << " in the bubble "
          << bubble.x << "," << bubble.y << " " << bubble.width << "x" << bubble.height;
      // Hides the bubble and gives it a second to close, so the next line is typed into a new
      // showing and not over this one.
      Notify(MSG_TIPS, id, false, std::string(), 0.0f);
      game.Wait(1);
    }
  }
  texts.SetLanguage("EN");
}

// Ten letters take 0.5 s, or 0.05 s each. Eleven letters and a space take 0.275 s, or 0.025 s
// each, with nothing for the space. The slower pace therefore still holds at ten characters and no
// longer at eleven. The Chinese case counts four characters, not bytes: 4 x 0.05 = 0.2 s.
TEST_F(HUDWidgetsTest, ShortTextsTypeAtHalfSpeedAndSpacesAreFree) {
  const Ref<platform::Node> node = platform::Node::Create("Speech");
  const Ref<HUD_DialogueText> speech = node->AddComponent<HUD_DialogueText>();
  struct Case {
    const char* text;
    float seconds;
  };
  for (const Case& test :
       {Case{"", 0}, Case{"abcdefghij", 0.5f}, Case{"abcde fghijk", 0.275f}, Case{"你好 你好", 0.2f}}) {
    EXPECT_FLOAT_EQ(speech->GetOpenTime(test.text), test.seconds) << test.text;
  }
  node->Destroy();
}

TEST_F(HUDWidgetsTest, EachSignStandsForTwoSecondsAndIsThenGone) {
  Notify(MSG_HUD_NOTIFYHUD_TEXT_SIGN, std::string("主界面道具图标飘字2"), Vec3(1, 1, 0));
  // The same text at the same place a second time must give a second view, not refresh the first.
  Notify(MSG_HUD_NOTIFYHUD_TEXT_SIGN, std::string("主界面道具图标飘字2"), Vec3(1, 1, 0));
  ASSERT_EQ(hud.AnchorPointHUDs().size(), 2u);
  const Ptr<HUDBase> first = hud.AnchorPointHUDs().front();
  EXPECT_NE(first, hud.AnchorPointHUDs().back());
  EXPECT_EQ(TextOf(*first, "Bg/Text"), "Bonus!");
  game.Wait(1.8f);
  EXPECT_TRUE(first->IsShowing());
  game.Wait(0.4f);
  // An expired sign leaves the list altogether, unlike an article's widget, which is merely hidden
  // and stays listed.
  EXPECT_TRUE(hud.AnchorPointHUDs().empty());
}

TEST_F(HUDWidgetsTest, ABubblesTimerShowsWhatIsLeftAndWhatFreesIt) {
  const int id = Put({1, 1});
  auto model = hud.GetHUDModel(id, HUDType::CountDown);
  // The request finds its article through this sprite, so it is set before the model is
  // dispatched.
  model->sprite = GameServer::GetInstance().spriteProxy->GetSprite(id);
  // Seconds until the widget hides by itself. It is still up right after the second dispatch and
  // must be gone 1.3 s later.
  model->hideCountdown = 1.1f;
  model->progressArgs.currentNum = 30;
  model->progressArgs.totalNum = 120;
  model->progressArgs.userData_1 = "32";
  hud.DispatchHUDMSG(true, model);
  const Ptr<HUDBase> timer = Widget(id, HUDType::CountDown);
  ASSERT_TRUE(timer);
  // 30 of 120 seconds are left, which is a quarter of the bar.
  EXPECT_FLOAT_EQ(timer->Get<HUDSlider>("sprite_Slider")->Value, 0.25f);
  EXPECT_EQ(TextOf(*timer, "text_CountDown"), "00:00:30");
  EXPECT_TRUE(Shown(*timer, "sprite_VideoIcon"));
  EXPECT_FALSE(Shown(*timer, "sprite_Icon"));

  // Without a total the bar stays; a clock for any other cost.
  model->progressArgs.totalNum = 0;
  model->progressArgs.userData_1 = "8";
  hud.DispatchHUDMSG(true, model);
  EXPECT_FLOAT_EQ(timer->Get<HUDSlider>("sprite_Slider")->Value, 0.25f);
  EXPECT_TRUE(Shown(*timer, "sprite_Icon"));
  EXPECT_FALSE(Shown(*timer, "sprite_VideoIcon"));
  game.Wait(1.3f);
  EXPECT_FALSE(timer->IsShowing());
}

TEST_F(HUDWidgetsTest, TheArrowShowsItsToolAndStepsAsideForAnotherWidgetOnTop) {
  const int id = Put({1, 1});
  Notify(MSG_HUD_NOTIFYHUD_SHOW_ARROW, id, true, -1.0f, 0.0f, 0.0f, std::string());
  const Ptr<HUDBase> arrow = Widget(id, HUDType::GuidanceArrow);
  ASSERT_TRUE(arrow);
  EXPECT_TRUE(Shown(*arrow, "Content/Arrow"));
  const Ptr<BaseSprite> sprite = GameServer::GetInstance().spriteProxy->GetSprite(id);
  // While it is the article's only widget, the arrow hangs from the mount at the top.
  EXPECT_EQ(arrow->HudObject()->LocalPosition(), sprite->GetSpriteMount("top"));

  // Puts a second widget on the same article. The arrow must give up the top mount for its own and
  // lean by 45 degrees, which reads as 315.
  Notify(MSG_HUD_NOTIFY_CURRENCY_REDUNDANCY, id, 7);
  game.Wait(0.1f);
  EXPECT_EQ(arrow->HudObject()->LocalPosition(), sprite->GetSpriteMount("arrow"));
  EXPECT_NEAR(arrow->Child("Content")->LocalEulerAngles().z, 315, 0.01f);

  // Styles by number: 2 is the hand, an unknown one the plain arrow.
  for (const auto [style, shown] : {std::pair{2, "Content/Hand"}, std::pair{7, "Content/Arrow"}}) {
    // Changes the style in the model the arrow already holds and refreshes it directly, so no
    // message has a part in the choice.
    arrow->Model()->int_1 = style;
    arrow->Refresh(arrow->Model());
    for (const char* each :
         {"Content/Arrow", "Content/Shovel", "Content/Hand", "Content/Hammer", "Content/InlayTips"}) {
      // Checks all five pictures for each style, so one left on from the style before would fail
      // as well.
      EXPECT_EQ(Shown(*arrow, each), std::string_view(each) == shown) << style << " " << each;
    }
  }
}

TEST_F(HUDWidgetsTest, AnOverflowBubbleFitsItsNumber) {
  const int id = Put({1, 1});
  Notify(MSG_HUD_NOTIFY_CURRENCY_REDUNDANCY, id, 7);
  const Ptr<HUDBase> coins = Widget(id, HUDType::Redundancy);
  ASSERT_TRUE(coins);
  game.Wait(0.1f);
  const Ref<platform::SpriteRenderer> bubble = coins->Get<platform::SpriteRenderer>("sprite_Icon_Num");
  // A single digit gets a bubble 0.5 wide. The seven digits below must push it past 0.9.
  EXPECT_FLOAT_EQ(bubble->Size().x, 0.5f);
  Notify(MSG_HUD_NOTIFY_CURRENCY_REDUNDANCY, id, 1234567);
  game.Wait(0.1f);
  EXPECT_EQ(TextOf(*coins, "sprite_Icon_Num/text_Num"), "1234567");
  EXPECT_GT(bubble->Size().x, 0.9f);
}

TEST_F(HUDWidgetsTest, TheRestHouseClosesItsOfferWhenTheWaitingWorkersChange) {
  const int house = Put({1, 1});
  std::vector<int> closed;
  // The listener is bound to this object, which lives until the end of the test.
  const auto ear = Make<Object>();
  Subscriptions listen;
  listen.Add(MSG_HUD_NOTIFYPOPUP_CLOSE, {ear.Get(), [&](int subtype) { closed.push_back(subtype); }});
  const auto report = [&](int waiting) {
    // 600 of 3600 seconds are done, so 3000 are left and the label reads "50m 0s".
    ProgressArgs rest(600, 3600, 5);
    rest.waitingNum = waiting;
    Notify(MSG_HUD_NOTIFYHUD_REFRESH, house, GameConstants::ARTICLE_FUNCTION_SLEEP, -1, int64_t{0}, rest,
           Action<std::string>());
  };
  report(2);
  // The same number of waiting workers again must not send another close. The first report sends
  // one, and the change from 2 to 1 sends the second.
  report(2);
  EXPECT_EQ(closed, std::vector<int>{1});
  report(1);
  EXPECT_EQ(closed, (std::vector<int>{1, 1}));
  const Ptr<HUDBase> rest = Widget(house, HUDType::Sleeping);
  ASSERT_TRUE(rest);
  EXPECT_EQ(TextOf(*rest, "text_Count"), "50m 0s");
  EXPECT_EQ(TextOf(*rest, "text_Count_1"), "(1)");
}

TEST_F(HUDWidgetsTest, ADragPreviewKeepsItsIconWhenTheOperationIsUnknown) {
  const int id = Put({1, 1});
  Notify(MSG_DRAG_BEHIND_FUNCTION, id, GameConstants::ARTICLE_FUNCTION_BUILD);
  const Ptr<HUDBase> preview = Widget(id, HUDType::OperationPreview);
  ASSERT_TRUE(preview);
  EXPECT_TRUE(Shown(*preview, "sprite_Icon_1"));
  // An operation with no icon of its own must leave the previous picture up and not clear it.
  preview->Model().As<HUDModel>()->preOperateType = PreOperateType::NONE;
  preview->Refresh(preview->Model());
  EXPECT_TRUE(Shown(*preview, "sprite_Icon_1"));
  EXPECT_FALSE(Shown(*preview, "sprite_Icon_0"));
}

}  // namespace
}  // namespace fern

namespace fern {
namespace {

TEST_F(HUDWidgetsTest, ADecorationMarkShowsItsRowsPictureAndARedPointForNews) {
  // The view is made and given its nodes by hand, so it is not in the manager's lists. That is why
  // the test ends it with OnDestroy itself.
  const Ptr<HUDBase> mark = HUDKind::MakeView(HUDType::IconMarkFollowSprite_Renovation);
  mark->Init(HUDManager::GetHUDObject(HUDType::IconMarkFollowSprite_Renovation,
                                      game.Put(kSeedling, {0, 0})->SpriteSceneObject()));
  const auto model = Make<HUDModel_Renovation>(HUDType::IconMarkFollowSprite_Renovation);
  // Refreshes with the same model each time, so what differs between calls is just the row and the
  // mark type.
  const auto refresh = [&](int row, RenovationMarkType type) {
    model->int_1 = row;
    model->int_2 = static_cast<int>(type);
    mark->Refresh(model);
  };
  const Ref<platform::SpriteRenderer> icon = mark->Get<platform::SpriteRenderer>("Content/iconParent/sprite_Icon");
  refresh(1002, RenovationMarkType::ShowRedPoint);
  EXPECT_TRUE(Shown(*mark, "Content/sprite_RedPoint"));
  ASSERT_TRUE(icon->GetPicture());
  refresh(1002, RenovationMarkType::HideRedPoint);
  EXPECT_FALSE(Shown(*mark, "Content/sprite_RedPoint"));
  // Without a row nothing changes.
  refresh(0, RenovationMarkType::ShowRedPoint);
  EXPECT_FALSE(Shown(*mark, "Content/sprite_RedPoint"));

  int taps = 0;
  // A tap on the mark's node must run this callback once and leave the view marked as clicked.
  model->callback_1 = {model.Get(), [&] { ++taps; }};
  mark->OnClick(mark->HudObject());
  EXPECT_EQ(taps, 1);
  EXPECT_TRUE(mark->HadClicked);
  mark->OnDestroy();
}

}  // namespace
}  // namespace fern

namespace fern {
namespace {

TEST_F(HUDWidgetsTest, ATapOnDeadGroundExplainsItAndASecondTapKeepsTheSameNote) {
  CellProxy* cell = hud.Scene()->map->logic->GetCell({1, 1});
  ASSERT_TRUE(cell);
  // Makes the ground dead directly in the cell's state. The tap message carries both the
  // coordinates and this cell.
  cell->state.SetData(CellState::Serious);
  Notify(MSG_GAME_CLICKMAP, Cell{1, 1}, static_cast<const CellProxy*>(cell));
  const Ptr<HUDViewBase> note = hud.GetHUDAtCell({1, 1});
  ASSERT_TRUE(note);
  EXPECT_EQ(note->Kind(), HUDType::SeriousCellTips);
  EXPECT_EQ(TextOf(*note, "text_Desc"), "This ground is dead. Heal the cells around it first.");
  // Kept to compare by identity: the second tap must leave the very same model on the note, not an
  // equal new one.
  const Ptr<HUDModel> model = note->HudModel();
  game.Wait(1.2f);
  Notify(MSG_GAME_CLICKMAP, Cell{1, 1}, static_cast<const CellProxy*>(cell));
  EXPECT_EQ(hud.GetHUDAtCell({1, 1})->HudModel(), model);
  game.Wait(1.2f);
  // By now 2.4 s have passed since the first tap but only 1.2 s since the second. The note is gone
  // 2 s after the second, so without a restart it would already have closed.
  EXPECT_TRUE(note->IsShowing()) << "the second tap started the time again";
  game.Wait(0.8f);
  EXPECT_FALSE(note->IsShowing());

  // Healthy ground says nothing.
  cell->state.SetData(CellState::Normal);
  Notify(MSG_GAME_CLICKMAP, Cell{2, 2}, static_cast<const CellProxy*>(hud.Scene()->map->logic->GetCell({2, 2})));
  EXPECT_FALSE(hud.GetHUDAtCell({2, 2}));
}

}  // namespace
}  // namespace fern

namespace fern {
namespace {

TEST_F(HUDWidgetsTest, ALongSpeechWrapsAndItsBubbleHoldsEveryLine) {
  const int id = Put({1, 1});
  for (const LanguageType language : {LanguageType::EN, LanguageType::CN}) {
    Localization::GetInstance().SetLanguage(language);
    Notify(MSG_TIPS, id, true, std::string("小松鼠描述"), 0.0f);
    game.Wait(2);
    const Ptr<HUDBase> bubble = Widget(id, HUDType::PureText);
    const Ref<platform::WorldText> text = bubble->Get<platform::WorldText>("Bubble/Text");
    // The text measures itself in pixels. Dividing by the pixels per unit makes it comparable with
    // the bubble's size in the world.
    const Vec2 wanted = text->PreferredSize() / platform::WorldText::kPixelsPerUnit;
    const Vec2 size = bubble->Get<platform::SpriteRenderer>("Bubble")->Size();
    // Lines wrap at a width of 5, with a little room for rounding.
    EXPECT_LE(wanted.x, 5.01f);
    EXPECT_GE(size.x, wanted.x) << static_cast<int>(language);
    EXPECT_GE(size.y, wanted.y) << static_cast<int>(language);
    // Without a second line the size checks would say nothing about wrapping.
    EXPECT_GT(text->Layout().LineCount(), 1);
  }
}

}  // namespace
}  // namespace fern

namespace fern {
namespace {

TEST_F(HUDWidgetsTest, ABigBubblesReportsKeepItsTimerUpUntilTheyStop) {
  const int id = Put({1, 1});
  // Names the time left out of 60 and a cost paid by watching an ad, which is why the video icon
  // is expected below.
  const auto report = [&](int left) {
    Notify(MSG_BUBBLE_BIG_INFO, id, kSeedling, NormalArticleTableData::CostType::PlayAds, 0, left, 60);
  };
  report(45);
  const Ptr<HUDBase> timer = Widget(id, HUDType::CountDown);
  ASSERT_TRUE(timer);
  EXPECT_EQ(timer->HudObject()->LocalPosition(), Vec3(0)) << "an article outside a bubble's picture";
  EXPECT_EQ(TextOf(*timer, "text_CountDown"), "00:00:45");
  EXPECT_TRUE(Shown(*timer, "sprite_VideoIcon"));
  // Three more reports follow a second apart, with 44, 43 and 42 seconds left, and the timer must
  // be up after the last.
  for (int left = 44; left > 41; --left) {
    game.Wait(1);
    report(left);
  }
  EXPECT_TRUE(timer->IsShowing());
  // With no further report the timer goes by itself, although the last one still had 42 seconds
  // left.
  game.Wait(1.3f);
  EXPECT_FALSE(timer->IsShowing());
}

}  // namespace
}  // namespace fern
