/*
 * Asks for toasts, small tips and an ordered play of cards as the game would, then reads the texts
 * and measures the nodes on screen. Toasts go through UICommonTools into one view that uses its
 * objects again. Tips go by message to one view, which replaces a tip of the same kind and holds
 * back one of another kind until the first closes. A tip's model is filled before it is sent, as
 * its texts are on show once Notify returns.
 */
#include <gmock/gmock.h>

#include "persistence/messages.h"
#include "persistence/player/coin_type.h"
#include "platform/draw/screen.h"
#include "platform/motion/clip_player.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"
#include "progression/views/ui_hero_coin_bar_view.h"
#include "tests/support/error_log.h"
#include "tests/support/interface.h"
#include "ui/messages.h"
#include "ui/motion/play_animation_by_order.h"
#include "ui/motion/play_animation_element.h"
#include "ui/overlays/ui_little_tips_model.h"
#include "ui/overlays/ui_tips.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

using platform::Node;
using platform::RectLayout;
using testing::ElementsAre;
using testing::IsEmpty;

using Overlays = InterfaceTest;

TEST_F(Overlays, ToastsPushEachOtherAwayAndDropQuickRepeats) {
  const auto showing = [&] {
    std::vector<std::string> texts;
    for (const auto& text : View(UIDefine::UITipsView).Root()->GetComponentsInChildren<platform::Text>()) {
      texts.push_back(text->GetText());
    }
    return texts;
  };
  // The second "a" follows straight on the first and is dropped, and the empty text shows nothing,
  // which leaves two toasts.
  for (const char* text : {"a", "a", "", "b"}) UICommonTools::GetInstance().ShowCommonTips(text);
  EXPECT_THAT(showing(), ElementsAre("a", "b"));
  // Both were asked for in the same moment, yet the second outlasts the first: they leave one
  // after the other and are gone by 4.2 s.
  Wait(2.2f);
  EXPECT_THAT(showing(), ElementsAre("b"));
  Wait(2);
  EXPECT_THAT(showing(), IsEmpty());
}

// The currency bar moves up to the toasts' layer while a window is open, after them: a toast still shows in front of
// it, and at the foot of the screen, clear of the bar and of a window's title.
TEST_F(Overlays, AToastStandsInFrontOfTheCurrencyBarAtTheFootOfTheScreen) {
  UICommonTools::GetInstance().ShowCommonTips("a");
  views.Open(UIDefine::UIHeroCoinBarView);
  Wait();
  auto& bar = static_cast<UIHeroCoinBarView&>(View(UIDefine::UIHeroCoinBarView));
  bar.ChangePanelLayerToTop();
  const Ref<Node> toasts = View(UIDefine::UITipsView).Root();
  // Sibling indexes compare only under one parent, and the bar has to be in front first, or the
  // next toast would have nothing to overtake.
  ASSERT_EQ(bar.Root()->Parent(), toasts->Parent());
  ASSERT_GT(bar.Root()->SiblingIndex(), toasts->SiblingIndex());
  UICommonTools::GetInstance().ShowCommonTips("b");
  EXPECT_GT(toasts->SiblingIndex(), bar.Root()->SiblingIndex());

  Wait();
  const RectLayout& shown = *RectLayout::Of(*toasts->Find("Bg")->Parent()->Children().back());
  const Vec2 foot = shown.LocalToScreen(shown.LocalRect().Min());
  const Vec2 head = shown.LocalToScreen(shown.LocalRect().Max());
  // Screen y counts upwards: the toast's lower edge is above 0 and its upper edge within the
  // lowest fifth.
  EXPECT_GT(foot.y, 0);
  EXPECT_LT(head.y, platform::Screen::Height() / 5.f) << "at the foot of the screen";
}

// A toast's object is used again, the one put back first before the others, with the stay that it was made with.
TEST_F(Overlays, AToastUsedAgainIsTheOldestPutBackAndKeepsItsOwnStay) {
  UICommonTools::GetInstance().ShowCommonTips("a");
  const Ref<Node> root = View(UIDefine::UITipsView).Root();
  const auto texts = [&](bool includeHidden) {
    std::vector<std::string> shown;
    for (const auto& text : root->GetComponentsInChildren<platform::Text>(includeHidden)) {
      shown.push_back(text->GetText());
    }
    return shown;
  };
  const auto toasts = root->GetComponentsInChildren<UITips>();
  // Only the object of "a" is there yet, so toasts[0] stays a handle on it for the rest of the
  // test.
  ASSERT_EQ(toasts.size(), 1u);
  UICommonTools::GetInstance().ShowCommonTips("b");
  Wait(4.2f);  // "a" is put back first, as it rose first
  ASSERT_THAT(texts(false), IsEmpty());

  // Changed after the object was made: were it read again, "c" would begin to rise after 0.5 s,
  // well before the look at 1.5 s.
  toasts[0]->StayTime = 0.5f;
  UICommonTools::GetInstance().ShowCommonTips("c");
  // Hidden objects count here too. "b" is still on its resting object and "a" is gone; a newly
  // made object would have left "a" in the list.
  EXPECT_THAT(texts(true), testing::UnorderedElementsAre("", "b", "c")) << "the object of \"a\" shows \"c\"";
  const Ref<Node> shown = root->Find("Bg")->Parent()->Children().back();
  Wait(1.5f);
  EXPECT_THAT(texts(false), ElementsAre("c")) << "made when the stay was 2 s, it stays 2 s";
  EXPECT_EQ(RectLayout::Of(*shown)->AnchoredPosition().y, 0) << "it has not begun to rise";
}

