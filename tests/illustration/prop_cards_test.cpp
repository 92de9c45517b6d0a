/*
 * Drives the book's cards for a whole chain and for a single member, and reads the result back
 * from the nodes they refresh. Card objects and nodes are separate: Init gives a card its data,
 * and Refresh draws a given state on the node passed to it. The first test also changes the shared
 * book through its controller, so its steps build on one another and must stay in order. The
 * sorting test needs no nodes and compares bare card objects.
 */
#include <gtest/gtest.h>

#include "illustration/illustration_runtime_controller.h"
#include "illustration/views/ui_prop_cards.h"
#include "merge/relations/chain_relation.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/widgets/text.h"
#include "tests/support/map_game.h"

namespace fern {
namespace {

constexpr int kFlowers = 201;

bool Shown(const Ref<platform::Node>& card, std::string_view path) { return card->Find(path)->ActiveSelf(); }

std::string TextOf(const Ref<platform::Node>& card, std::string_view path) {
  return card->Find(path)->GetComponent<platform::Text>()->GetText();
}

// The flowers' chain card follows the book: locked, then waiting with the first find, then open with its progress
// and the count that still waits.
TEST(PropCards, AChainCardFollowsTheBook) {
  MapGame game;
  IllustrationRuntimeController& book = IllustrationRuntimeController::Get();
  const Ptr<UIPropItem> card = Make<UIPropItem>();
  const Ref<platform::Node> row = platform::Scene::Instantiate("UIPropItem");
  card->Init(0, 0, kFlowers, nullptr);
  // The locked look is checked only if the chain has nothing touched and nothing waiting, since a
  // book that starts with a find would not be locked. The steps below run either way.
  if (book.GetHasTouchedCountInChain(kFlowers) == 0 && book.GetCanUnlockCountInChain(kFlowers) == 0) {
    card->Refresh(row, card->State());
    EXPECT_EQ(card->State(), UIPropItem::PropState::Lock);
    EXPECT_TRUE(Shown(row, "trans_Flip/img_IsLock"));
    EXPECT_FALSE(Shown(row, "trans_Flip/img_bg"));
  }
  for (const int id : {20101, 20102, 20103}) book.TryAddIllustration(id, Vec3(0));
  // Init is called again after the book changes, so that State() reflects the new finds before
  // Refresh draws it.
  card->Init(0, 0, kFlowers, nullptr);
  card->Refresh(row, card->State());
  ASSERT_EQ(card->State(), UIPropItem::PropState::CanUnlock);
  EXPECT_TRUE(Shown(row, "trans_Flip/img_CanUnlock"));
  EXPECT_FALSE(Shown(row, "trans_Flip/img_bg/text_Name"));

  // The second argument is the place in the chain counted from 0, so the three finds are unlocked
  // as 0, 1 and 2.
  book.TryUnlockIllustration(kFlowers, 0);
  card->Init(0, 0, kFlowers, nullptr);
  card->Refresh(row, card->State());
  ASSERT_EQ(card->State(), UIPropItem::PropState::Normal);
  EXPECT_TRUE(Shown(row, "trans_Flip/img_bg/text_Name"));
  // Three finds were added and one has been unlocked, which leaves 3 - 1 = 2.
  EXPECT_EQ(TextOf(row, "trans_Flip/img_bg/red_Image/red_Number"), "2") << "two finds still wait";
  // Only the first four characters are compared, so the chain's total length stays free to change.
  EXPECT_EQ(TextOf(row, "trans_Flip/img_bg/text_Num/Text").substr(0, 4), "1 / ");
  book.TryUnlockIllustration(kFlowers, 1);
  book.TryUnlockIllustration(kFlowers, 2);
  card->Refresh(row, UIPropItem::ChainState(kFlowers));
  EXPECT_FALSE(Shown(row, "trans_Flip/img_bg/red_Image")) << "nothing waits";
}

// A member card shows its place in the chain, not its level, and the last of a chain points nowhere.
TEST(PropCards, AMemberCardShowsItsPlaceAndTheLastHasNoArrow) {
  MapGame game;
  const Ref<platform::Node> row = platform::Scene::Instantiate("UIPropsDataItem");
  const Ptr<UIPropsDataItem> card = Make<UIPropsDataItem>();
  // The place counts from 0 and the label from 1: place 2 reads as "Lv. 3".
  card->Init(2, 20103, nullptr);
  card->Refresh(row, UIPropsDataItem::PropState::Normal);
  EXPECT_EQ(TextOf(row, "trans_Flip/img_bg/img_ShowBg/text_Level"), "Lv. 3");
  EXPECT_TRUE(Shown(row, "arrow"));
  const int last = ChainRelation::Get().GetMaxIDInChain(kFlowers);
  card->Init(6, last, nullptr);
  card->Refresh(row, UIPropsDataItem::PropState::Lock);
  EXPECT_FALSE(Shown(row, "arrow"));
  EXPECT_TRUE(Shown(row, "trans_Flip/img_IsLock"));
  EXPECT_EQ(UIPropsDataItem::GetState(true, false), UIPropsDataItem::PropState::CanUnlock);
  EXPECT_EQ(UIPropsDataItem::GetState(false, true), UIPropsDataItem::PropState::Lock);
}

// Locked chains sort after the others, and the rest by their show order.
TEST(PropCards, LockedChainsSortLast) {
  MapGame game;
  UIPropItem open;
  UIPropItem later;
  UIPropItem locked;
  open.ShowOrder = 2;
  open.SetState(UIPropItem::PropState::Normal);
  later.ShowOrder = 5;
  later.SetState(UIPropItem::PropState::CanUnlock);
  // The locked card gets the lowest ShowOrder, 1, so by order alone it would come first; the
  // checks below pass only if the lock outweighs the order.
  locked.ShowOrder = 1;
  locked.SetState(UIPropItem::PropState::Lock);
  EXPECT_LT(open.CompareTo(later), 0);
  EXPECT_GT(locked.CompareTo(later), 0);
  EXPECT_LT(later.CompareTo(locked), 0);
  UIPropsDataItem a;
  UIPropsDataItem b;
  a.TableID = 20101;
  b.TableID = 20102;
  EXPECT_LT(a.CompareTo(b), 0);
}

}  // namespace
}  // namespace fern
