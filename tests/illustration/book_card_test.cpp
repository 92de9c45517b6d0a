/*
 * Builds one illustration card for a coin on a freshly instantiated node and checks its coin line
 * against the config tables. The icon's position and size are read before the card touches the
 * node, then compared after Init and SetStatus have run. The expected picture name and count come
 * from the coin's row in table_article_tips, so new table values need no change here.
 */
#include <gtest/gtest.h>

#include "config/table_row.h"
#include "illustration/views/ui_illustration_item.h"
#include "platform/draw/picture.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"
#include "tests/support/map_game.h"

namespace fern {
namespace {

constexpr int kCoin = 20701;
constexpr char kCoinIcon[] = "img_ShowBg/Bottom/Coin/Icon";

// A coin's card says what a tap on it gives: the currency's picture in the line's icon, where the card holds it
// beside the count, and the count.
TEST(BookCard, ACoinsLineShowsTheCurrencyInTheCardsOwnIcon) {
  MapGame game;
  const Ref<platform::Node> go = platform::Scene::Instantiate("UIIllustrationItem");
  const platform::RectLayout* icon = platform::RectLayout::Of(*go->Find(kCoinIcon));
  ASSERT_NE(icon, nullptr);
  const Vec2 place = icon->AnchoredPosition();
  const Vec2 size = icon->Size();

  const TableRow coin("table_merge", kCoin);
  UIIllustrationItem card;
  // The place passed is ChainNumber less one, so a ChainNumber of 1 goes in as 0.
  card.Init(go, coin.Int("ChainGroupID"), kCoin, coin.Int("ChainNumber") - 1, false, nullptr);
  card.SetStatus(UIIllustrationItem::Status::Lock, false);

  EXPECT_TRUE(go->Find(kCoinIcon)->ActiveSelf());
  const Ptr<platform::Picture>& picture = go->Find(kCoinIcon)->GetComponent<platform::Image>()->Sprite();
  // An assertion that stops the test, since the next check dereferences the picture.
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Name(), TableRow("table_article_tips", kCoin).Text("CurrencyIcon"));
  EXPECT_EQ(icon->AnchoredPosition(), place) << "the icon keeps its place beside the count";
  EXPECT_EQ(icon->Size(), size);
  EXPECT_EQ(go->Find("img_ShowBg/Bottom/Coin/Count")->GetComponent<platform::Text>()->GetText(),
            "+ " + TableRow("table_article_tips", kCoin).Text("Value"));
  card.Destroy();
}

}  // namespace
}  // namespace fern