TEST_F(Overlays, ALittleTipOfAnotherKindWaitsAndIsThenFullyOpen) {
  using enum UILittleTipsModel::TipsType;
  // Score 3 replaces score 1, being of the same kind, while score 2 waits; so the first text tells
  // 3, and the tap that closes it brings up 2.
  for (const auto& [type, score] : {std::pair(UPGRADE_SLIDER, 1), {SCORE_PERSONAL_VIEW, 2}, {UPGRADE_SLIDER, 3}}) {
    const auto model = Make<UILittleTipsModel>(type);
    model->currentScore = score;
    Notify(MSG_UI_TIPSPANEL_OPEN, model);
  }
  EXPECT_EQ(TextOf(UIDefine::UILittleTipsView, "TipsContent_1"), "Home score: 3/0");
  TapAt({900, 100});
  EXPECT_EQ(TextOf(UIDefine::UILittleTipsView, "TipsContent_2"), "Progress: 2/0");
  EXPECT_THAT(views.OpenViewNames(), ElementsAre(UIDefine::UILittleTipsView));
  views.CloseAll();
  EXPECT_FALSE(views.PanelIsOpen(UIDefine::UILittleTipsView));
}

TEST_F(Overlays, ALittleTipOfTheKindOnShowIsReplacedAndOnlyTheLastOneHearsOfTheClose) {
  std::vector<std::string> closed;
  for (const char* text : {"first", "second"}) {
    const auto model = Make<UILittleTipsModel>(UILittleTipsModel::TipsType::SHOWTEXT);
    model->textShow = text;
    model->ID = 3;  // no side: no pointer
    // The text is captured by value because the loop variable is gone when the tip closes; the
    // list is captured by reference so that both tips would write into one.
    model->callback_OnHideView = {this, [&closed, text] { closed.emplace_back(text); }};
    Notify(MSG_UI_TIPSPANEL_OPEN, model);
  }
  const UIElement tip = View(UIDefine::UILittleTipsView).Part("Panel/TipsContent_5");
  EXPECT_EQ(TextOf(UIDefine::UILittleTipsView, "Panel/TipsContent_5/Panel/text"), "second");
  for (const char* pointer : {"img_Arrow_Up", "img_Arrow_Left", "img_Arrow_Down"}) {
    EXPECT_FALSE(tip.Child(pointer)->ActiveSelf()) << pointer;
  }
  TapAt({900, 100});
  EXPECT_FALSE(views.PanelIsOpen(UIDefine::UILittleTipsView));
  // The callback of the replaced tip runs neither at the replacement nor at the close.
  EXPECT_THAT(closed, ElementsAre("second"));
}

TEST_F(Overlays, AnArticlesTipGivesItsNameAndWhatItIs) {
  const auto model = Make<UILittleTipsModel>(UILittleTipsModel::TipsType::ARTICLE);
  model->ID = 20102;
  model->trans = views.UIRoot();
  Notify(MSG_UI_TIPSPANEL_OPEN, model);
  EXPECT_EQ(TextOf(UIDefine::UILittleTipsView, "text_Desc_0"), "Sprig");
  EXPECT_EQ(TextOf(UIDefine::UILittleTipsView, "text_Desc_1"), "It has put out its first leaves.");
}

// An article's tip opens to the right of what it tells of. By the screen's right edge or in a corner it slides in to
// show whole, its tail still at the target's height as far as the bubble's side reaches; elsewhere it stays at rest.
TEST_F(Overlays, AnArticlesTipBesideTheScreensEdgeSlidesInToShowWhole) {
  const Vec2 screen = platform::Screen::Size();
  const auto screenRect = [](const Node& node) {
    const RectLayout& layout = *RectLayout::Of(node);
    const Rect local = layout.LocalRect();
    const Vec2 low = layout.LocalToScreen(local.Min());
    const Vec2 high = layout.LocalToScreen(local.Max());
    // The corners are sorted, so the rect has a positive size whichever way an axis runs.
    return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
  };
  struct Case {
    const char* where;
    Vec2 at;  // the target, as a share of the screen
    // False in the corners, where the bubble has to move up or down so far that its side no longer
    // reaches the target's height.
    bool tailLevel;
  };
  // The last case returns to the middle to show that the slide of one tip is not carried over to
  // the next.
  for (const Case& each :
       {Case{"in the middle", {0.5f, 0.5f}, true}, Case{"by the right edge", {0.97f, 0.5f}, true},
        Case{"in the top right corner", {0.95f, 0.99f}, false},
        Case{"in the bottom right corner", {0.9f, 0.02f}, false}, Case{"in the middle again", {0.4f, 0.6f}, true}}) {
    SCOPED_TRACE(each.where);
    const Ref<Node> target = Node::Create("Target", views.UIRoot());
    RectLayout& layout = *target->AddComponent<RectLayout>();
    // Equal anchors pin the target to one point of its parent: {0.97, 0.5} on a width of 1000 puts
    // it at 970.
    layout.SetAnchors(each.at, each.at);
    layout.SetSizeDelta(Vec2(40));
    Wait();
    const Vec2 seen = layout.LocalToScreen(Vec2(0));
    const auto model = Make<UILittleTipsModel>(UILittleTipsModel::TipsType::ARTICLE);
    model->ID = 20102;
    model->trans = target;
    Notify(MSG_UI_TIPSPANEL_OPEN, model);
    Wait();
    const Ref<Node> bubble = View(UIDefine::UILittleTipsView).Root()->Find("Panel/TipsContent_3/Panel_right/Content");
    const Rect shown = screenRect(*bubble);
    EXPECT_GE(shown.x, 0);
    EXPECT_GE(shown.y, 0);
    EXPECT_LE(shown.Max().x, screen.x);
    EXPECT_LE(shown.Max().y, screen.y);
    // Checked only for the two cases in the middle, at 0.5 and 0.4, since near the right edge the
    // bubble has to slide back to the left.
    if (each.at.x < 0.6f) EXPECT_GT(shown.x, seen.x) << "it opens to the right of its target";
    const Rect tail = screenRect(*bubble->Find("Tail"));
    EXPECT_LT(tail.Max().x, shown.x + 20) << "the tail stays on the bubble's left side";
    if (each.tailLevel) EXPECT_NEAR(tail.Center().y, seen.y, 1);
    EXPECT_GE(tail.y, shown.y);
    EXPECT_LE(tail.Max().y, shown.Max().y);
    views.Close(UIDefine::UILittleTipsView);
    // The tip gets half a second to close before the node it points at is destroyed.
    Wait(0.5f);
    target->Destroy();
  }
}

// The home panel hears of score from the start of the run; until it is first shown there is nothing to refresh, and
// that showing refreshes it.
TEST_F(Overlays, ScoreEarnedBeforeTheHomePanelWasEverShownIsNoError) {
  // Made before the message, so that an error logged in answer to it is caught.
  const ErrorLog errors;
  Notify(MSG_COIN_MODIFY_VALUE, static_cast<int64_t>(CoinTypeEnum::Score_Heroic), 10);
  Wait(0.1f);
  EXPECT_EQ(errors.text, "");
}

TEST_F(Overlays, AnOrderedPlayHurriesItsTailAndKeepsItsSpacing) {
  const Ref<Node> list = Node::Create("List");
  for (int i = 0; i < 4; ++i) {
    const Ref<Node> card = Node::Create("Card", list);
    card->AddComponent<platform::ClipPlayer>();
    card->AddComponent<PlayAnimationElement>()->AnimationName = "ui_pop";
  }
  const auto shown = [&] {
    return std::ranges::count_if(list->Children(), [](auto& card) { return card->ActiveSelf(); });
  };
  const auto order = list->AddComponent<PlayAnimationByOrder>();
  order->SpaceTime = 0.5f;
  int done = 0;
  order->OnAllElementDoneCallback = {this, [&] { ++done; }};
  // All four cards are on when a run begins, so a single one showing after 0.4 s means that Play
  // has hidden the others first.
  for (int run = 1; run <= 2; ++run) {
    order->Play(2);
    Wait(0.4f);
    EXPECT_EQ(shown(), 1);
    // 1.5 s in all. With even gaps of 0.5 s the fourth card would come only at this moment;
    // instead it is out and the callback has already run, once for each run.
    Wait(1.1f);
    EXPECT_EQ(shown(), 4);
    EXPECT_EQ(done, run);
  }
}

}  // namespace
}  // namespace fern
