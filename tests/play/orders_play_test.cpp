#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "base/format.h"
#include "base/text.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "hud/core/hud_base.h"
#include "hud/hud_manager.h"
#include "hud/widgets/hud_text.h"
#include "level/bubble_item.h"
#include "level/messages.h"
#include "map/cell_state.h"
#include "map/global_grid.h"
#include "map/map_transfer.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/messages.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "newhome/orders/food_oper.h"
#include "newhome/orders/order_config.h"
#include "newhome/orders/order_system.h"
#include "newhome/orders/order_system_data.h"
#include "newhome/orders/spine_order_data.h"
#include "newhome/tasks/new_homeland_task_control.h"
#include "newhome/views/ui_new_home_complete_task_model.h"
#include "persistence/player.h"
#include "platform/app/clock.h"
#include "platform/app/files.h"
#include "platform/draw/affine.h"
#include "platform/draw/camera.h"
#include "platform/draw/particle_system.h"
#include "platform/draw/picture.h"
#include "platform/draw/renderer.h"
#include "platform/draw/screen.h"
#include "platform/input/hit_test.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "platform/skeleton/skeleton_renderer.h"
#include "platform/text/world_text.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"
#include "playtest/playtest.h"
#include "sprites/base_sprite.h"
#include "sprites/graphics/sprite_graphic.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/another_run.h"
#include "tests/support/island_player.h"
#include "tests/support/map_queries.h"
#include "tests/support/views.h"
#include "tests/support/widgets_on_map.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_proxy.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/overlays/clear_of_views.h"

namespace fern {
namespace {

constexpr int kBear = 116002;
constexpr int kFox = 116001;
constexpr int kGiftBubble = 10;
constexpr int kPorridge = 118001;
constexpr int64_t kIslandGold = 1013;
constexpr char kOrderView[] = "UIOrderSystemView/Panel/Content/OrderPanel/Valid";
constexpr char kOrderButton[] = "UIHeroInstanceView/Panel/Content_RB/btn_Order";
constexpr char kSheets[] = "UIOrderSystemView/Panel/SheetPanel";

OrderSystem& Orders() { return *GameServer::GetInstance().orderSystem; }

Ptr<OrderItemData> Porridge() { return Orders().GetOrder(kPorridge); }

// The middle of a part of the interface, where a finger taps it; the wardrobe's icons share one name.
Vec2 OnScreen(const Ref<platform::Node>& part) {
  const platform::RectLayout* rect = platform::RectLayout::Of(*part);
  return Vec2(UIManager::GetInstance().UICamera()->WorldToScreenPoint(Vec3(rect->WorldBounds().Center(), 0)));
}

bool Shows(Playtest& game, const std::string& path) {
  const Ref<platform::Node> node = game.Find(path);
  return node && node->ActiveInHierarchy();
}

// The bear comes onto the island and orders at once; a tap on it opens its order.
Cell BearOrders(Playtest& game) {
  const Cell cell = FreeRowStart(1);
  game.Put(kBear, cell);
  game.Wait(2.5f);
  EXPECT_NE(Porridge(), nullptr) << "the bear's first order comes on the next second";
  game.Tap(cell);
  WaitForView(game, UIDefine::UIOrderSystemView);
  return cell;
}

// Where the order's mark over the customer on the cell shows on the screen; none while no mark shows.
std::optional<Vec2> MarkOver(Cell customer) {
  const Ptr<NormalArticle> article = ArticleAt(customer);
  const Ptr<HUDBase> mark =
      article ? HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(article->SpriteID(), HUDType::IconMark_Heroic)
              : nullptr;
  if (!mark || !mark->IsShowing() || !mark->HudObject()->ActiveInHierarchy()) return std::nullopt;
  const Ref<platform::Node> icon = mark->HudObject()->Find("Content/iconParent/sprite_Icon");
  return Vec2(platform::Camera::Main()->WorldToScreenPoint((icon ? icon : mark->HudObject())->Position()));
}

// Where the player sees a thing on the map, in screen points, and whether it lies inside the screen at all.
Vec2 Seen(Cell cell) {
  return Vec2(platform::Camera::Main()->WorldToScreenPoint(MapTransfer::ConvertCellToWorld(cell)));
}

bool InSight(Vec2 point) {
  return point.x > 0 && point.y > 0 && point.x < platform::Screen::Width() && point.y < platform::Screen::Height();
}

// Cooks the order on the screen, buying what is missing with diamonds.
// The missing ingredients, asked for by a tap on Make, bought with diamonds: cooking starts.
void BuyTheMissingIngredients(Playtest& game) {
  ASSERT_TRUE(Shows(game, "UIOrderSystemView/Panel/LackPanel")) << "nothing is in the store yet";
  game.Tap("UIOrderSystemView/Panel/LackPanel/Panel/BuyFood");
  WaitForView(game, UIDefine::UIPureTextPopUpView);
  game.Tap("UIPureTextPopUpView/Panel/BtnGroup/UIBuyButton");
  game.Wait(1.5f);
}

void CookBuyingTheIngredients(Playtest& game) {
  game.Tap(std::string(kOrderView) + "/CookBtn");
  game.Wait(0.5f);
  BuyTheMissingIngredients(game);
}

// The whole order: the bear orders, the player cooks it (buying the ingredients), waits, and serves it with a tap on
// the bear, which drops the dish beside it; a tap on the dish pays the bear's coins, once.
TEST(OrdersPlay, AnOrderIsCookedWaitedForAndServedAndPaysOnce) {
  const PlaytestOptions options{.dataFolder = platform::Files::MakeTemporaryFolder()};
  InAnotherRun([&] {
    Playtest game(options);
    game.Start();
    game.Wait(1);
    const Cell bear = BearOrders(game);
    const int diamonds = Diamonds();
    CookBuyingTheIngredients(game);
    ASSERT_NE(Porridge(), nullptr);
    EXPECT_EQ(Porridge()->State, OrderState::COOKING);
    EXPECT_EQ(Diamonds(), diamonds - 2) << "two missing ingredients at a diamond each";
    EXPECT_EQ(Orders().GetFood(117001)->count, 0) << "cooking used what was bought";
    EXPECT_FALSE(Shows(game, std::string(kOrderView) + "/CookBtn")) << "nothing to cook twice";
    EXPECT_TRUE(Shows(game, std::string(kOrderView) + "/CostBtn")) << "but it can be hurried";

    game.Tap("UIOrderSystemView/Panel/Content/Close");
    game.Wait(1.5f);
    EXPECT_TRUE(Shows(game, std::string(kOrderButton) + "/Cooking"));
    game.Wait(31);
    EXPECT_EQ(Porridge()->State, OrderState::COOKED);
    EXPECT_EQ(Orders().CookedCount(), 1);
    EXPECT_TRUE(Shows(game, std::string(kOrderButton) + "/Cooked"));

    const int dishes = CountOf(kPorridge);
    game.Tap(bear);
    game.Tap(bear);
    game.Wait(2);
    EXPECT_EQ(Porridge(), nullptr) << "served";
    EXPECT_EQ(CountOf(kPorridge), dishes + 1) << "one dish, beside the bear, for two taps";
    EXPECT_FALSE(IsOpen(UIDefine::UIOrderSystemView));

    const int gold = Coins(kIslandGold);
    std::optional<Cell> dishCell;
    for (int dx = -3; dx <= 3 && !dishCell; ++dx) {
      for (int dy = -3; dy <= 3 && !dishCell; ++dy) {
        if (TableIdAt(bear + Cell(dx, dy)) == kPorridge) dishCell = bear + Cell(dx, dy);
      }
    }
    ASSERT_TRUE(dishCell) << "the dish lies beside the bear";
    game.Tap(*dishCell);
    game.Wait(2);
    game.Tap(*dishCell);
    game.Wait(2);
    EXPECT_EQ(Coins(kIslandGold), gold + 60) << "the bear pays once";
    EXPECT_EQ(CountOf(kPorridge), dishes);
  });
  InAnotherRun([&] {
    Playtest game(options);
    game.Start();
    game.Wait(1);
    EXPECT_EQ(Orders().CookedCount(), 1) << "kept over a restart";
    EXPECT_TRUE(Orders().ContainsActor(kBear));
  });
}

// Whatever stands on the cells behind a customer, under its wish: a tap anywhere on the wish, its tail as well as its
// round, opens the order and chooses nothing beneath it.
// The dish in the pot shows while it cooks: a puff of stars over it as it goes on the fire dies away in a second or so,
// where a sparkle as big as the dish stood over it for the whole cooking time.
TEST(OrdersPlay, TheDishShowsWhileItCooksOnceThePuffOverItHasDiedAway) {
  Playtest game;
  game.Start();
  game.Wait(1);
  BearOrders(game);
  CookBuyingTheIngredients(game);
  ASSERT_EQ(Porridge()->State, OrderState::COOKING);
  const std::string puff = std::string(kOrderView) + "/vfx_UIOrderSystemView01";
  const auto stars = [&] {
    const Ref<platform::Node> node = game.Find(puff);
    return node ? node->GetComponent<platform::ParticleSystem>() : Ref<platform::ParticleSystem>();
  };
  game.WaitUntil("the puff as the dish goes on the fire", [&] { return Shows(game, puff); }, 5);
  ASSERT_TRUE(stars()) << "a burst, not a picture that stays";
  EXPECT_TRUE(stars()->IsAlive());
  game.Wait(2);
  EXPECT_FALSE(stars()->IsAlive()) << "it has died away";
  if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots) {
    game.Shot(std::filesystem::path(shots) / "dish_cooking.png");
  }
  EXPECT_TRUE(Shows(game, std::string(kOrderView) + "/Selected")) << "the dish";
  EXPECT_EQ(Porridge()->State, OrderState::COOKING) << "still cooking";
}

TEST(OrdersPlay, ATapAnywhereOnTheWishOpensItsOrderAndChoosesNothingBeneath) {
  struct Chosen : Object {
    std::vector<int> sprites;
    Subscriptions subscriptions;
    Chosen() {
      subscriptions.Add(MSG_GAME_CHOOSESPRITE_POSSESS,
                        {this, [this](Ptr<BaseSprite> sprite) { sprites.push_back(sprite->SpriteID()); }});
    }
  };
  Playtest game({.dataFolder = platform::Files::MakeTemporaryFolder()});
  game.Start();
  game.Wait(1);
  const Cell cell = FreeRowStart(1);
  game.Put(kBear, cell);
  game.WaitUntil("the bear's mark", [&] { return MarkOver(cell).has_value(); }, 10);
  platform::Camera& camera = *platform::Camera::Main();
  const auto seen = [&](Vec3 world) { return Vec2(camera.WorldToScreenPoint(world)); };
  {
    const Vec3 a = camera.ScreenToWorldPoint(Vec3(seen(ArticleAt(cell)->SpriteSceneObject()->Position()), 0));
    const Vec3 b = camera.ScreenToWorldPoint(Vec3(platform::Screen::Size() / 2.f, 0));
    camera.GetNode().SetPosition(camera.GetNode().Position() + Vec3(a.x - b.x, a.y - b.y, 0));
  }
  game.Wait(1);
  const Ptr<HUDBase> mark =
      HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(ArticleAt(cell)->SpriteID(), HUDType::IconMark_Heroic);
  ASSERT_TRUE(mark);
  const Ref<platform::Node> bubble = mark->HudObject()->Find("Content/sprite_Bg");
  ASSERT_TRUE(bubble);
  // Seedlings on the free cells round the wish, so that something stands under each part of it.
  const auto bubbleOnScreen = [&] {
    const Rect world = bubble->GetComponent<platform::Renderer>()->Bounds();
    return Rect::FromCorners(seen({world.Min(), 0}), seen({world.Max(), 0}));
  };
  const Rect first = bubbleOnScreen();
  for (const Vec2 share :
       {Vec2(0.5f, 0.04f), Vec2(0.5f, 0.2f), Vec2(0.5f, 0.5f), Vec2(0.5f, 0.8f), Vec2(0.2f, 0.5f), Vec2(0.8f, 0.5f)}) {
    const Cell under = MapTransfer::ConvertScreenToCell(first.Min() + first.Size() * share);
    if (under != cell && !ArticleAt(under) &&
        GameServer::GetInstance().treasureProxy->CanPlaceArticle(RectInt::At(under, {1, 1}))) {
      game.Put(20101, under);
    }
  }
  game.Wait(1);
  game.TapAt(Vec2(30, platform::Screen::Size().y / 2));
  game.Wait(1);
  Chosen chosen;
  // The round of the bubble and its tail, over its whole bob.
  for (const Vec2 share : {Vec2(0.5f, 0.6f), Vec2(0.5f, 0.25f), Vec2(0.5f, 0.9f), Vec2(0.15f, 0.6f), Vec2(0.85f, 0.6f),
                           Vec2(0.5f, 0.15f), Vec2(0.5f, 0.06f)}) {
    for (const float wait : {0.f, 0.35f}) {
      SCOPED_TRACE(testing::Message() << share.x << "," << share.y << " after " << wait << " s");
      game.Wait(wait);
      const Rect drawn = bubbleOnScreen();
      chosen.sprites.clear();
      game.TapAt(drawn.Min() + drawn.Size() * share);
      game.Wait(0.5f);
      EXPECT_TRUE(IsOpen(UIDefine::UIOrderSystemView)) << "the order opens";
      for (const int sprite : chosen.sprites) {
        EXPECT_EQ(sprite, ArticleAt(cell)->SpriteID()) << "nothing but the customer is chosen";
      }
      if (IsOpen(UIDefine::UIOrderSystemView)) {
        game.Tap("UIOrderSystemView/Panel/Content/Close");
        game.Wait(1);
      }
    }
  }
}

// Hurrying a dish costs diamonds while more than thirty seconds of it are left, and the question says that the last
// thirty are free; in them a tap on the button finishes the dish at once, with no question and no price.
TEST(OrdersPlay, HurryingADishSaysThatItsLastThirtySecondsAreFree) {
  Playtest game;
  game.Start();
  game.Wait(1);
  BearOrders(game);
  CookBuyingTheIngredients(game);
  ASSERT_NE(Porridge(), nullptr);
  ASSERT_EQ(Porridge()->State, OrderState::COOKING);
  Porridge()->LeftTime = 90;  // as a longer dish has
  game.Wait(1.5f);
  const int diamonds = Diamonds();
  game.Tap(std::string(kOrderView) + "/CostBtn");
  WaitForView(game, UIDefine::UIPureTextPopUpView);
  EXPECT_EQ(game.Find("UIPureTextPopUpView/Panel/text_Desc")->GetComponent<platform::Text>()->GetText(),
            "Finish the dish at once? In its last 30 seconds it finishes for free.");
  game.Tap("UIPureTextPopUpView/Panel/img_Bg/btn_Close");
  game.Wait(1);
  EXPECT_FALSE(IsOpen(UIDefine::UIPureTextPopUpView));
  EXPECT_EQ(Porridge()->State, OrderState::COOKING) << "not hurried";

  Porridge()->LeftTime = 20;
  game.Wait(1.5f);
  game.Tap(std::string(kOrderView) + "/CostBtn");
  game.Wait(1);
  EXPECT_FALSE(IsOpen(UIDefine::UIPureTextPopUpView)) << "nothing to ask";
  EXPECT_EQ(Porridge()->State, OrderState::COOKED);
  EXPECT_EQ(Diamonds(), diamonds) << "free";
}

// A bouquet is ordered before the flower customer has come, and its flowers may be in the store already; but the
// Flowers sheet is locked until the customer comes. Neither the sheet nor the order button marks it as ready to cook
// until then; once the customer has come, both do.
TEST(OrdersPlay, ABouquetWaitingBehindTheLockedFlowersSheetMarksNothingUntilItOpens) {
  constexpr int kBouquet = 118101;
  constexpr int kFlower = 117101;
  Playtest game;
  game.Start();
  game.Wait(1);
  OrderSystem& orders = Orders();
  ASSERT_FALSE(orders.IsFlowerOpen());
  if (!orders.GetOrder(kBouquet)) orders.Data().CreateOrder(kBouquet, -1, -1, orders.TimeStamp(), OrderType::FLOWER);
  Notify(MSG_ORDER_OPER_FOOD, kFlower, 2, FoodOper::GAIN);
  ASSERT_EQ(orders.LackOrder(kBouquet), 0) << "its flowers are in";
  BearOrders(game);
  game.Wait(1.5f);
  const std::string flowers = std::string(kSheets) + "/FlowerOrderBtn";
  EXPECT_EQ(orders.UIFlowerOrderState(), OrderState::COMPLETE);
  EXPECT_FALSE(Shows(game, flowers + "/Waiting")) << "a locked sheet with a dot that leads nowhere";

  orders.Data().IsFlowerOpen = true;
  game.Wait(1.5f);
  EXPECT_EQ(orders.UIFlowerOrderState(), OrderState::WAITING);
  EXPECT_TRUE(Shows(game, flowers + "/Waiting")) << "open, the bouquet can be made";
  game.Tap(flowers);
  game.Wait(0.5f);
  EXPECT_TRUE(Shows(game, std::string(kOrderView) + "/CookBtn")) << "the bouquet behind the dot";
}

// A player who hands the dish to the customer by dragging it there is paid as a tap on the dish pays, once; and a
// customer is never pushed aside by what is dropped on it, so it stays where the player can reach it and its mark.
TEST(OrdersPlay, ADishDraggedOntoItsCustomerPaysAndNothingDroppedThereMovesTheCustomer) {
  Playtest game({.dataFolder = platform::Files::MakeTemporaryFolder()});
  game.Start();
  game.Wait(1);
  const Cell bear = BearOrders(game);
  CookBuyingTheIngredients(game);
  game.Tap("UIOrderSystemView/Panel/Content/Close");
  game.Wait(32);
  ASSERT_EQ(Porridge()->State, OrderState::COOKED);
  const int dishes = CountOf(kPorridge);
  game.Tap(bear);
  game.Wait(2);
  std::optional<Cell> dishCell;
  for (int dx = -3; dx <= 3 && !dishCell; ++dx) {
    for (int dy = -3; dy <= 3 && !dishCell; ++dy) {
      if (TableIdAt(bear + Cell(dx, dy)) == kPorridge) dishCell = bear + Cell(dx, dy);
    }
  }
  ASSERT_TRUE(dishCell) << "the dish lies beside the bear";

  // Something else dropped on the bear goes back where it came from.
  constexpr int kPurse = 20704;
  const Cell other = FreeRowStart(1);
  game.Put(kPurse, other);
  game.Wait(1);
  game.Drag(other, bear);
  game.Wait(2);
  EXPECT_EQ(TableIdAt(bear), kBear) << "the bear stays on its cell";
  EXPECT_EQ(TableIdAt(other), kPurse) << "what was dropped on it goes back";

  // The dish let go on the bear pays.
  int gold = Coins(kIslandGold);
  game.Drag(*dishCell, bear);
  game.Wait(3);
  EXPECT_EQ(Coins(kIslandGold), gold + 60) << "the bear's pay, as a tap on the dish gives it";
  EXPECT_EQ(CountOf(kPorridge), dishes) << "the dish is used up";
  EXPECT_EQ(TableIdAt(bear), kBear) << "the bear stays on its cell";

  // The bear orders again, and its mark floats over the cell above it. A player hands a dish to the bear, as one
  // served before a restart, by letting it go on that mark, the bear's speech bubble: the dish must not be laid on the
  // cell under the mark, out of reach.
  game.WaitUntil("the bear's next order", [] { return !Orders().GetAllOrder(OrderType::FOOD).Empty(); }, 45);
  game.WaitUntil("its mark, once the bear has asked for it", [&] { return MarkOver(bear).has_value(); }, 15);
  const std::optional<Vec2> mark = MarkOver(bear);
  ASSERT_NE(MapTransfer::ConvertScreenToCell(*mark), bear) << "the mark stands over another cell than the bear's";
  game.Put(kPorridge, *dishCell);
  game.Wait(1);
  gold = Coins(kIslandGold);
  game.DragToPoint(*dishCell, *MarkOver(bear));
  game.Wait(3);
  EXPECT_EQ(Coins(kIslandGold), gold + 60) << "the bear's pay, as a tap on the dish gives it";
  EXPECT_EQ(CountOf(kPorridge), dishes) << "the dish is used up";
  EXPECT_EQ(TableIdAt(bear), kBear) << "the bear stays on its cell";
}

// The words that the customer on the cell is seen to say: they stand over it, popped out; empty while it says nothing.
std::string WordsOver(Cell customer) {
  const Ptr<NormalArticle> article = ArticleAt(customer);
  const Ptr<HUDBase> words =
      article ? HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(article->SpriteID(), HUDType::PureText)
              : nullptr;
  if (!words || !words->IsShowing() || !words->Model() || !words->HudObject()->ActiveInHierarchy()) return {};
  const Ref<platform::Node> bubble = words->HudObject()->Find("Bubble");
  return bubble && bubble->LocalScale().x > 0.5f ? words->Model()->descKey : std::string();
}

// Where the dish of the porridge lies beside the bear, if it does.
std::optional<Cell> DishBeside(Cell bear) {
  for (int dx = -3; dx <= 3; ++dx) {
    for (int dy = -3; dy <= 3; ++dy) {
      if (TableIdAt(bear + Cell(dx, dy)) == kPorridge) return bear + Cell(dx, dy);
    }
  }
  return std::nullopt;
}

// Serving is a moment the player sees: the bear thanks the player and says to tap the dish. The order screen held the
// bear's next order back while it was open, so the next order, here the same porridge again, comes at once, under the
// thanks; but while the dish lies on the map the bear wishes for nothing, so that the served wish is seen to go and no
// wish stands over the dish to take the tap meant for it, even with the dish on the cell under the bear's wish. Once
// the dish is taken, the bear asks for its next order in words, and only then does its mark come back, so that the
// order reads as a new one and not as the served one still waiting.
TEST(OrdersPlay, AServedCustomerWishesForNothingWhileItsDishLiesAndThenAsksForItsNextOrderInWords) {
  Playtest game({.dataFolder = platform::Files::MakeTemporaryFolder()});
  game.Start();
  game.Wait(1);
  const Cell bear = FreeRowStart(1);
  game.Put(kBear, bear);
  game.WaitUntil("the bear's mark", [&] { return MarkOver(bear).has_value(); }, 10);
  const Cell underTheWish = MapTransfer::ConvertScreenToCell(*MarkOver(bear));
  ASSERT_NE(underTheWish, bear);
  game.Tap(bear);
  WaitForView(game, UIDefine::UIOrderSystemView);
  CookBuyingTheIngredients(game);
  game.Wait(32);  // with the order screen open, as a player may wait for the dish
  ASSERT_EQ(Porridge()->State, OrderState::COOKED);
  EXPECT_EQ(WordsOver(bear), "") << "nothing said while the dish cooks";

  game.Tap(std::string(kOrderView) + "/ReceBtn");
  game.Wait(0.8f);
  EXPECT_FALSE(IsOpen(UIDefine::UIOrderSystemView));
  EXPECT_EQ(WordsOver(bear), "Thank you! Now tap the dish.");
  EXPECT_FALSE(MarkOver(bear)) << "the served order's mark is gone";
  game.WaitUntil("the bear's next order", [] { return Porridge() != nullptr; }, 3);
  EXPECT_EQ(WordsOver(bear), "Thank you! Now tap the dish.") << "the next order came under the thanks";
  EXPECT_FALSE(MarkOver(bear)) << "and its mark waits for them";

  std::optional<Cell> dish = DishBeside(bear);
  ASSERT_TRUE(dish) << "the dish lies beside the bear";
  if (*dish != underTheWish) {
    ASSERT_EQ(TableIdAt(underTheWish), 0) << "the cell under the bear's wish is free";
    game.Drag(*dish, underTheWish);
    game.Wait(0.5f);
    ASSERT_EQ(TableIdAt(underTheWish), kPorridge);
    dish = underTheWish;
  }
  game.Wait(15);  // longer than the thanks and the words after them take
  EXPECT_FALSE(MarkOver(bear)) << "no wish while the served dish lies there";
  EXPECT_EQ(WordsOver(bear), "") << "nor a word of the next order";

  const int gold = Coins(kIslandGold);
  game.Tap(*dish);
  game.Wait(2);
  EXPECT_FALSE(IsOpen(UIDefine::UIOrderSystemView)) << "the tap is the dish's";
  EXPECT_EQ(Coins(kIslandGold), gold + 60) << "and it pays the bear's coins";
  EXPECT_EQ(TableIdAt(*dish), 0) << "the dish is used up";

  const std::string asked = "Another Berry Porridge, please!";
  game.WaitUntil("the bear asks for its next order", [&] { return WordsOver(bear) == asked; }, 10);
  EXPECT_FALSE(MarkOver(bear)) << "the words first, over the bear";
  game.WaitUntil("the words are over", [&] { return WordsOver(bear).empty(); }, 15);
  game.WaitUntil("the new order's mark", [&] { return MarkOver(bear).has_value(); }, 2);
  EXPECT_EQ(Porridge()->State, OrderState::WAITING);
}

// What the bubble over a customer showed of one line, frame by frame, from when it popped out until it went or
// another line took its place.
struct LineSeen {
  std::string last;            // what the bubble showed last of the line, as typed so far
  float wholeFor = 0;          // seconds of the game's time it stood typed out whole
  bool markCameUnder = false;  // the customer's mark showed while the line stood
};

LineSeen WatchTheLine(Playtest& game, Cell customer, const std::string& line) {
  game.WaitUntil("the customer says \"" + line + "\"", [&] { return WordsOver(customer) == line; }, 15);
  LineSeen seen;
  std::optional<float> wholeSince;
  for (int frame = 0; frame < 60 * 20 && WordsOver(customer) == line; ++frame) {
    const Ptr<HUDBase> words =
        HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(ArticleAt(customer)->SpriteID(), HUDType::PureText);
    const Ref<platform::WorldText> text = words->TryGet<platform::WorldText>("Bubble/Text");
    const std::string& all = text->GetText();
    seen.last = text->maxVisibleCharacters < 0
                    ? all
                    : all.substr(0, std::min<size_t>(all.size(), static_cast<size_t>(text->maxVisibleCharacters)));
    const float now = platform::Clock::Time();
    if (seen.last == line && !wholeSince) wholeSince = now;
    if (seen.last == line) seen.wholeFor = now - *wholeSince;
    seen.markCameUnder = seen.markCameUnder || MarkOver(customer).has_value();
    game.Frames(1);
  }
  return seen;
}

// A customer's words are there to be read: the thanks, and the words that ask for the next order, are each typed out
// whole and then stand whole for the bubble's hold before the next thing comes, be it the next words or the mark. A
// customer with more to say waits for its bubble to end by itself rather than putting it away early.
TEST(OrdersPlay, AServedCustomersWordsAreTypedOutAndHeldWholeBeforeTheNextCome) {
  Playtest game({.dataFolder = platform::Files::MakeTemporaryFolder()});
  game.Start();
  platform::Screen::SetWindowSize(1024, 640);
  game.Wait(1);
  const Cell bear = FreeRowStart(1);
  game.Put(kBear, bear);
  game.WaitUntil("the bear's mark", [&] { return MarkOver(bear).has_value(); }, 10);
  game.Tap(bear);
  WaitForView(game, UIDefine::UIOrderSystemView);
  CookBuyingTheIngredients(game);
  game.Wait(32);
  ASSERT_EQ(Porridge()->State, OrderState::COOKED);
  game.Tap(std::string(kOrderView) + "/ReceBtn");

  const std::string thanks = "Thank you! Now tap the dish.";
  const LineSeen thanked = WatchTheLine(game, bear, thanks);
  EXPECT_EQ(thanked.last, thanks) << "the thanks were put away while typing";
  EXPECT_GE(thanked.wholeFor, HUDText::HoverTime - 0.05f) << "the thanks stood whole for less than the hold";
  EXPECT_FALSE(thanked.markCameUnder);

  const std::optional<Cell> dish = DishBeside(bear);
  ASSERT_TRUE(dish) << "the dish lies beside the bear";
  game.Tap(*dish);
  const std::string asked = "Another Berry Porridge, please!";
  const LineSeen asking = WatchTheLine(game, bear, asked);
  EXPECT_EQ(asking.last, asked) << "the words were put away while typing";
  EXPECT_GE(asking.wholeFor, HUDText::HoverTime - 0.05f) << "the words stood whole for less than the hold";
  EXPECT_FALSE(asking.markCameUnder) << "the mark came back under the words";
  game.WaitUntil("the new order's mark", [&] { return MarkOver(bear).has_value(); }, 3);
}

// What keeps a finger from the middle of the dish on the cell: the screen's edge, or a button over it; empty when a
// tap there reaches it.
std::string DishOutOfReach(Cell cell) {
  const Ptr<NormalArticle> dish = ArticleAt(cell);
  if (!dish) return "no dish";
  const Vec2 middle(platform::Camera::Main()->WorldToScreenPoint(dish->SpriteSceneObject()->Position()));
  const Vec2 screen = platform::Screen::Size();
  const std::string at = Format(" at {0},{1}", static_cast<int>(middle.x), static_cast<int>(middle.y));
  if (middle.x < 0 || middle.y < 0 || middle.x > screen.x || middle.y > screen.y) return "off the screen" + at;
  for (const platform::Hit& hit : platform::HitTestAll(middle)) {
    if (hit.isWidget && hit.camera != platform::Camera::Main()) return "under " + hit.node->Path() + at;
  }
  return "";
}

// The bear, served with the view left where it stood under the resource bar at the top of a small laptop's screen,
// says to tap the dish: the view is taken behind the order screen, so that as the screen is put away the dish stands
// out from under the bar, where a tap on it reaches it, and the view then stays still under the finger that reaches
// for it.
TEST(OrdersPlay, TheDishThatTheWordsAskToTapIsBroughtOutFromUnderTheButtons) {
  Playtest game({.dataFolder = platform::Files::MakeTemporaryFolder()});
  game.Start();
  platform::Screen::SetWindowSize(1024, 640);
  game.Wait(1);
  const Cell bear = FreeRowStart(1);
  game.Put(kBear, bear);
  game.WaitUntil("the bear's mark", [&] { return MarkOver(bear).has_value(); }, 10);
  game.Tap(bear);
  WaitForView(game, UIDefine::UIOrderSystemView);
  CookBuyingTheIngredients(game);
  game.Close(UIDefine::UIOrderSystemView);
  game.Wait(32);
  ASSERT_EQ(Porridge()->State, OrderState::COOKED);

  // The player has moved the view on, the bear now just over the top of the screen and the ground round it under the
  // resource bar, and serves from the Orders button.
  platform::Camera& camera = *platform::Camera::Main();
  platform::Node& node = camera.GetNode();
  const Vec3 from = camera.WorldToScreenPoint(MapTransfer::ConvertCellToWorld(bear));
  const Vec3 a = camera.ScreenToWorldPoint(from);
  const Vec3 b = camera.ScreenToWorldPoint(Vec3(platform::Screen::Width() * 0.55f, platform::Screen::Height() + 40, 0));
  node.SetPosition(node.Position() + Vec3(a.x - b.x, a.y - b.y, 0));
  game.Wait(1);
  game.Tap(kOrderButton);
  WaitForView(game, UIDefine::UIOrderSystemView);

  game.Tap(std::string(kOrderView) + "/ReceBtn");
  game.Wait(0.8f);
  ASSERT_FALSE(IsOpen(UIDefine::UIOrderSystemView));
  ASSERT_EQ(WordsOver(bear), "Thank you! Now tap the dish.");
  const std::optional<Cell> dish = DishBeside(bear);
  ASSERT_TRUE(dish) << "the dish lies beside the bear";
  EXPECT_EQ(DishOutOfReach(*dish), "") << "as the order screen is put away";
  const Vec3 seen = node.Position();
  game.Wait(4);
  EXPECT_EQ(DishOutOfReach(*dish), "");
  EXPECT_LT(glm::length(Vec2(node.Position() - seen)), 1e-3f) << "the view slid after the order screen went";
  if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots) {
    game.Shot(std::filesystem::path(shots) / "dish_in_reach.png");
  }
}

// The dish still lying by its customer when the game is killed lies there after the restart, and the customer still
// holds back its next wish until the dish is taken: a tap on the dish pays, rather than opening the next order over it.
TEST(OrdersPlay, AServedDishLyingOverARestartStillHoldsItsCustomersNextWishBack) {
  const PlaytestOptions options{.dataFolder = platform::Files::MakeTemporaryFolder()};
  const std::filesystem::path kept = options.dataFolder / "bear.txt";
  KilledIn([&] {
    Playtest game(options);
    game.Start();
    game.Wait(1);
    const Cell bear = FreeRowStart(1);
    game.Put(kBear, bear);
    game.WaitUntil("the bear's mark", [&] { return MarkOver(bear).has_value(); }, 10);
    const Cell underTheWish = MapTransfer::ConvertScreenToCell(*MarkOver(bear));
    ASSERT_NE(underTheWish, bear);
    std::ofstream(kept) << bear.x << ' ' << bear.y;
    game.Tap(bear);
    WaitForView(game, UIDefine::UIOrderSystemView);
    CookBuyingTheIngredients(game);
    game.Wait(32);
    ASSERT_EQ(Porridge()->State, OrderState::COOKED);
    game.Tap(std::string(kOrderView) + "/ReceBtn");
    game.WaitUntil("the dish lands", [&] { return DishBeside(bear).has_value(); }, 5);
    game.WaitUntil("the bear's next order", [] { return Porridge() != nullptr; }, 5);
    // The dish lies where the bear's wish stands once it shows, as a tap on it is then a tap on the wish.
    if (*DishBeside(bear) != underTheWish) {
      ASSERT_EQ(TableIdAt(underTheWish), 0) << "the cell under the bear's wish is free";
      game.Drag(*DishBeside(bear), underTheWish);
      game.Wait(0.5f);
      ASSERT_EQ(TableIdAt(underTheWish), kPorridge);
    }
    game.Wait(1);
    Notify(MSG_STORAGE_WRITE_INLEVEL, GameConstants::STORAGE_WRITE_INLEVEL_TYPE_LEVEL, true, false);
    Notify(MSG_STORAGE_WRITE_INLEVEL, GameConstants::STORAGE_WRITE_INLEVEL_TYPE_PLAYER, true, false);
    game.Wait(1);
    std::fflush(nullptr);
    kill(getpid(), SIGKILL);
  });
  Cell bear;
  std::ifstream(kept) >> bear.x >> bear.y;
  InAnotherRun([&] {
    Playtest game(options);
    game.Start();
    game.Wait(1);
    ASSERT_EQ(TableIdAt(bear), kBear) << "the bear stands where it stood";
    const std::optional<Cell> dish = DishBeside(bear);
    ASSERT_TRUE(dish) << "the served dish still lies beside the bear";
    ASSERT_NE(Porridge(), nullptr) << "and the bear's next order is kept";
    for (int tenth = 0; tenth < 100; ++tenth) {
      game.Wait(0.1f);
      ASSERT_NE(WordsOver(bear), "Another Berry Porridge, please!") << "the bear asked over its dish";
    }
    EXPECT_FALSE(MarkOver(bear)) << "no wish while the served dish lies there";

    const int gold = Coins(kIslandGold);
    game.Tap(*dish);
    game.Wait(2);
    EXPECT_FALSE(IsOpen(UIDefine::UIOrderSystemView)) << "the tap is the dish's";
    EXPECT_EQ(Coins(kIslandGold), gold + 60) << "and it pays the bear's coins";
    EXPECT_EQ(TableIdAt(*dish), 0) << "the dish is used up";
    game.WaitUntil(
        "the bear asks for its next order", [&] { return WordsOver(bear) == "Another Berry Porridge, please!"; }, 10);
    game.WaitUntil("the words are over", [&] { return WordsOver(bear).empty(); }, 15);
    game.WaitUntil("the new order's mark", [&] { return MarkOver(bear).has_value(); }, 2);
  });
}

// A dish served while its customer stands under the buttons, where none of the ground round it shows clear, lands on
// the free ground nearest the customer, where the player is told to find it, not on the nearest free ground that the
// player sees whole, a few cells off.
TEST(OrdersPlay, ADishServedToACustomerUnderTheButtonsLandsBesideIt) {
  platform::Screen::SetWindowSize(1024, 640);
  Playtest game({.dataFolder = platform::Files::MakeTemporaryFolder()});
  game.Start();
  game.Wait(1);
  const Cell bear = BearOrders(game);
  CookBuyingTheIngredients(game);
  game.Wait(32);
  ASSERT_EQ(Porridge()->State, OrderState::COOKED);
  // The view moves on while the order screen is open, until the bear stands under the player's card at the top left,
  // with free ground in sight a few cells off.
  platform::Camera& camera = *platform::Camera::Main();
  const Vec2 screen = platform::Screen::Size();
  const Vec3 from = camera.ScreenToWorldPoint(Vec3(Seen(bear), 0));
  const Vec3 to = camera.ScreenToWorldPoint(Vec3(screen.x * 0.1f, screen.y * 0.06f, 0));
  camera.GetNode().SetPosition(camera.GetNode().Position() + Vec3(from.x - to.x, from.y - to.y, 0));
  game.Wait(0.5f);
  if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots) {
    game.Shot(std::filesystem::path(shots) / "dish_under_the_buttons_before.png");
  }
  const int dishes = CountOf(kPorridge);
  game.Tap(std::string(kOrderView) + "/ReceBtn");
  game.Wait(1.5f);
  ASSERT_EQ(CountOf(kPorridge), dishes + 1) << "served";
  const std::optional<Cell> dish = DishBeside(bear);
  if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots) {
    game.Shot(std::filesystem::path(shots) / "dish_under_the_buttons_after.png");
  }
  ASSERT_TRUE(dish) << "the dish lies beside the bear";
  EXPECT_LE(std::max(std::abs(dish->x - bear.x), std::abs(dish->y - bear.y)), 1) << "on the ground next to it";
}

// Where a sprite is drawn on the screen.
std::optional<Rect> DrawnOnScreen(const BaseSprite& sprite) {
  const Ref<platform::Node> drawn = sprite.Graphic() ? sprite.Graphic()->GetSceneObject() : nullptr;
  if (!drawn) return std::nullopt;
  std::optional<Rect> bounds;
  for (const Ref<platform::Renderer>& renderer : drawn->GetComponentsInChildren<platform::Renderer>()) {
    bounds = bounds ? platform::Union(*bounds, renderer->Bounds()) : renderer->Bounds();
  }
  if (!bounds) return std::nullopt;
  const platform::Camera& camera = *platform::Camera::Main();
  const Vec2 low = camera.WorldToScreenPoint(Vec3(bounds->Min(), 0));
  const Vec2 high = camera.WorldToScreenPoint(Vec3(bounds->Max(), 0));
  return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
}

// What a sprite draws, on the screen: a creature where its figure stands, not the room its skeleton keeps to move in.
std::optional<Rect> PictureOnScreen(const BaseSprite& sprite) {
  const Ref<platform::Node> drawn = sprite.Graphic() ? sprite.Graphic()->GetSceneObject() : nullptr;
  if (!drawn || !drawn->ActiveInHierarchy()) return std::nullopt;
  std::optional<Rect> bounds;
  for (const Ref<platform::Renderer>& renderer : drawn->GetComponentsInChildren<platform::Renderer>()) {
    if (!renderer->IsActiveAndEnabled()) continue;
    const auto* skeleton = dynamic_cast<const platform::SkeletonRenderer*>(renderer.Get());
    const Rect at = skeleton ? skeleton->DrawnBounds() : renderer->Bounds();
    bounds = bounds ? platform::Union(*bounds, at) : at;
  }
  if (!bounds) return std::nullopt;
  const platform::Camera& camera = *platform::Camera::Main();
  const Vec2 low = camera.WorldToScreenPoint(Vec3(bounds->Min(), 0));
  const Vec2 high = camera.WorldToScreenPoint(Vec3(bounds->Max(), 0));
  return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
}

// The figure of the customer on the cell, drawn as the player sees it now; none for a customer drawn otherwise.
Ref<platform::SkeletonRenderer> FigureOf(Cell customer) {
  const Ptr<NormalArticle> article = ArticleAt(customer);
  const Ref<platform::Node> drawn = article && article->Graphic() ? article->Graphic()->GetSceneObject() : nullptr;
  return drawn ? drawn->GetComponentInChildren<platform::SkeletonRenderer>() : nullptr;
}

// A point of the screen on the ground of the cell that the figure of the customer beside it leaves showing.
std::optional<Vec2> GroundBeside(Cell cell, Cell customer) {
  const Ref<platform::SkeletonRenderer> figure = FigureOf(customer);
  const Vec3 middle = MapTransfer::ConvertCellToWorld(cell);
  for (const Cell toward :
       {Cell(1, 0), Cell(-1, 0), Cell(0, 1), Cell(0, -1), Cell(1, 1), Cell(-1, -1), Cell(1, -1), Cell(-1, 1)}) {
    for (const float way : {0.3f, 0.2f, 0.4f}) {
      const Vec3 world = middle + (MapTransfer::ConvertCellToWorld(cell + toward) - middle) * way;
      if (MapTransfer::ConvertWorldToCell(world) != cell || (figure && figure->ShowsAt(Vec2(world)))) continue;
      return Vec2(platform::Camera::Main()->WorldToScreenPoint(world));
    }
  }
  return std::nullopt;
}

// The served bear says to tap the dish, which lies beside it: wherever the dish lies, even on the cell under the
// words, the words stand clear of it and whole on the screen, so that neither hides the other.
TEST(OrdersPlay, TheThanksStandClearOfTheServedDish) {
  Playtest game({.dataFolder = platform::Files::MakeTemporaryFolder()});
  game.Start();
  game.Wait(1);
  const Cell bear = BearOrders(game);
  CookBuyingTheIngredients(game);
  game.Tap("UIOrderSystemView/Panel/Content/Close");
  game.Wait(32);
  ASSERT_EQ(Porridge()->State, OrderState::COOKED);
  game.Tap(bear);
  game.Wait(0.8f);
  std::optional<Cell> dishCell;
  for (int dx = -3; dx <= 3 && !dishCell; ++dx) {
    for (int dy = -3; dy <= 3 && !dishCell; ++dy) {
      if (TableIdAt(bear + Cell(dx, dy)) == kPorridge) dishCell = bear + Cell(dx, dy);
    }
  }
  ASSERT_TRUE(dishCell) << "the dish lies beside the bear";
  const Ptr<HUDBase> words =
      HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(ArticleAt(bear)->SpriteID(), HUDType::PureText);
  ASSERT_TRUE(words);
  ASSERT_EQ(WordsOver(bear), "Thank you! Now tap the dish.");
  const auto clear = [&](const char* where) {
    const std::optional<Rect> said = OnScreen(*words);
    const std::optional<Rect> dish = DrawnOnScreen(*ArticleAt(*dishCell));
    ASSERT_TRUE(said && dish);
    EXPECT_FALSE(said->Overlaps(*dish)) << "the words and the dish " << where << " hide each other";
    const Vec2 screen = platform::Screen::Size();
    EXPECT_TRUE(said->x >= 0 && said->y >= 0 && said->Max().x <= screen.x && said->Max().y <= screen.y);
  };
  clear("where it landed");
  // The dish is moved onto the cell under the middle of the words, let go where its ground shows beside the bear's
  // head: on the head it would be handed to the bear.
  const Cell under = MapTransfer::ConvertScreenToCell(OnScreen(*words)->Center());
  ASSERT_NE(under, bear);
  ASSERT_EQ(TableIdAt(under), 0) << "the cell under the words is free";
  const std::optional<Vec2> ground = GroundBeside(under, bear);
  ASSERT_TRUE(ground) << "some of the cell's ground shows beside the bear";
  game.DragToPoint(*dishCell, *ground);
  game.Wait(0.3f);
  ASSERT_EQ(TableIdAt(under), kPorridge);
  dishCell = under;
  ASSERT_EQ(WordsOver(bear), "Thank you! Now tap the dish.");
  if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots) {
    game.Shot(std::filesystem::path(shots) / "thanks_beside_the_dish.png");
  }
  clear("under them");
}

// Where the figure of the customer on the cell shows on the screen above the cell behind it: its head, as the player
// sees it, over ground that is not the customer's own. None when the figure shows nowhere there.
std::optional<Vec2> HeadOf(Cell customer) {
  const Ptr<NormalArticle> article = ArticleAt(customer);
  const std::optional<Rect> figure = article ? PictureOnScreen(*article) : std::nullopt;
  if (!figure) return std::nullopt;
  const Ref<platform::SkeletonRenderer> skeleton = FigureOf(customer);
  for (float up = 0.9f; up > 0.5f; up -= 0.05f) {
    const Vec2 point(figure->Center().x, figure->y + figure->height * up);
    const Vec3 world = MapTransfer::ConvertScreenToWorld(point);
    if (MapTransfer::ConvertScreenToCell(point) == customer) continue;
    if (skeleton && !skeleton->ShowsAt(Vec2(world))) continue;
    return point;
  }
  return std::nullopt;
}

// Killed a tenth of a second after Claim, the game comes back with the order served and its dish beside the bear, as
// it stands had the game gone on; the dish let go on the bear, its head too, where the figure stands over the cell
// behind it, pays on the first drop.
TEST(OrdersPlay, ADishClaimedJustBeforeAKillPaysOnItsFirstDropOnTheCustomer) {
  const PlaytestOptions options{.dataFolder = platform::Files::MakeTemporaryFolder()};
  const std::filesystem::path kept = options.dataFolder / "bear.txt";
  KilledIn([&] {
    Playtest game(options);
    game.Start();
    game.Wait(1);
    const Cell bear = BearOrders(game);
    std::ofstream(kept) << bear.x << ' ' << bear.y;
    CookBuyingTheIngredients(game);
    game.Wait(32);
    ASSERT_EQ(Porridge()->State, OrderState::COOKED);
    game.Tap(std::string(kOrderView) + "/ReceBtn");
    game.Wait(0.1f);
    std::fflush(nullptr);
    kill(getpid(), SIGKILL);
  });
  Cell bear;
  std::ifstream(kept) >> bear.x >> bear.y;
  InAnotherRun([&] {
    Playtest game(options);
    game.Start();
    game.Wait(1);
    ASSERT_EQ(TableIdAt(bear), kBear);
    EXPECT_EQ(Porridge(), nullptr) << "the claimed order is served";
    const std::optional<Cell> dish = DishBeside(bear);
    ASSERT_TRUE(dish) << "and its dish lies beside the bear";
    // Nothing else says what the dish lying there is for: the bear says it again, once.
    const std::string thanks = "Thank you! Now tap the dish.";
    game.WaitUntil("the bear's thanks again", [&] { return WordsOver(bear) == thanks; }, 4);
    game.WaitUntil("the thanks gone", [&] { return WordsOver(bear).empty(); }, 10);
    game.Wait(4);
    EXPECT_NE(WordsOver(bear), thanks) << "said once";
    const std::optional<Vec2> head = HeadOf(bear);
    ASSERT_TRUE(head) << "the bear's head stands over the cell behind it";
    const Cell behind = MapTransfer::ConvertScreenToCell(*head);
    ASSERT_EQ(TableIdAt(behind), 0) << "over free ground";
    const int gold = Coins(kIslandGold);
    game.DragToPoint(*dish, *head);
    game.Wait(3);
    EXPECT_EQ(Coins(kIslandGold), gold + 60) << "the first drop on the bear pays";
    EXPECT_EQ(CountOf(kPorridge), 0) << "and uses the dish up";
    EXPECT_EQ(TableIdAt(behind), 0) << "nothing is laid behind the bear";
    EXPECT_EQ(TableIdAt(bear), kBear);
  });
}

// How much of the middle of the dish's picture the things standing in front of it hide, the customer among them.
float HiddenInFront(const BaseSprite& dish) {
  const std::optional<Rect> picture = PictureOnScreen(dish);
  if (!picture) return 1;
  const Rect middle{picture->x + picture->width * 0.2f, picture->y + picture->height * 0.2f, picture->width * 0.6f,
                    picture->height * 0.6f};
  std::vector<Rect> inFront;
  for (const Ptr<BaseSprite>& other : GameServer::GetInstance().spriteProxy->GetAllSprites()) {
    if (!other || other.Get() == &dish || other->MonitorDead()) continue;
    if (other->IsType(GameConstants::GAMEOBJECT_SPRITE_BUBBLE | GameConstants::GAMEOBJECT_CLOUD)) continue;
    if (other->Position().y >= dish.Position().y - 0.01f) continue;  // behind it, or beside it
    if (const std::optional<Rect> theirs = PictureOnScreen(*other); theirs && theirs->Overlaps(middle))
      inFront.push_back(*theirs);
  }
  constexpr int kSamples = 10;
  int hidden = 0;
  for (int i = 0; i < kSamples; ++i) {
    for (int j = 0; j < kSamples; ++j) {
      const Vec2 point = middle.Min() + Vec2(middle.width, middle.height) * (Vec2(i, j) + 0.5f) / float(kSamples);
      hidden += std::ranges::any_of(inFront, [&](const Rect& rect) { return rect.Contains(point); }) ? 1 : 0;
    }
  }
  return static_cast<float>(hidden) / (kSamples * kSamples);
}

struct DishScene {
  const char* name;
  int width;
  int height;
  bool underTheTopBar;  // the view left with the bear just below the resource bar, and served from the Orders button
};

class ServedDishInSight : public testing::TestWithParam<DishScene> {};

// The bear is served on a crowded island, the ground two cells round it taken but for the cell right behind it, which
// its own figure hides: the dish lands where nothing drawn stands over it, and the view then shows it whole, clear of
// the resource bar and every button, where the player is told to tap it.
TEST_P(ServedDishInSight, TheDishLandsWhereNothingStandsOverItAndShowsWhole) {
  const DishScene& scene = GetParam();
  platform::Screen::SetWindowSize(scene.width, scene.height);
  Playtest game({.dataFolder = platform::Files::MakeTemporaryFolder()});
  game.Start();
  game.Wait(1);
  constexpr int kTwig = 20301;
  const Cell bear = FreeRowStart(1);
  game.Put(kBear, bear);
  game.WaitUntil("the bear's mark", [&] { return MarkOver(bear).has_value(); }, 10);
  const TreasureProxy& occupancy = *GameServer::GetInstance().treasureProxy;
  const auto worldY = [](Cell cell) { return MapTransfer::ConvertCellToWorld(cell).y; };
  Cell behind = bear;
  for (const Cell step :
       {Cell(1, 0), Cell(-1, 0), Cell(0, 1), Cell(0, -1), Cell(1, 1), Cell(-1, -1), Cell(1, -1), Cell(-1, 1)}) {
    if (worldY(bear + step) > worldY(behind)) behind = bear + step;
  }
  ASSERT_TRUE(occupancy.CanPlaceArticle(RectInt::At(behind, {1, 1}))) << "the cell behind the bear is free";
  for (int dx = -2; dx <= 2; ++dx) {
    for (int dy = -2; dy <= 2; ++dy) {
      const Cell cell = bear + Cell(dx, dy);
      if (cell != bear && cell != behind && occupancy.CanPlaceArticle(RectInt::At(cell, {1, 1}))) game.Put(kTwig, cell);
    }
  }
  game.Tap(bear);
  WaitForView(game, UIDefine::UIOrderSystemView);
  CookBuyingTheIngredients(game);
  game.Close(UIDefine::UIOrderSystemView);
  game.Wait(32);
  ASSERT_EQ(Porridge()->State, OrderState::COOKED);

  if (scene.underTheTopBar) {
    platform::Camera& camera = *platform::Camera::Main();
    const Vec3 from = camera.ScreenToWorldPoint(Vec3(Seen(bear), 0));
    const Vec3 to = camera.ScreenToWorldPoint(Vec3(scene.width * 0.45f, scene.height - 120.0f, 0));
    camera.GetNode().SetPosition(camera.GetNode().Position() + Vec3(from.x - to.x, from.y - to.y, 0));
    game.Wait(1);
    game.Tap(kOrderButton);
    WaitForView(game, UIDefine::UIOrderSystemView);
    game.Tap(std::string(kOrderView) + "/ReceBtn");
  } else {
    game.Tap(bear);
  }
  game.Wait(0.8f);
  ASSERT_FALSE(IsOpen(UIDefine::UIOrderSystemView));
  ASSERT_EQ(WordsOver(bear), "Thank you! Now tap the dish.");
  const std::optional<Cell> cell = DishBeside(bear);
  ASSERT_TRUE(cell) << "the dish lies near the bear";
  EXPECT_LE(std::max(std::abs(cell->x - bear.x), std::abs(cell->y - bear.y)), 3) << "near the bear";
  const Ptr<NormalArticle> dish = ArticleAt(*cell);
  game.Wait(4);
  if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots) {
    game.Shot(std::filesystem::path(shots) / Format("served_dish_{0}.png", scene.name));
  }
  EXPECT_LE(HiddenInFront(*dish), 0.2f) << "the dish at " << cell->x << "," << cell->y << " lies behind what stands "
                                        << "in front of it; the bear at " << bear.x << "," << bear.y;
  const std::optional<Rect> picture = PictureOnScreen(*dish);
  ASSERT_TRUE(picture);
  const Vec2 screen = platform::Screen::Size();
  EXPECT_TRUE(picture->x >= 0 && picture->y >= 0 && picture->Max().x <= screen.x && picture->Max().y <= screen.y)
      << "whole on the screen: " << picture->x << "," << picture->y << " " << picture->width << "x" << picture->height;
  EXPECT_EQ(ScreenPartsOver(*picture), std::vector<std::string>{}) << "clear of the buttons and the resource bar";
  EXPECT_EQ(DishOutOfReach(*cell), "");
}

INSTANTIATE_TEST_SUITE_P(OrdersPlay, ServedDishInSight,
                         testing::Values(DishScene{"FourThree", 1024, 768, false},
                                         DishScene{"SmallLaptop", 1024, 640, false},
                                         DishScene{"FourThreeUnderTheBar", 1024, 768, true},
                                         DishScene{"SmallLaptopUnderTheBar", 1024, 640, true}),
                         [](const testing::TestParamInfo<DishScene>& info) { return std::string(info.param.name); });

// A Task done card that comes up by itself, as a building the task asked for is finished, amid the player's tap on the
// dish: either the finger came down on the dish before the card, and the tap is the dish's, or the card came first and
// takes the tap as it opens; then the dish, still lying there, pays with the next tap once the card is put away.
TEST(OrdersPlay, ATapOnTheDishAsATaskDoneCardComesUpIsNotLost) {
  for (const bool cardFirst : {false, true}) {
    InAnotherRun([cardFirst] {
      SCOPED_TRACE(cardFirst ? "the card first" : "the finger first");
      Playtest game({.dataFolder = platform::Files::MakeTemporaryFolder()});
      game.Start();
      game.Wait(1);
      const Cell bear = BearOrders(game);
      CookBuyingTheIngredients(game);
      game.Close(UIDefine::UIOrderSystemView);
      game.Wait(32);
      game.Tap(bear);
      game.Wait(5);
      const std::optional<Cell> dish = DishBeside(bear);
      ASSERT_TRUE(dish) << "served";
      ASSERT_EQ(DishOutOfReach(*dish), "");
      const Vec2 point(platform::Camera::Main()->WorldToScreenPoint(ArticleAt(*dish)->SpriteSceneObject()->Position()));
      const auto bringUpTheCard = [] {
        const auto card = Make<UINewHomeCompleteTaskModel>();
        card->taskId = 1001;
        card->tableName = "table_task_newhome";
        card->toCache = true;
        UIManager::GetInstance().Open(UIDefine::UINewHomeCompleteTaskView, card);
      };
      const int gold = Coins(kIslandGold);
      if (cardFirst) {
        bringUpTheCard();
        game.WaitUntil("the card", [] { return IsOpen(UIDefine::UINewHomeCompleteTaskView); }, 2);
      }
      platform::Input::Press(point);
      game.Frames(2);
      if (!cardFirst) bringUpTheCard();
      game.Frames(3);
      platform::Input::Release();
      game.Wait(2);
      if (!cardFirst) {
        EXPECT_EQ(Coins(kIslandGold), gold + 60) << "the tap that came down on the dish is the dish's";
        game.WaitUntil("the card, after the tap", [] { return IsOpen(UIDefine::UINewHomeCompleteTaskView); }, 3);
        game.Wait(1);
        game.Tap(std::string(UIDefine::UINewHomeCompleteTaskView) + "/BG");
        game.Wait(2);
        EXPECT_EQ(TableIdAt(*dish), 0) << "the dish is used up";
        EXPECT_EQ(Coins(kIslandGold), gold + 60) << "once";
        return;
      }
      ASSERT_TRUE(IsOpen(UIDefine::UINewHomeCompleteTaskView)) << "the card took the tap as it opened";
      EXPECT_EQ(Coins(kIslandGold), gold);
      game.Wait(1);
      game.Tap(std::string(UIDefine::UINewHomeCompleteTaskView) + "/BG");
      game.Wait(1.5f);
      ASSERT_FALSE(IsOpen(UIDefine::UINewHomeCompleteTaskView));
      ASSERT_EQ(TableIdAt(*dish), kPorridge) << "the dish still lies there";
      const int before = Coins(kIslandGold);
      game.Tap(*dish);
      game.Wait(2);
      EXPECT_EQ(Coins(kIslandGold), before + 60) << "and pays with the next tap";
      EXPECT_EQ(TableIdAt(*dish), 0);
    });
  }
}
// The bear's mark moves out from under a button while the bear stands beside it, and comes back over the bear once the
// camera has moved on, bobbing where it did before, however long it stood aside.
TEST(OrdersPlay, TheMarkOverACustomerComesBackOverItAfterStandingAsideOfAButton) {
  Playtest game({.dataFolder = platform::Files::MakeTemporaryFolder()});
  game.Start();
  game.Wait(1);
  const Cell cell = FreeRowStart(1);
  game.Put(kBear, cell);
  game.WaitUntil("the bear's mark", [&] { return MarkOver(cell).has_value(); }, 10);
  platform::Camera& camera = *platform::Camera::Main();
  const auto bear = [&] { return Vec2(camera.WorldToScreenPoint(ArticleAt(cell)->SpriteSceneObject()->Position())); };
  // Moves the camera so that the world point now seen at `from` is seen at `to`.
  const auto pan = [&](Vec2 from, Vec2 to) {
    const Vec3 a = camera.ScreenToWorldPoint(Vec3(from, 0));
    const Vec3 b = camera.ScreenToWorldPoint(Vec3(to, 0));
    platform::Node& node = camera.GetNode();
    node.SetPosition(node.Position() + Vec3(a.x - b.x, a.y - b.y, 0));
  };
  // Over a whole bob: how far the mark stands from the bear, least and most, along each axis.
  const auto offsets = [&] {
    Vec2 low(1e9f), high(-1e9f);
    for (int frame = 0; frame < 45; ++frame) {
      game.Frames(1);
      const Vec2 at = *MarkOver(cell) - bear();
      low = glm::min(low, at);
      high = glm::max(high, at);
    }
    return std::pair{low, high};
  };
  pan(bear(), platform::Screen::Size() / 2.f);
  const auto [restLow, restHigh] = offsets();

  // The mark on the Orders button: it stands aside for a while.
  const Ref<platform::Node> orders = game.Find(kOrderButton);
  const Vec2 button = OnScreen(orders);
  pan(*MarkOver(cell), button);
  game.Frames(3);
  ASSERT_GT(glm::distance(*MarkOver(cell), bear() + (restLow + restHigh) / 2.f), 20.f) << "the mark stands aside";
  game.Wait(3);

  pan(bear(), platform::Screen::Size() / 2.f);
  game.Frames(3);
  const auto [low, high] = offsets();
  EXPECT_NEAR(low.x, restLow.x, 1) << "sideways";
  EXPECT_NEAR(high.x, restHigh.x, 1) << "sideways";
  EXPECT_NEAR(low.y, restLow.y, 1) << "up and down";
  EXPECT_NEAR(high.y, restHigh.y, 1) << "up and down";
}

// At 1024 x 640, with the bear standing just below the offers' column, its mark is not left under the Monthly Cards
// button nor any other there: it stands where the player can see it and drop the dish on it.
TEST(OrdersPlay, TheMarkOverACustomerBelowTheOffersStandsClearOfThemOnASmallWindow) {
  Playtest game({.dataFolder = platform::Files::MakeTemporaryFolder()});
  game.Start();
  platform::Screen::SetWindowSize(1024, 640);
  game.Wait(1);
  const Cell cell = FreeRowStart(1);
  game.Put(kBear, cell);
  game.WaitUntil("the bear's mark", [&] { return MarkOver(cell).has_value(); }, 10);
  const Ref<platform::Node> cards = game.Find("UIHeroInstanceView/Panel/Content_RM/btn_NewMonthCard");
  ASSERT_TRUE(cards);
  cards->SetActive(true);
  game.Frames(2);
  platform::Camera& camera = *platform::Camera::Main();
  const auto pan = [&](Vec2 from, Vec2 to) {
    const Vec3 a = camera.ScreenToWorldPoint(Vec3(from, 0));
    const Vec3 b = camera.ScreenToWorldPoint(Vec3(to, 0));
    platform::Node& node = camera.GetNode();
    node.SetPosition(node.Position() + Vec3(a.x - b.x, a.y - b.y, 0));
  };
  const Ptr<HUDBase> mark =
      HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(ArticleAt(cell)->SpriteID(), HUDType::IconMark_Heroic);
  ASSERT_TRUE(mark);
  pan(*MarkOver(cell), OnScreen(cards));
  for (int frame = 0; frame < 60; ++frame) {
    game.Frames(1);
    const std::optional<Rect> drawn = fern::OnScreen(*mark);
    ASSERT_TRUE(drawn);
    ASSERT_EQ(ScreenPartsOver(*drawn), std::vector<std::string>()) << "frame " << frame;
  }
}

// Time away cooks on: an hour later the dish is done, also when the game was closed meanwhile.
// A dish put on to cook is the ingredients spent: killed a moment after Cook, long before the next auto-save, the game
// comes back with the dish cooking and the ingredients gone, not handed back to be cooked again.
TEST(OrdersPlay, ADishStartedJustBeforeAKillIsStillCookingAfterARestart) {
  const PlaytestOptions options{.dataFolder = platform::Files::MakeTemporaryFolder()};
  KilledIn([&] {
    Playtest game(options);
    game.Start();
    game.Wait(1);
    BearOrders(game);
    Notify(MSG_ORDER_OPER_FOOD, 117001, 1, FoodOper::GAIN);
    Notify(MSG_ORDER_OPER_FOOD, 117003, 1, FoodOper::GAIN);
    Notify(MSG_STORAGE_WRITE_INLEVEL, GameConstants::STORAGE_WRITE_INLEVEL_TYPE_PLAYER, true, false);
    game.Wait(0.5f);
    const int diamonds = Diamonds();
    game.Tap(std::string(kOrderView) + "/CookBtn");
    game.Frames(2);
    ASSERT_EQ(Porridge()->State, OrderState::COOKING);
    ASSERT_EQ(Diamonds(), diamonds) << "nothing was bought";
    std::fflush(nullptr);
    kill(getpid(), SIGKILL);
  });
  InAnotherRun([&] {
    Playtest game(options);
    game.Start();
    game.Wait(1);
    ASSERT_NE(Porridge(), nullptr);
    EXPECT_EQ(Porridge()->State, OrderState::COOKING);
    EXPECT_EQ(Orders().GetFood(117001)->count, 0);
    EXPECT_EQ(Orders().GetFood(117003)->count, 0);
  });
}

// A dish left cooking over a kill shows its sandglass in the middle of the customer's wish when the island comes
// back, where the dish's picture stood, so the wish does not read as empty.
TEST(OrdersPlay, AWishWhoseDishCooksOverARestartShowsItsSandglassInItsMiddle) {
  const PlaytestOptions options{.dataFolder = platform::Files::MakeTemporaryFolder()};
  const std::filesystem::path kept = options.dataFolder / "bear.txt";
  KilledIn([&] {
    Playtest game(options);
    game.Start();
    game.Wait(1);
    const Cell bear = BearOrders(game);
    std::ofstream(kept) << bear.x << " " << bear.y;
    Notify(MSG_ORDER_OPER_FOOD, 117001, 1, FoodOper::GAIN);
    Notify(MSG_ORDER_OPER_FOOD, 117003, 1, FoodOper::GAIN);
    game.Wait(0.5f);
    game.Tap(std::string(kOrderView) + "/CookBtn");
    game.Frames(2);
    ASSERT_EQ(Porridge()->State, OrderState::COOKING);
    Notify(MSG_STORAGE_WRITE_INLEVEL, GameConstants::STORAGE_WRITE_INLEVEL_TYPE_PLAYER, true, false);
    game.Wait(0.5f);
    std::fflush(nullptr);
    kill(getpid(), SIGKILL);
  });
  Cell bear;
  std::ifstream(kept) >> bear.x >> bear.y;
  InAnotherRun([&] {
    Playtest game(options);
    game.Start();
    game.Wait(2);
    ASSERT_NE(Porridge(), nullptr);
    ASSERT_EQ(Porridge()->State, OrderState::COOKING);
    const Ptr<NormalArticle> customer = ArticleAt(bear);
    ASSERT_TRUE(customer && customer->TableID() == kBear);
    const Ptr<HUDBase> mark =
        HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(customer->SpriteID(), HUDType::IconMark_Heroic);
    ASSERT_TRUE(mark && mark->IsShowing() && mark->HudObject()->ActiveInHierarchy()) << "the wish is back";
    const Ref<platform::Node> bubble = mark->HudObject()->Find("Content/sprite_Bg");
    const Ref<platform::Node> sandglass = mark->HudObject()->Find("Content/sprite_Sandglass");
    ASSERT_TRUE(bubble && sandglass);
    ASSERT_TRUE(sandglass->ActiveInHierarchy()) << "the sandglass shows while the dish cooks";
    const Rect round = bubble->GetComponent<platform::Renderer>()->Bounds();
    const Rect drawn = sandglass->GetComponent<platform::Renderer>()->Bounds();
    // The bubble's round part stands over its pivot; its tail hangs below.
    const Vec2 middle = Vec2(bubble->Position());
    EXPECT_TRUE(drawn.Contains(middle)) << "the sandglass stands in the middle of the wish";
    EXPECT_GT(drawn.width, round.width * 0.4f) << "and is as large as a dish's picture there";
  });
}

// A customer's wish is written as it is made: a kill a moment after it finds the customer wishing for the same dish
// at the next start, where the wish was made afresh (and another dish could come up).
TEST(OrdersPlay, AWishMadeJustBeforeAKillIsTheSameAfterARestart) {
  const PlaytestOptions options{.dataFolder = platform::Files::MakeTemporaryFolder()};
  const std::filesystem::path kept = options.dataFolder / "wish.txt";
  KilledIn([&] {
    Playtest game(options);
    game.Start();
    game.Wait(1);
    game.Put(kBear, FreeRowStart(1));
    game.Frames(2);
    // The bear stands on the disk before it wishes, as it would once its home level had been saved.
    Notify(MSG_STORAGE_WRITE_INLEVEL, GameConstants::STORAGE_WRITE_INLEVEL_TYPE_PLAYER, true, false);
    game.Frames(2);
    ASSERT_TRUE(Orders().GetAllOrder(OrderType::FOOD).Count() == 0) << "the bear wished at once";
    game.WaitUntil("the bear's wish", [] { return Orders().GetAllOrder(OrderType::FOOD).Count() > 0; }, 5);
    std::ofstream(kept) << Orders().GetAllOrder(OrderType::FOOD).begin()->first;
    game.Wait(1.5f);
    kill(getpid(), SIGKILL);
  });
  int wish = 0;
  std::ifstream(kept) >> wish;
  ASSERT_NE(wish, 0) << "the run was killed before the wish";
  InAnotherRun([&] {
    Playtest game(options);
    game.Start();
    const OrderedMap<int, Ptr<OrderItemData>> wishes = Orders().GetAllOrder(OrderType::FOOD);
    ASSERT_EQ(wishes.Count(), 1) << "the bear's wish is to be made again";
    EXPECT_EQ(wishes.begin()->first, wish);
  });
}

// A customer let out of its bubble stands on the island from then on; a kill a moment later finds it there after the
// restart still counted among the customers, and it wishes within its wait as any other does.
TEST(OrdersPlay, ACustomerLetInJustBeforeAKillStillWishesAfterTheRestart) {
  const PlaytestOptions options{.dataFolder = platform::Files::MakeTemporaryFolder()};
  KilledIn([&] {
    Playtest game(options);
    game.Start();
    game.Wait(1);
    const BubbleItem fox{.tableId = kFox, .count = 1, .itemType = GameConstants::GAMEOBJECT_SPRITE_ARTICLE};
    const Cell cell = FreeRowStart(1);
    Notify(MSG_DROP_BUBBLE_ITEM, kGiftBubble, std::vector<BubbleItem>{fox}, GlobalGrid::ConvertCellToWorld(cell));
    game.Wait(1);
    Notify(MSG_STORAGE_WRITE_INLEVEL, GameConstants::STORAGE_WRITE_INLEVEL_TYPE_PLAYER, true, false);
    game.Wait(0.5f);
    ASSERT_EQ(CountOf(kGiftBubble), 1) << "the fox waits in its bubble, as a home level's gift does";
    ASSERT_EQ(CountOf(kFox), 0);
    const Ptr<BaseSprite> bubble = GameServer::GetInstance().spriteProxy->GetSprites(kGiftBubble).front();
    game.Tap(GlobalGrid::ConvertWorldToCell(bubble->Position()));
    game.Wait(2);
    ASSERT_EQ(CountOf(kFox), 1) << "the fox was let in";
    ASSERT_TRUE(Orders().ContainsActor(kFox));
    std::fflush(nullptr);
    kill(getpid(), SIGKILL);
  });
  InAnotherRun([&] {
    Playtest game(options);
    game.Start();
    ASSERT_EQ(CountOf(kFox), 1) << "the fox stands on the island";
    EXPECT_TRUE(Orders().ContainsActor(kFox)) << "but is no customer of the orders";
    game.WaitUntil(
        "the fox's wish",
        [] {
          const OrderedMap<int, Ptr<OrderItemData>> food = Orders().GetAllOrder(OrderType::FOOD);
          return std::ranges::any_of(food, [](const auto& entry) { return entry.second->ActorId == kFox; });
        },
        60);
  });
}

TEST(OrdersPlay, TimeAwayCatchesUpTheCooking) {
  const PlaytestOptions options{.dataFolder = platform::Files::MakeTemporaryFolder()};
  InAnotherRun([&] {
    Playtest game(options);
    game.Start();
    game.Wait(1);
    BearOrders(game);
    CookBuyingTheIngredients(game);
    ASSERT_EQ(Porridge()->State, OrderState::COOKING);
    game.Tap("UIOrderSystemView/Panel/Content/Close");
    game.Wait(1.5f);
    game.Away(3600);
    game.Wait(1.5f);
    EXPECT_EQ(Porridge()->State, OrderState::COOKED);
    EXPECT_EQ(Orders().CookedCount(), 1) << "cooked once";
  });
}

// A miner of the mining orders who lands on the island orders no dish, however short the wait between orders. A dish
// that a save from before gave a miner is still cooked and served: the order screen shows the miner's own picture,
// where it had shown an empty box.
TEST(OrdersPlay, AMinerOrdersNoDishAndOneThatAnOlderSaveGaveItShowsItsPicture) {
  constexpr int kMiner = 23201;
  Playtest game;
  game.Start();
  game.Wait(1);
  Notify(MSG_HEROIC_INSTANCE_ORDERFORM_CD, 2);  // the next customer's first order comes two seconds after it
  game.Put(kMiner, FreeRowStart(1));
  game.Wait(10);
  EXPECT_FALSE(Orders().ContainsActor(kMiner));
  const auto minersOrder = [] {
    for (const auto& [id, order] : Orders().GetAllOrder(OrderType::FOOD)) {
      if (order->ActorId == kMiner) return true;
    }
    return false;
  };
  ASSERT_FALSE(minersOrder());

  const std::vector<Ptr<NormalArticle>> miners =
      GameServer::GetInstance().spriteProxy->GetSprites<NormalArticle>(kMiner);
  ASSERT_EQ(miners.size(), 1u);
  const int instance = miners.front()->ArticleData().StorageSpriteID;
  for (const auto& [id, order] : Orders().GetAllOrder(OrderType::FOOD)) Orders().Data().RemoveOrder(id);
  Orders().Data().AddCustomer(kMiner, instance);
  Orders().Data().CreateOrder(kPorridge, kMiner, instance, Orders().TimeStamp(), OrderType::FOOD);
  game.Tap(kOrderButton);
  WaitForView(game, UIDefine::UIOrderSystemView);
  game.Wait(1);
  const Ptr<platform::Picture>& picture =
      game.Find("UIOrderSystemView/Panel/Content/ActorBg/Mask/ActorImage")->GetComponent<platform::Image>()->Sprite();
  EXPECT_EQ(picture ? picture->Name() : std::string(), "customer_miner_garnet");
}

// A new player opens the orders before any customer has come: the screen says that nobody waits, and the customer's
// card shows nobody, neither a blank picture nor an empty name.
TEST(OrdersPlay, WithNoCustomerTheCardShowsNobody) {
  Playtest game;
  game.Start();
  game.Wait(1);
  ASSERT_TRUE(Orders().GetAllOrder(OrderType::FOOD).Empty());
  game.Tap(kOrderButton);
  WaitForView(game, UIDefine::UIOrderSystemView);
  game.Wait(1);
  const auto shown = [&game](std::string_view path) {
    const Ref<platform::Node> node = game.Find(std::string("UIOrderSystemView/Panel/Content/") + std::string(path));
    return node && node->ActiveInHierarchy();
  };
  EXPECT_TRUE(shown("OrderPanel/Invalid"));
  EXPECT_FALSE(shown("ActorBg")) << "no empty card";
  EXPECT_FALSE(shown("ActorBg/Mask/ActorImage")) << "no blank picture";
  EXPECT_FALSE(shown("SeasonInfo")) << "no empty name";
}

// In the wardrobe the player picks the bear's first outfit that is for sale, buys it for its diamonds and the bear
// wears it; after a restart the outfit is still the bear's and still worn.
TEST(OrdersPlay, AnOutfitBoughtInTheWardrobeIsWornAndKeptOverARestart) {
  const PlaytestOptions options{.dataFolder = platform::Files::MakeTemporaryFolder()};
  const std::filesystem::path bought = options.dataFolder / "outfit";
  InAnotherRun([&] {
    Playtest game(options);
    game.Start();
    game.Wait(1);
    Orders().Data().IsClothOpen = true;  // as its feature opens at its home level
    BearOrders(game);
    game.Tap(std::string(kSheets) + "/ClothOrderBtn");
    game.Wait(1);
    const Ref<platform::Node> content = game.Find("UIOrderSystemView/Panel/Content2/SkinView/Viewport/Content");
    int index = 0;
    for (int child = 1; child < content->ChildCount() && index == 0; ++child) {
      const Ref<platform::Node> icon = content->Child(child);
      if (!icon->ActiveInHierarchy()) continue;
      game.TapAt(OnScreen(icon->Find("Button")));
      game.Wait(0.3f);
      if (!icon->Find("CostBtn")->ActiveInHierarchy()) continue;
      const int diamonds = Diamonds();
      game.TapAt(OnScreen(icon->Find("CostBtn")));
      WaitForView(game, UIDefine::UIPureTextPopUpView);
      game.Tap("UIPureTextPopUpView/Panel/BtnGroup/UIBuyButton");
      game.Wait(1.5f);
      EXPECT_LT(Diamonds(), diamonds) << "paid for in diamonds";
      index = child;
    }
    ASSERT_GT(index, 0) << "the bear has an outfit for sale";
    const Ptr<SpineOrderEntityData> bear = PlayerSpineOrders()->GetData(kBear, false);
    ASSERT_TRUE(bear);
    EXPECT_GT(bear->Skin(), 0) << "and wears it";
    EXPECT_TRUE(bear->Owns(bear->Skin()));
    platform::Files::Write(bought, std::to_string(bear->Skin()));
    game.Quit();
  });
  const int skin = std::stoi(*platform::Files::Read(bought));
  Playtest game(options);
  game.Start();
  game.Wait(1);
  const Ptr<SpineOrderEntityData> bear = PlayerSpineOrders()->GetData(kBear, false);
  ASSERT_TRUE(bear) << "the bear's outfits are kept";
  EXPECT_TRUE(bear->Owns(skin));
  EXPECT_EQ(bear->Skin(), skin) << "and the one worn";
}

// An ingredient that a source lets go on the map, which goes into the orders' store.
void IngredientFound(Cell source, int ingredient) {
  DropEntityData drop(-1, -1, source, -1, -1);
  drop.DropItem(GameConstants::GAMEOBJECT_ORDER_MATERIAL, ingredient, 1);
  drop.DropState(DropPlaceType::ORDER_BACKPACK, 0);
  Notify(MSG_DROP_ITEM_EVENT, drop);
}

int Completions(const char* id) { return GameServer::GetInstance().player->tutorialProxy->GetCompletionCount(id); }

// Each hint that the guide shows beside an arrow reads whole on the screen.
void ExpectHintsWhole(Playtest& game) {
  const Ref<platform::Camera> camera = UIManager::GetInstance().UICamera();
  for (const char* side : {"UP", "DOWN", "LEFT", "RIGHT"}) {
    const Ref<platform::Node> box = game.Find(Format("UITutorialView/ClickAreaPanel/LocationArrow_{0}/Panel/BG", side));
    if (!box->ActiveInHierarchy()) continue;
    const Rect world = platform::RectLayout::Of(*box)->WorldBounds();
    const Vec2 low = Vec2(camera->WorldToScreenPoint(Vec3(world.Min(), 0)));
    const Vec2 high = Vec2(camera->WorldToScreenPoint(Vec3(world.Max(), 0)));
    EXPECT_GE(std::min(low.x, high.x), 0) << side;
    EXPECT_GE(std::min(low.y, high.y), 0) << side;
    EXPECT_LE(std::max(low.x, high.x), platform::Screen::Width()) << "the hint runs off the right edge";
    EXPECT_LE(std::max(low.y, high.y), platform::Screen::Height()) << side;
  }
}

// No hint that the guide shows beside an arrow covers these, all along the arrow's bob.
void ExpectHintsClearOf(Playtest& game, std::initializer_list<std::string> paths) {
  for (int frame = 0; frame < 70; frame += 10) {
    for (const char* side : {"UP", "DOWN", "LEFT", "RIGHT"}) {
      const Ref<platform::Node> box =
          game.Find(Format("UITutorialView/ClickAreaPanel/LocationArrow_{0}/Panel/BG", side));
      if (!box->ActiveInHierarchy()) continue;
      const Rect hint = platform::RectLayout::Of(*box)->WorldBounds();
      for (const std::string& path : paths) {
        const Ref<platform::Node> covered = game.Find(path);
        ASSERT_TRUE(covered && covered->ActiveInHierarchy()) << path;
        const Rect under = platform::RectLayout::Of(*covered)->WorldBounds();
        EXPECT_FALSE(hint.Overlaps(under))
            << "the hint covers " << path << " at frame " << frame << ": hint x " << hint.Min().x << ".."
            << hint.Max().x << " y " << hint.Min().y << ".." << hint.Max().y << ", it x " << under.Min().x << ".."
            << under.Max().x << " y " << under.Min().y << ".." << under.Max().y;
      }
    }
    game.Frames(10);
  }
}

// Hazel's order guide comes as the first customer steps onto the island, before the player has met the order screen:
// not for the bouquet that waits before its customer has come, nor for an ingredient found. It turns the camera to the
// bear, points at the orders' button, shows on the order screen what the dish needs, where ingredients come from, how
// a dish is served, and then lights Make, whose tap is Make's own; it comes once, neither again at the next customer
// nor after a restart.
TEST(OrderGuide, ComesAsTheFirstCustomerArrivesAndLeadsToItsOrder) {
  const std::filesystem::path data = platform::Files::MakeTemporaryFolder();
  InAnotherRun([&] {
    // On a 4:3 screen, where the order screen fills the width and a hint beside it has the least room.
    platform::Screen::SetWindowSize(1024, 768);
    Playtest game(PlaytestOptions{.dataFolder = data, .guides = true});
    game.Start();
    game.Wait(2);
    // With FERN_SHOTS set, the guide's pictures go to that folder.
    const char* folder = std::getenv("FERN_SHOTS");
    const auto shot = [&](const char* name) {
      if (folder && *folder) game.Shot(std::filesystem::path(folder) / name);
    };
    IslandPlayer player(game);
    for (int i = 0; i < 20 && Tutorial::GetInstance().InTutorial(); ++i) player.FollowGuide();
    player.ReadStory();  // Hazel's praise of the first merge
    ASSERT_EQ(Completions("101"), 1) << "the first merge guide, played out";
    game.Wait(31);
    ASSERT_GT(Orders().GetAllOrder(OrderType::FLOWER).Count(), 0) << "a bouquet waits for a customer to come";
    IngredientFound(FreeRowStart(2), 117101);
    game.Wait(1);
    EXPECT_FALSE(Tutorial::GetInstance().InTutorial()) << "no customer stands on the map yet";

    const Cell bear = FreeRowStart(1);
    game.Put(kBear, bear);
    game.WaitUntil("the order guide", [] { return Tutorial::GetInstance().InTutorial(); }, 5);
    const Tutorial& guide = Tutorial::GetInstance();
    EXPECT_EQ(guide.CurTriggerId(), "367");
    game.Wait(1.5f);
    EXPECT_NE(Porridge(), nullptr) << "the bear orders as it comes";
    const Ref<platform::Camera> camera = platform::Camera::Main();
    const Vec3 seen = camera->WorldToScreenPoint(MapTransfer::ConvertCellToWorld(bear));
    EXPECT_NEAR(seen.x, platform::Screen::Width() / 2.0f, platform::Screen::Width() / 4.0f) << "the camera on the bear";
    ASSERT_TRUE(Shows(game, "UITutorialView/ImageTextPanel"));
    game.Tap("UITutorialView/ImageTextPanel/BG");
    game.Wait(1);
    ASSERT_TRUE(Shows(game, "UITutorialView/ClickAreaPanel/FakeBtn")) << "the orders' button, pointed at";
    shot("order-guide-button.png");
    game.Tap("UITutorialView/ClickAreaPanel/FakeBtn");
    WaitForView(game, UIDefine::UIOrderSystemView);
    game.Wait(1.5f);
    EXPECT_TRUE(Shows(game, std::string(kOrderView) + "/Needs")) << "the bear's porridge, opened during the guide";
    // What the dish needs: any tap goes on.
    ASSERT_TRUE(Shows(game, "UITutorialView/ClickAreaPanel/ScreenBtn"));
    ExpectHintsWhole(game);
    // The hint beside what the dish needs leaves them, the screen's tabs above them, and Cook that the guide points at
    // next, in sight.
    const std::string tabs = "UIOrderSystemView/Panel/Content/";
    ExpectHintsClearOf(game, {std::string(kOrderView) + "/Needs", std::string(kOrderView) + "/CookBtn",
                              std::string(kOrderView) + "/AllOrders/0/Bg", std::string(kOrderView) + "/Selected",
                              tabs + "OrderBtn", tabs + "RecipeBtn", tabs + "FoodBtn"});
    shot("order-guide-needs.png");
    game.Tap("UITutorialView/ClickAreaPanel/ScreenBtn");
    game.Wait(1.5f);
    // Where ingredients come from, and how a cooked dish is served: two pages, said before Make is lit.
    for (const char* page : {"whence", "serving"}) {
      ASSERT_TRUE(Shows(game, "UITutorialView/ImageTextPanel")) << page;
      shot(page == std::string_view("whence") ? "order-guide-whence.png" : "order-guide-serving.png");
      game.Tap("UITutorialView/ImageTextPanel/BG");
      game.Wait(1);
    }
    EXPECT_EQ(Porridge()->State, OrderState::WAITING) << "nothing cooked or bought for the player";
    // Make, lit last: the tap on it is Make's own, and ends the guide with nothing of hers left over the screen.
    ASSERT_TRUE(Shows(game, "UITutorialView/ClickAreaPanel/FakeBtn")) << "Make, lit for a tap";
    EXPECT_FALSE(Shows(game, "UITutorialView/ClickAreaPanel/ScreenBtn")) << "only Make goes on";
    ExpectHintsWhole(game);
    // Its hint leaves Make, the pay and the customer's name plate beside them in sight.
    ExpectHintsClearOf(game, {std::string(kOrderView) + "/CookBtn", std::string(kOrderView) + "/Reward",
                              "UIOrderSystemView/Panel/Content/SeasonInfo"});
    shot("order-guide-cook.png");
    game.TapAt(OnScreen(game.Find(std::string(kOrderView) + "/CookBtn")));
    game.Wait(1);
    EXPECT_FALSE(guide.InTutorial()) << "the tap on Make ends the guide";
    EXPECT_EQ(Completions("367"), 1);
    EXPECT_TRUE(IsOpen(UIDefine::UIOrderSystemView)) << "left on the order it showed";
    // With the berries still to find, Make says what is missing; nothing is bought for the player.
    EXPECT_TRUE(Shows(game, "UIOrderSystemView/Panel/LackPanel")) << "the tap on Make, answered";
    EXPECT_FALSE(IsOpen(UIDefine::UIPureTextPopUpView)) << "no purchase asked for";
    EXPECT_EQ(Porridge()->State, OrderState::WAITING) << "nothing bought";
    game.Tap("UIOrderSystemView/Panel/LackPanel/Panel/Close");
    game.Wait(1);

    game.Tap("UIOrderSystemView/Panel/Content/Close");
    game.Wait(1.5f);
    EXPECT_FALSE(IsOpen(UIDefine::UIOrderSystemView)) << "the close works once the guide has ended";
    IngredientFound(bear + Cell(0, 2), 117003);
    game.Put(kFox, FreeRowStart(3));
    game.Wait(3);
    EXPECT_FALSE(guide.InTutorial()) << "once";
    game.Wait(125);  // saved
  });
  Playtest game(PlaytestOptions{.dataFolder = data, .guides = true});
  game.Start();
  game.Wait(3);
  EXPECT_NE(Tutorial::GetInstance().CurTriggerId(), "367") << "not again after a restart, with the bear on the map";
}

// A new player who has what the first dish needs when the bear comes goes through Hazel's order guide by tapping
// what she lights, each once, and the last of those taps, on Make, cooks the dish.
TEST(OrderGuide, TappingWhatItLightsCooksTheFirstOrder) {
  platform::Screen::SetWindowSize(1024, 768);
  Playtest game(PlaytestOptions{.dataFolder = platform::Files::MakeTemporaryFolder(), .guides = true});
  game.Start();
  game.Wait(2);
  IslandPlayer player(game);
  for (int i = 0; i < 20 && Tutorial::GetInstance().InTutorial(); ++i) player.FollowGuide();
  player.ReadStory();
  ASSERT_EQ(Completions("101"), 1);
  // The porridge's flour and berries, found before the bear comes.
  Notify(MSG_ORDER_OPER_FOOD, 117001, 1, FoodOper::GAIN);
  Notify(MSG_ORDER_OPER_FOOD, 117003, 1, FoodOper::GAIN);
  game.Put(kBear, FreeRowStart(1));
  game.WaitUntil("the order guide", [] { return Tutorial::GetInstance().InTutorial(); }, 5);
  ASSERT_EQ(Tutorial::GetInstance().CurTriggerId(), "367");
  game.Wait(1.5f);
  ASSERT_NE(Porridge(), nullptr);

  // A finger on what is lit: a page anywhere, a lit control in its middle.
  int makeTaps = 0;
  for (int tap = 0; tap < 12 && Tutorial::GetInstance().InTutorial(); ++tap) {
    if (Shows(game, "UITutorialView/ImageTextPanel")) {
      game.Tap("UITutorialView/ImageTextPanel/BG");
    } else {
      ASSERT_TRUE(Shows(game, "UITutorialView/ClickAreaPanel")) << "tap " << tap;
      const Vec2 lit = OnScreen(game.Find("UITutorialView/ClickAreaPanel/UnMask"));
      if (IsOpen(UIDefine::UIOrderSystemView) && Shows(game, std::string(kOrderView) + "/CookBtn") &&
          glm::distance(lit, OnScreen(game.Find(std::string(kOrderView) + "/CookBtn"))) < 2) {
        ++makeTaps;
      }
      game.TapAt(lit);
    }
    game.Wait(1.5f);
  }
  EXPECT_FALSE(Tutorial::GetInstance().InTutorial());
  EXPECT_EQ(makeTaps, 1) << "Make lit once, and tapped once";
  EXPECT_EQ(Porridge()->State, OrderState::COOKING) << "the tap on the lit Make cooked the porridge";
  EXPECT_EQ(Orders().GetFood(117001)->count, 0) << "with what was found";
  EXPECT_FALSE(Shows(game, "UIOrderSystemView/Panel/LackPanel"));
}

// The first customers order berry porridge and apple pie before any shore is open, and both want flour: the garden
// basket on the meadow gives it, with berries and apples, now and then beside its seedlings. Thirty taps, two of its
// stocks, give the porridge's two.
TEST(OrdersPlay, TheMeadowsBasketGivesWhatTheFirstPorridgeNeeds) {
  constexpr Cell kBasket{-4, 2};
  constexpr int kFlour = 117001;
  constexpr int kBerries = 117003;
  Playtest game;
  game.Start();
  game.Wait(2);
  const auto count = [](int food) {
    const Ptr<FoodItemData> stored = Orders().GetFood(food);
    return stored ? stored->count : 0;
  };
  IslandPlayer player(game);
  for (int tap = 1; tap <= 30; ++tap) {
    player.PutAwayPopups();
    game.Tap(kBasket);
    game.Wait(1);
    // The basket holds fourteen taps and fills again in three quarters of a minute.
    if (tap % 14 == 0) game.Wait(50);
  }
  EXPECT_GE(count(kFlour), 1) << "flour in thirty taps";
  EXPECT_GE(count(kBerries), 1) << "berries in thirty taps";
}

// A new player's first order, as it comes: the bear arrives with home level 2 and orders. The player taps the bear,
// buys the missing ingredients for diamonds, cooks, waits and taps Claim, and the dish lands beside the bear. Hazel
// then turns the camera to the dish and points at it, says that the customer pays through it and lights it until it
// is tapped; that tap pays the bear's coins, worth more than the diamonds that bought the ingredients, and she says
// that customers come back hungry. Every tap lands on what the screen shows.
TEST(OrderGuide, LeadsTheFirstOrderFromItsCustomerToItsPay) {
  Playtest game(PlaytestOptions{.dataFolder = platform::Files::MakeTemporaryFolder(), .guides = true});
  game.Start();
  game.Wait(2);
  // The chosen article's guide is met elsewhere: here the random play before the bear stays as it was.
  GameServer::GetInstance().player->tutorialProxy->SetCompletionCount("105");
  const char* folder = std::getenv("FERN_SHOTS");
  const auto shot = [&](const char* name) {
    if (folder && *folder) game.Shot(std::filesystem::path(folder) / name);
  };
  IslandPlayer player(game);
  player.Play(20 * 60, 2);
  // The random taps gather ingredients now and then (a crop reaped, a basket tapped), and which ones depends on what
  // they happened to reach. They are used up before the bear comes, so that its first order meets the store this
  // test is about: an empty one, where Cook offers the missing ingredients for diamonds.
  std::vector<std::pair<int, int>> gathered;
  for (const auto& [id, food] : Orders().GetAllFood()) gathered.emplace_back(id, food->count);
  for (const auto& [id, count] : gathered) Notify(MSG_ORDER_OPER_FOOD, id, count, FoodOper::USE);
  for (const auto& [id, food] : Orders().GetAllFood()) ASSERT_EQ(food->count, 0) << "ingredient " << id;
  ASSERT_EQ(HomeLevel(), 2);
  const auto bearsOrder = [] {
    for (const auto& [id, order] : Orders().GetAllOrder(OrderType::FOOD)) {
      if (order->ActorId == kBear) return order;
    }
    return Ptr<OrderItemData>();
  };
  // The level's popups and guides are put away as they come, and its bubble tapped open: the bear comes out, and
  // orders.
  for (int i = 0; i < 60 && (Tutorial::GetInstance().InTutorial() || !bearsOrder()); ++i) {
    if (player.FollowGuide()) continue;
    player.PutAwayPopups();
    if (!player.TapBubble()) player.Pass(1);
  }
  ASSERT_FALSE(Tutorial::GetInstance().InTutorial());
  EXPECT_EQ(Completions("367"), 1) << "the order guide came with the bear";
  const Ptr<OrderItemData> order = bearsOrder();
  ASSERT_TRUE(order) << "the bear has come with the level, and orders";
  const int dish = order->Id;
  const std::vector<Ptr<NormalArticle>> bears = GameServer::GetInstance().spriteProxy->GetSprites<NormalArticle>(kBear);
  ASSERT_EQ(bears.size(), 1u);
  const Cell bear = bears.front()->Coordinate();

  // The guide left the player on the bear's order, with Cook shown and nothing bought; a tap on the bear opens the
  // order as well.
  if (IsOpen(UIDefine::UIOrderSystemView)) {
    if (Shows(game, "UIOrderSystemView/Panel/LackPanel")) {
      game.Tap("UIOrderSystemView/Panel/LackPanel/Panel/Close");
      game.Wait(1);
    }
    game.Tap("UIOrderSystemView/Panel/Content/Close");
    game.Wait(1.5f);
  }
  game.Tap(bear);
  WaitForView(game, UIDefine::UIOrderSystemView);
  const int diamonds = Diamonds();
  CookBuyingTheIngredients(game);
  ASSERT_EQ(order->State, OrderState::COOKING);
  const int spent = diamonds - Diamonds();
  EXPECT_GT(spent, 0) << "nothing was in the store";
  game.Tap("UIOrderSystemView/Panel/Content/Close");
  game.WaitUntil("the dish cooked", [&] { return order->State == OrderState::COOKED; }, 200);
  game.Wait(1);
  game.Tap(kOrderButton);
  WaitForView(game, UIDefine::UIOrderSystemView);
  game.Wait(1);
  const int gold = Coins(kIslandGold);
  game.Tap(std::string(kOrderView) + "/ReceBtn");
  game.WaitUntil("the served dish's guide", [] { return Tutorial::GetInstance().InTutorial(); }, 10);
  EXPECT_EQ(Orders().GetOrder(dish), nullptr) << "served";
  const Tutorial& guide = Tutorial::GetInstance();
  EXPECT_EQ(guide.CurTriggerId(), dish == 118001 ? "368" : "369");
  const Ptr<NormalArticle> served =
      GameServer::GetInstance().spriteProxy->GetSprite<NormalArticle>(guide.LastItemSpriteId());
  ASSERT_TRUE(served);
  EXPECT_EQ(served->TableID(), dish);
  EXPECT_LE(std::abs(served->Coordinate().x - bear.x) + std::abs(served->Coordinate().y - bear.y), 4)
      << "beside the bear";

  game.Wait(1.5f);
  EXPECT_TRUE(guide.InOperScene()) << "the dish lit, waiting for its tap";
  EXPECT_TRUE(Shows(game, "UITutorialView/MiniPortraitPanel")) << "Hazel says from the corner how the customer pays";
  const Vec2 dishSeen = Seen(served->Coordinate());
  EXPECT_TRUE(InSight(dishSeen)) << "beside the bear that the player has just served";
  EXPECT_EQ(Coins(kIslandGold), gold) << "nothing paid before the tap";
  // The bear's thanks and the arrow over the dish beside it leave each other to be read, all along the arrow's bob.
  const Ptr<HUDBase> arrow =
      HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(served->SpriteID(), HUDType::GuidanceArrow);
  const Ptr<HUDBase> thanks =
      HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(ArticleAt(bear)->SpriteID(), HUDType::PureText);
  ASSERT_TRUE(arrow && arrow->IsShowing() && thanks);
  shot("served-guide-tap.png");
  int seenTogether = 0;
  for (int frame = 0; frame < 40 && !WordsOver(bear).empty(); ++frame) {
    ++seenTogether;
    const std::optional<Rect> said = OnScreen(*thanks);
    const std::optional<Rect> pointer = OnScreen(*arrow);
    ASSERT_TRUE(said && pointer);
    EXPECT_FALSE(said->Overlaps(*pointer)) << "at frame " << frame;
    game.Frames(1);
  }
  EXPECT_GT(seenTogether, 15) << "the thanks stood beside the arrow for half its bob";
  game.TapAt(Seen(served->Coordinate()));
  game.Wait(3);
  const int pay = Coins(kIslandGold) - gold;
  EXPECT_EQ(pay, dish == 118001 ? 60 : 90) << "the bear's pay";
  EXPECT_GT(pay, spent * 25) << "more than the ingredients' diamonds buy of gold in the shop";
  EXPECT_EQ(LivingCountOf(dish), 0) << "the dish used up";
  ASSERT_TRUE(Shows(game, "UITutorialView/ImageTextPanel")) << "Hazel says the order is done";
  shot("served-guide-done.png");
  game.Tap("UITutorialView/ImageTextPanel/BG");
  game.Wait(1);
  EXPECT_FALSE(guide.InTutorial());
  EXPECT_EQ(Completions("368"), 1);
  EXPECT_EQ(Completions("369"), 1) << "the other first dish's guide counts as done too";
}

// The first dish's guide is over once its pay is in the purse: killed just after that tap, while Hazel still says that
// the order is paid, the game comes back with the pay kept and the guide done. It neither lights a dish that is gone
// nor waits on one, and the next porridge to be served is served without the first order's words.
TEST(OrderGuide, AKillJustAfterTheFirstDishPaysKeepsItsGuideDone) {
  const PlaytestOptions options{.dataFolder = platform::Files::MakeTemporaryFolder(), .guides = true};
  KilledIn([&] {
    Playtest game(options);
    game.Start();
    game.Wait(2);
    IslandPlayer player(game);
    for (int i = 0; i < 20 && Tutorial::GetInstance().InTutorial(); ++i) player.FollowGuide();
    player.ReadStory();  // Hazel's praise of the first merge
    ASSERT_FALSE(Tutorial::GetInstance().InTutorial());
    // The order's own guide and the chosen article's are met elsewhere.
    for (const char* met : {"367", "105"}) GameServer::GetInstance().player->tutorialProxy->SetCompletionCount(met);
    BearOrders(game);
    IngredientFound(FreeRowStart(2), 117001);
    IngredientFound(FreeRowStart(2), 117003);
    game.Wait(1);
    game.Tap(std::string(kOrderView) + "/CookBtn");
    game.Wait(0.5f);
    ASSERT_EQ(Porridge()->State, OrderState::COOKING);
    game.Tap("UIOrderSystemView/Panel/Content/Close");
    game.WaitUntil("the dish cooked", [] { return Porridge()->State == OrderState::COOKED; }, 200);
    game.Wait(1.5f);
    if (!IsOpen(UIDefine::UIOrderSystemView)) game.Tap(kOrderButton);
    WaitForView(game, UIDefine::UIOrderSystemView);
    game.Wait(1);
    game.Tap(std::string(kOrderView) + "/ReceBtn");
    game.WaitUntil("the served dish's guide", [] { return Tutorial::GetInstance().InTutorial(); }, 10);
    ASSERT_EQ(Tutorial::GetInstance().CurTriggerId(), "368");
    game.Wait(1.5f);
    const Ptr<NormalArticle> dish =
        GameServer::GetInstance().spriteProxy->GetSprite<NormalArticle>(Tutorial::GetInstance().LastItemSpriteId());
    ASSERT_TRUE(dish);
    const int gold = Coins(kIslandGold);
    game.TapAt(Seen(dish->Coordinate()));
    game.WaitUntil("the pay", [&] { return Coins(kIslandGold) > gold; }, 5);
    ASSERT_TRUE(Tutorial::GetInstance().InTutorial()) << "Hazel's word that the order is paid, still up";
    game.Wait(1);
    std::fflush(nullptr);
    kill(getpid(), SIGKILL);
  });
  InAnotherRun([&] {
    Playtest game(options);
    game.Start();
    game.Wait(3);
    const Tutorial& guide = Tutorial::GetInstance();
    EXPECT_EQ(LivingCountOf(kPorridge), 0) << "the paid dish stays used up";
    EXPECT_EQ(Completions("368"), 1) << "the guide's end kept with its pay";
    EXPECT_FALSE(guide.InTutorial()) << "no guide waits on the dish: " << guide.CurTriggerId();
    EXPECT_FALSE(guide.InOperScene());
    game.Put(kPorridge, FreeRowStart(3));
    game.Wait(2);
    EXPECT_FALSE(guide.InTutorial()) << "the first order's words, again on another porridge";
  });
}

// A point of the screen near this one where nothing is hit, neither a button nor a sprite, from which a drag pans the
// map: ground, sea or sky.
std::optional<Vec2> NothingUnder(Vec2 near) {
  std::optional<Vec2> best;
  const Vec2 screen = platform::Screen::Size();
  for (float x = 0.25f; x <= 0.75f; x += 0.05f) {
    for (float y = 0.25f; y <= 0.75f; y += 0.05f) {
      const Vec2 point = screen * Vec2(x, y);
      if (!platform::HitTestAll(point).empty()) continue;
      if (!best || glm::distance(point, near) < glm::distance(*best, near)) best = point;
    }
  }
  return best;
}

// A new player who has panned on to another shore, the bear and the ground round it out of view, serves the first
// order from the Orders button. Hazel turns the camera to the dish as she points at it, so that it lies on the screen,
// clear of the buttons, where a tap reaches it while the map is held dark round it; that tap pays and leads her guide
// to its end, and the map then pans again.
TEST(OrderGuide, TheFirstDishServedOutOfViewIsBroughtIntoViewForItsTap) {
  Playtest game(PlaytestOptions{.dataFolder = platform::Files::MakeTemporaryFolder(), .guides = true});
  game.Start();
  platform::Screen::SetWindowSize(1024, 768);
  game.Wait(2);
  IslandPlayer player(game);
  for (int i = 0; i < 20 && Tutorial::GetInstance().InTutorial(); ++i) player.FollowGuide();
  player.ReadStory();  // Hazel's praise of the first merge
  ASSERT_FALSE(Tutorial::GetInstance().InTutorial());
  // The order's own guide and the chosen article's are met elsewhere.
  for (const char* met : {"367", "105"}) GameServer::GetInstance().player->tutorialProxy->SetCompletionCount(met);
  const Cell bear = BearOrders(game);
  IngredientFound(FreeRowStart(2), 117001);
  IngredientFound(FreeRowStart(2), 117003);
  game.Wait(1);
  game.Tap(std::string(kOrderView) + "/CookBtn");
  game.Wait(0.5f);
  ASSERT_EQ(Porridge()->State, OrderState::COOKING);
  game.Tap("UIOrderSystemView/Panel/Content/Close");
  game.WaitUntil("the dish cooked", [] { return Porridge()->State == OrderState::COOKED; }, 200);
  game.Wait(1.5f);
  if (IsOpen(UIDefine::UIOrderSystemView)) game.Close(UIDefine::UIOrderSystemView);
  game.Wait(1);

  // The player pans on, dragging the view away from the bear until it has gone well off the screen.
  const Vec2 middle = platform::Screen::Size() / 2.0f;
  const Vec2 away = glm::normalize(Seen(bear) - middle);
  for (int drag = 0, beyond = 0; drag < 30 && beyond < 6; ++drag) {
    const std::optional<Vec2> ground = NothingUnder(middle);
    ASSERT_TRUE(ground) << "a free place on the screen to drag";
    game.DragAt(*ground, *ground + away * 250.0f);
    game.Wait(0.5f);
    if (!InSight(Seen(bear))) ++beyond;
  }
  game.Wait(2);
  ASSERT_FALSE(InSight(Seen(bear))) << "the bear is out of view";

  game.Tap(kOrderButton);
  WaitForView(game, UIDefine::UIOrderSystemView);
  game.Wait(1);
  const int gold = Coins(kIslandGold);
  game.Tap(std::string(kOrderView) + "/ReceBtn");
  game.WaitUntil("the served dish's guide", [] { return Tutorial::GetInstance().InTutorial(); }, 10);
  const Tutorial& guide = Tutorial::GetInstance();
  ASSERT_EQ(guide.CurTriggerId(), "368");
  const Ptr<NormalArticle> dish =
      GameServer::GetInstance().spriteProxy->GetSprite<NormalArticle>(guide.LastItemSpriteId());
  ASSERT_TRUE(dish);
  const Cell dishCell = dish->Coordinate();
  ASSERT_NE(DishOutOfReach(dishCell), "") << "the dish lands out of view";
  game.Wait(2);
  EXPECT_TRUE(guide.InOperScene()) << "the dish lit, waiting for its tap";
  ASSERT_EQ(DishOutOfReach(dishCell), "") << "the camera has brought the dish into view";
  const Vec2 dishSeen = Seen(dishCell);
  EXPECT_NEAR(dishSeen.x, middle.x, platform::Screen::Width() / 4.0f) << "the camera on the dish";
  EXPECT_NEAR(dishSeen.y, middle.y, platform::Screen::Height() / 4.0f) << "the camera on the dish";
  if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots) {
    game.Shot(std::filesystem::path(shots) / "served-out-of-view.png");
  }
  game.TapAt(Seen(dishCell));
  game.Wait(3);
  EXPECT_EQ(Coins(kIslandGold), gold + 60) << "the bear's pay";
  ASSERT_TRUE(Shows(game, "UITutorialView/ImageTextPanel")) << "Hazel says the order is done";
  game.Tap("UITutorialView/ImageTextPanel/BG");
  game.Wait(1);
  EXPECT_FALSE(guide.InTutorial());
  EXPECT_FALSE(guide.InOperScene());
  EXPECT_EQ(Completions("368"), 1);

  // The map is the player's again: a drag pans it.
  game.Wait(2);
  const Vec3 before = platform::Camera::Main()->GetNode().Position();
  const std::optional<Vec2> ground = NothingUnder(middle);
  ASSERT_TRUE(ground);
  game.DragAt(*ground, *ground + Vec2(200, 0));
  game.Wait(1);
  EXPECT_NE(platform::Camera::Main()->GetNode().Position(), before) << "the map pans again";
}

// A window of each shape the game is played at: 4:3, a small laptop's, 16:9 and 21:9.
struct Shape {
  const char* name;
  int width;
  int height;
};

class OrderGuideAtEveryShape : public testing::TestWithParam<Shape> {};

// Healthy free ground whose middle the player sees nearest a point of the screen, with free ground all round it.
Cell FreeCellSeenNear(Vec2 point) {
  const Ptr<TreasureProxy>& occupancy = GameServer::GetInstance().treasureProxy;
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  std::optional<Cell> nearest;
  float best = 0;
  for (int y = -12; y <= 12; ++y) {
    for (int x = -12; x <= 12; ++x) {
      const RectInt around = RectInt::At(Cell(x - 1, y - 1), {3, 3});
      if (!map->IsState(around, CellState::Normal) || !occupancy->CanPlaceArticle(around)) continue;
      const float distance = glm::length(Seen(Cell(x, y)) - point);
      if (!nearest || distance < best) nearest = Cell(x, y), best = distance;
    }
  }
  if (!nearest) throw Error("no free ground");
  return *nearest;
}

// At every shape, each hint of the first order's guide stands clear of the control its arrow points at, and Hazel's
// words at the first served dish clear of the dish that they ask the player to tap and of the arrow over it.
TEST_P(OrderGuideAtEveryShape, ItsWordsStandClearOfWhatTheyPointAt) {
  platform::Screen::SetWindowSize(GetParam().width, GetParam().height);
  Playtest game(PlaytestOptions{.dataFolder = platform::Files::MakeTemporaryFolder(), .guides = true});
  game.Start();
  game.Wait(2);
  IslandPlayer player(game);
  for (int i = 0; i < 20 && Tutorial::GetInstance().InTutorial(); ++i) player.FollowGuide();
  player.ReadStory();  // Hazel's praise of the first merge
  GameServer::GetInstance().player->tutorialProxy->SetCompletionCount("105");
  const Cell bear = FreeRowStart(1);
  game.Put(kBear, bear);
  game.WaitUntil("the order guide", [] { return Tutorial::GetInstance().InTutorial(); }, 5);
  game.Wait(1.5f);
  game.Tap("UITutorialView/ImageTextPanel/BG");
  game.Wait(1);
  ExpectHintsClearOf(game, {kOrderButton});
  game.Tap("UITutorialView/ClickAreaPanel/FakeBtn");
  WaitForView(game, UIDefine::UIOrderSystemView);
  game.Wait(1.5f);
  ExpectHintsClearOf(game, {std::string(kOrderView) + "/Needs", std::string(kOrderView) + "/Selected",
                            std::string(kOrderView) + "/AllOrders/0/Bg"});
  game.Tap("UITutorialView/ClickAreaPanel/ScreenBtn");
  game.Wait(1.5f);
  for (int page = 0; page < 2; ++page) {
    game.Tap("UITutorialView/ImageTextPanel/BG");
    game.Wait(1);
  }
  IngredientFound(FreeRowStart(2), 117001);
  IngredientFound(FreeRowStart(2), 117003);
  game.Wait(1);
  ASSERT_TRUE(Shows(game, "UITutorialView/ClickAreaPanel/FakeBtn")) << "Make, lit";
  ExpectHintsClearOf(game, {std::string(kOrderView) + "/CookBtn", "UIOrderSystemView/Panel/Content/SeasonInfo"});
  game.Tap("UITutorialView/ClickAreaPanel/FakeBtn");
  game.Wait(0.5f);
  ASSERT_EQ(Porridge()->State, OrderState::COOKING);
  game.Tap("UIOrderSystemView/Panel/Content/Close");
  game.WaitUntil("the dish cooked", [] { return Porridge()->State == OrderState::COOKED; }, 200);
  game.Wait(1.5f);
  if (IsOpen(UIDefine::UIOrderSystemView)) {
    game.Tap("UIOrderSystemView/Panel/Content/Close");
    game.Wait(1.5f);
  }
  // The player pans the bear towards the corner where Hazel's words come, at the bottom right.
  const Vec2 screen = platform::Screen::Size();
  const Vec2 corner(screen.x * 0.62f, screen.y * 0.22f);
  const Vec2 from = Seen(FreeCellSeenNear(screen * 0.5f));
  game.DragAt(from, from + corner - Seen(bear));
  game.Wait(1);
  game.Tap(kOrderButton);
  WaitForView(game, UIDefine::UIOrderSystemView);
  game.Wait(1);
  game.Tap(std::string(kOrderView) + "/ReceBtn");
  game.WaitUntil("the served dish's guide", [] { return Tutorial::GetInstance().InOperScene(); }, 10);
  game.Wait(1.5f);
  const Ptr<NormalArticle> dish =
      GameServer::GetInstance().spriteProxy->GetSprite<NormalArticle>(Tutorial::GetInstance().LastItemSpriteId());
  ASSERT_TRUE(dish);
  const Ptr<HUDBase> arrow =
      HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(dish->SpriteID(), HUDType::GuidanceArrow);
  ASSERT_TRUE(arrow && arrow->IsShowing());
  ASSERT_TRUE(Shows(game, "UITutorialView/MiniPortraitPanel"));
  // With FERN_SHOTS set, the served dish's guide goes to that folder.
  if (const char* folder = std::getenv("FERN_SHOTS"); folder && *folder) {
    game.Shot(std::filesystem::path(folder) / Format("served-guide-{0}.png", GetParam().name));
  }
  for (int frame = 0; frame < 60; frame += 5) {
    const Rect words =
        platform::Union(ClearOfViews::OnScreen(*game.Find("UITutorialView/MiniPortraitPanel/MiniPortrait/Face")),
                        ClearOfViews::OnScreen(*game.Find("UITutorialView/MiniPortraitPanel/MiniPortrait/Info")));
    EXPECT_FALSE(words.Contains(Seen(dish->Coordinate()))) << "Hazel's words on the dish at frame " << frame;
    const std::optional<Rect> pointer = OnScreen(*arrow);
    EXPECT_FALSE(pointer && words.Overlaps(*pointer)) << "Hazel's words on the arrow at frame " << frame;
    game.Frames(5);
  }
}

INSTANTIATE_TEST_SUITE_P(OrderGuide, OrderGuideAtEveryShape,
                         testing::Values(Shape{"FourThree", 1024, 768}, Shape{"SmallLaptop", 1024, 640},
                                         Shape{"SixteenNine", 1920, 1080}, Shape{"TwentyOneNine", 2520, 1080}),
                         [](const testing::TestParamInfo<Shape>& shape) { return std::string(shape.param.name); });

class CustomerBesideNewTasksAtEveryShape : public testing::TestWithParam<Shape> {};

// What a finger meets of the interface over the area, at its middle and near its corners.
std::vector<std::string> InterfaceOver(const Rect& area) {
  std::vector<std::string> over;
  for (const Vec2 share : {Vec2(0.5f), Vec2(0.2f, 0.2f), Vec2(0.8f, 0.2f), Vec2(0.2f, 0.8f), Vec2(0.8f, 0.8f)}) {
    for (const platform::Hit& hit : platform::HitTestAll(area.Min() + area.Size() * share)) {
      if (hit.isWidget && hit.camera != platform::Camera::Main()) over.push_back(hit.node->Path());
    }
  }
  return over;
}

// Moves the view as the player's pans would, so that the sprite's body is drawn round the point of the screen.
void ViewWithTheBodyAt(Playtest& game, const BaseSprite& sprite, Vec2 point) {
  for (int pass = 0; pass < 2; ++pass) {
    const std::optional<Rect> body = DrawnOnScreen(sprite);
    ASSERT_TRUE(body);
    const Ref<platform::Camera> camera = platform::Camera::Main();
    const Vec3 from = camera->ScreenToWorldPoint(Vec3(body->Center(), 10));
    const Vec3 to = camera->ScreenToWorldPoint(Vec3(point, 10));
    platform::Node& eye = camera->GetNode();
    eye.SetPosition(eye.Position() + Vec3(from.x - to.x, from.y - to.y, 0));
    game.Frames(2);
  }
}

// The next locked task comes: its card opens, stands a moment and is tapped away, and the view settles behind it. The
// view after it is kept as the picture SHOT when FERN_SHOTS names a folder.
void ANewTaskCardComesAndGoes(Playtest& game, const std::string& shot) {
  NewHomelandTaskControl& tasks = *GameServer::GetInstance().player->newHomeTaskControl;
  ASSERT_FALSE(tasks.RuntimeData().LockedTaskIds.Empty());
  tasks.UnlockAllNewHomeTask(tasks.RuntimeData().LockedTaskIds.begin()->first);
  game.WaitUntil("the new task's card", [] { return IsOpen(UIDefine::UINewHomeCreateTaskView); }, 5);
  game.Wait(1.5f);
  game.Tap("UINewHomeCreateTaskView/BG");
  game.WaitUntil("the card put away", [] { return !IsOpen(UIDefine::UINewHomeCreateTaskView); }, 5);
  game.Wait(3);
  if (const char* folder = std::getenv("FERN_SHOTS"); folder && *folder) {
    game.Shot(std::filesystem::path(folder) / shot);
  }
}

// The bear stands just under the task column's last row, where the row of a task that comes next takes its place: the
// rows' counts take the press, and a tap on the bear's head went to a count. Behind the new task's card the view moves
// the bear and its wish clear of the row to come, so that once the card is put away and the row is in, a tap on the
// bear opens its order.
TEST_P(CustomerBesideNewTasksAtEveryShape, TheViewKeepsTheCustomerClearOfTheRowThatComes) {
  platform::Screen::SetWindowSize(GetParam().width, GetParam().height);
  Playtest game;
  game.Start();
  game.Wait(2);
  const std::string content = "UINewHomeTaskItemGateView/Panel/Left/Scroll View/Viewport/Content";
  const Ref<platform::Node> rows = game.Find(content);
  ASSERT_TRUE(rows);
  std::optional<Rect> last;
  for (const Ptr<platform::Node>& row : rows->Children()) {
    if (!row->ActiveInHierarchy() || !row->Name().starts_with("TaskItem")) continue;
    const Rect seen = ClearOfViews::OnScreen(*row);
    const Vec2 screen = platform::Screen::Size();
    // The lowest row on the screen: the one furthest from the top edge.
    const auto fromTop = [&](const Rect& r) { return std::min(r.y, screen.y - r.Max().y); };
    if (!last || fromTop(seen) > fromTop(*last)) last = seen;
  }
  ASSERT_TRUE(last) << "the column shows a task";
  const Vec2 screen = platform::Screen::Size();
  const float down = last->Center().y < screen.y / 2 ? 1.f : -1.f;
  const Vec2 next = last->Center() + Vec2(0, down * last->height * 1.2f);

  const Cell cell = FreeRowStart(1);
  game.Put(kBear, cell);
  game.WaitUntil("the bear's wish", [] { return Porridge() != nullptr; }, 10);
  game.Wait(1.5f);
  const Ptr<NormalArticle> bear = ArticleAt(cell);
  ASSERT_TRUE(bear);
  // The view as the player left it, the bear's figure where the next row comes.
  ViewWithTheBodyAt(game, *bear, next);
  const Vec2 offset = DrawnOnScreen(*bear)->Center() - PictureOnScreen(*bear)->Center();
  ViewWithTheBodyAt(game, *bear, next + offset);
  ASSERT_TRUE(PictureOnScreen(*bear)->Contains(next)) << "the bear stands where the next row comes";
  const Vec2 before(platform::Camera::Main()->GetNode().Position());
  if (const char* folder = std::getenv("FERN_SHOTS"); folder && *folder) {
    game.Shot(std::filesystem::path(folder) / Format("customer-before-new-tasks-{0}.png", GetParam().name));
  }

  ANewTaskCardComesAndGoes(game, Format("customer-beside-new-tasks-{0}.png", GetParam().name));
  if (HasFatalFailure()) return;
  const std::optional<Rect> body = PictureOnScreen(*bear);
  ASSERT_TRUE(body && InSight(body->Center())) << "the bear stays in sight";
  EXPECT_EQ(InterfaceOver(*body), std::vector<std::string>()) << "over the bear";
  // The view moves the bear out from under the row by a short slide, not a jump that puts it in the middle, far from
  // where the player had the rest of the island: within two and a half of its heights.
  const platform::Camera& camera = *platform::Camera::Main();
  const Vec2 after(camera.GetNode().Position());
  const float slide =
      glm::length(Vec2(camera.WorldToScreenPoint(Vec3(before, 0))) - Vec2(camera.WorldToScreenPoint(Vec3(after, 0))));
  EXPECT_LT(slide, 2.5f * body->height) << "the view slid so far behind the card";
  const Ptr<HUDBase> wish =
      HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(bear->SpriteID(), HUDType::IconMark_Heroic);
  ASSERT_TRUE(wish && wish->IsShowing());
  EXPECT_EQ(InterfaceOver(*OnScreen(*wish)), std::vector<std::string>()) << "over the bear's wish";
  game.TapAt(body->Center());
  game.WaitUntil("the bear's order", [] { return IsOpen(UIDefine::UIOrderSystemView); }, 3);
}

// The bear stands half under the Orders button, away from the task column: the new task's rows will not come over it,
// so behind the card the view stays where the player left it, rather than jump to bring the bear out.
TEST_P(CustomerBesideNewTasksAtEveryShape, ACustomerWhereNoRowComesLeavesTheViewWhereItWas) {
  platform::Screen::SetWindowSize(GetParam().width, GetParam().height);
  Playtest game;
  game.Start();
  game.Wait(2);
  const Cell cell = FreeRowStart(1);
  game.Put(kBear, cell);
  game.WaitUntil("the bear's wish", [] { return Porridge() != nullptr; }, 10);
  game.Wait(1.5f);
  const Ptr<NormalArticle> bear = ArticleAt(cell);
  ASSERT_TRUE(bear);
  const Ref<platform::Node> orders = game.Find(kOrderButton);
  ASSERT_TRUE(orders);
  const Rect button = ClearOfViews::OnScreen(*orders);
  ViewWithTheBodyAt(game, *bear, button.Center() - Vec2(button.width * 0.25f, 0));
  game.Wait(1);
  const std::optional<Rect> before = DrawnOnScreen(*bear);
  ASSERT_TRUE(before && InSight(before->Center())) << "the bear in sight";
  ASSERT_NE(InterfaceOver(*before), std::vector<std::string>()) << "the bear half under the Orders button";
  const Vec3 view = platform::Camera::Main()->GetNode().Position();
  if (const char* folder = std::getenv("FERN_SHOTS"); folder && *folder) {
    game.Shot(std::filesystem::path(folder) / Format("customer-aside-before-{0}.png", GetParam().name));
  }

  ANewTaskCardComesAndGoes(game, Format("customer-aside-after-{0}.png", GetParam().name));
  if (HasFatalFailure()) return;
  const Vec3 now = platform::Camera::Main()->GetNode().Position();
  EXPECT_NEAR(now.x, view.x, 1e-3f) << "the view moved across";
  EXPECT_NEAR(now.y, view.y, 1e-3f) << "the view moved up or down";
}

INSTANTIATE_TEST_SUITE_P(OrdersPlay, CustomerBesideNewTasksAtEveryShape,
                         testing::Values(Shape{"FourThree", 1024, 768}, Shape{"SmallLaptop", 1024, 640},
                                         Shape{"SixteenNine", 1280, 720}, Shape{"TwentyOneNine", 2520, 1080}),
                         [](const testing::TestParamInfo<Shape>& shape) { return std::string(shape.param.name); });

// While Hazel waits for the tap on the served dish, a window opened from the buttons stands over her words. A dish that
// goes meanwhile (sold, dug up, or only its record brought back by a restart) can never be tapped: her step is passed
// as if it had been, the island is freed, and the guide ends on her last word.
TEST(OrderGuide, ADishGoneWhileItsGuideWaitsForItsTapPassesTheStep) {
  Playtest game(PlaytestOptions{.dataFolder = platform::Files::MakeTemporaryFolder(), .guides = true});
  game.Start();
  game.Wait(2);
  IslandPlayer player(game);
  for (int i = 0; i < 20 && Tutorial::GetInstance().InTutorial(); ++i) player.FollowGuide();
  player.ReadStory();  // Hazel's praise of the first merge
  ASSERT_FALSE(Tutorial::GetInstance().InTutorial());
  for (const char* met : {"367", "105"}) GameServer::GetInstance().player->tutorialProxy->SetCompletionCount(met);
  game.Put(kPorridge, FreeRowStart(1));
  const Tutorial& guide = Tutorial::GetInstance();
  game.WaitUntil("the served dish's guide", [&] { return guide.InOperScene(); }, 5);
  ASSERT_EQ(guide.CurTriggerId(), "368");
  game.Wait(1);
  // Her words speak of the island: the shop, opened from its button meanwhile, stands over them until it shuts.
  ASSERT_TRUE(Shows(game, "UITutorialView/MiniPortraitPanel"));
  game.Tap("UIHeroInstanceView/btn_Shop");
  WaitForView(game, UIDefine::UIShopView_new);
  game.Wait(1);
  EXPECT_FALSE(Shows(game, "UITutorialView/MiniPortraitPanel")) << "Hazel drawn over the shop";
  UIManager::GetInstance().Close(UIDefine::UIShopView_new);
  game.Wait(1.5f);
  EXPECT_TRUE(Shows(game, "UITutorialView/MiniPortraitPanel")) << "back once the shop has shut";
  Notify(MSG_SPRITE_DESTROY, guide.LastItemSpriteId());
  game.Wait(1);
  EXPECT_FALSE(guide.InOperScene()) << "the island is no longer held for a dish that is gone";
  ASSERT_TRUE(Shows(game, "UITutorialView/ImageTextPanel")) << "her last word";
  game.Tap("UITutorialView/ImageTextPanel/BG");
  game.Wait(1);
  EXPECT_FALSE(guide.InTutorial());
  EXPECT_EQ(Completions("368"), 1);
}

// Hazel's small portrait stands in a corner of the screen, where the buttons over the map are too: on a small window,
// at 16:9 and on a 21:9 phone, her face and words leave every button whole, Orders and Lock among them.
TEST(OrderGuide, TheServedDishsPortraitLeavesTheButtonsInSight) {
  for (const Vec2 window : {Vec2(1024, 640), Vec2(1280, 720), Vec2(2520, 1080)}) {
    InAnotherRun([window] {
      SCOPED_TRACE(window.x);
      Playtest game(PlaytestOptions{.dataFolder = platform::Files::MakeTemporaryFolder(), .guides = true});
      platform::Screen::SetWindowSize(static_cast<int>(window.x), static_cast<int>(window.y));
      game.Start();
      game.Wait(2);
      IslandPlayer player(game);
      for (int i = 0; i < 20 && Tutorial::GetInstance().InTutorial(); ++i) player.FollowGuide();
      player.ReadStory();  // Hazel's praise of the first merge
      ASSERT_FALSE(Tutorial::GetInstance().InTutorial());
      for (const char* met : {"367", "105"}) GameServer::GetInstance().player->tutorialProxy->SetCompletionCount(met);
      game.Put(kPorridge, FreeRowStart(1));
      game.WaitUntil("the served dish's guide", [] { return Tutorial::GetInstance().InOperScene(); }, 5);
      game.Wait(1);
      ASSERT_TRUE(Shows(game, "UITutorialView/MiniPortraitPanel"));
      const Rect portrait =
          platform::Union(ClearOfViews::OnScreen(*game.Find("UITutorialView/MiniPortraitPanel/MiniPortrait/Face")),
                          ClearOfViews::OnScreen(*game.Find("UITutorialView/MiniPortraitPanel/MiniPortrait/Info")));
      const std::vector<Rect> buttons = HUDManager::GetInstance().ScreenParts();
      ASSERT_GE(buttons.size(), 5u);
      for (const Rect& button : buttons) {
        EXPECT_FALSE(portrait.Overlaps(button))
            << "her words " << portrait.x << "," << portrait.y << " " << portrait.width << "x" << portrait.height
            << " over a button at " << button.x << "," << button.y;
      }
      EXPECT_GE(portrait.x, 0);
      EXPECT_LE(portrait.x + portrait.width, platform::Screen::Width()) << "whole on the screen";
    });
  }
}

// Each tab shows its panel at the first tap, and the flowers' sheet, locked at first, says why it does not open.
TEST(OrdersPlay, EachTabAnswersItsFirstTap) {
  Playtest game;
  game.Start();
  game.Wait(1);
  game.Tap(kOrderButton);
  WaitForView(game, UIDefine::UIOrderSystemView);
  const auto shown = [&game](std::string_view path) {
    const Ref<platform::Node> node = game.Find(std::string("UIOrderSystemView/Panel/Content/") + std::string(path));
    return node && node->ActiveInHierarchy();
  };
  game.Tap("UIOrderSystemView/Panel/Content/RecipeBtn");
  game.Wait(0.5f);
  EXPECT_TRUE(shown("RecipePanel"));
  game.Tap("UIOrderSystemView/Panel/Content/FoodBtn");
  game.Wait(0.5f);
  EXPECT_TRUE(shown("FoodPanel"));
  game.Tap(std::string(kSheets) + "/FlowerOrderBtn");
  game.Wait(0.3f);
  EXPECT_TRUE(IsOpen(UIDefine::UITipsView)) << "the locked sheet says that no flower customer has come yet";
  EXPECT_TRUE(shown("FoodPanel")) << "and stays where it was";
}

// The sheets' tabs stand inside the window's frame, clear of the customer's card, on a squat window, at 4:3 and at
// 16:9, for the dishes as for the wardrobe, which draws under them: a tap on Dishes from the wardrobe goes back to the
// dishes.
TEST(OrdersPlay, TheSheetsTabsStandInsideTheWindowAndAnswerFromTheWardrobe) {
  Playtest game;
  game.Start();
  game.Wait(1);
  Orders().Data().IsClothOpen = true;
  const std::string panel = "UIOrderSystemView/Panel/";
  const std::vector<std::string> tabs = {std::string(kSheets) + "/FoodOrderBtn",
                                         std::string(kSheets) + "/FlowerOrderBtn",
                                         std::string(kSheets) + "/ClothOrderBtn"};
  for (const auto& [width, height] : {std::pair{1024, 640}, std::pair{1024, 768}, std::pair{1920, 1080}}) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    platform::Screen::SetWindowSize(width, height);
    game.Wait(0.5f);
    game.Tap(kOrderButton);
    WaitForView(game, UIDefine::UIOrderSystemView);
    game.Wait(0.5f);
    for (const auto& [window, card] : {std::pair{"Content", "ActorBg"}, std::pair{"Content2", "ActorView"}}) {
      SCOPED_TRACE(window);
      if (std::string_view(window) == "Content2") {
        game.Tap(tabs[2]);
        game.Wait(0.5f);
      }
      ASSERT_TRUE(Shows(game, panel + window));
      const Rect frame = ClearOfViews::OnScreen(*game.Find(panel + window));
      // The wood of the frame, drawn inside the window's edge.
      const float wood = 0.02f * platform::Screen::Size().y;
      const Rect inside{frame.x + wood, frame.y + wood, frame.width - 2 * wood, frame.height - 2 * wood};
      for (const std::string& tab : tabs) {
        const Rect at = ClearOfViews::OnScreen(*game.Find(tab));
        EXPECT_TRUE(inside.Contains(at.Min()) && inside.Contains(at.Max()))
            << tab << " at " << at.x << "," << at.y << " " << at.width << "x" << at.height << ", inside the frame "
            << inside.x << "," << inside.y << " " << inside.width << "x" << inside.height;
        const std::string beside = Format("{0}{1}/{2}", panel, window, card);
        EXPECT_FALSE(at.Overlaps(ClearOfViews::OnScreen(*game.Find(beside)))) << tab << " over " << beside;
      }
    }
    game.Tap(tabs[0]);
    game.Wait(0.5f);
    EXPECT_TRUE(Shows(game, panel + "Content")) << "Dishes answers from the wardrobe";
    EXPECT_FALSE(Shows(game, panel + "Content2"));
    UIManager::GetInstance().Close(UIDefine::UIOrderSystemView);
    game.Wait(1);
  }
}

// What is missing opens in the middle of the screen over the dimmed order window, like every other popup, and wholly
// inside it, from 4:3 to 16:9.
TEST(OrdersPlay, MissingIngredientsOpenInTheMiddleOfTheScreen) {
  Playtest game;
  game.Start();
  game.Wait(1);
  BearOrders(game);
  game.Tap(std::string(kOrderView) + "/CookBtn");
  game.Wait(0.5f);
  ASSERT_TRUE(Shows(game, "UIOrderSystemView/Panel/LackPanel")) << "nothing is in the store yet";
  for (const auto& [width, height] : {std::pair{1024, 640}, std::pair{1024, 768}, std::pair{1280, 720}}) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    platform::Screen::SetWindowSize(width, height);
    game.Wait(0.5f);
    const Rect window = ClearOfViews::OnScreen(*game.Find("UIOrderSystemView/Panel/LackPanel/Panel"));
    const float screen = platform::Screen::Size().x;
    EXPECT_NEAR(window.Center().x, screen / 2, 0.01f * screen);
    EXPECT_GE(window.x, 0);
    EXPECT_LE(window.Max().x, screen);
  }
}

// A tap on a dish of this season in the recipe book names it over what it takes and what it pays.
TEST(OrdersPlay, ARecipesDetailNamesItsDish) {
  Playtest game;
  game.Start();
  game.Wait(1);
  BearOrders(game);
  game.Tap("UIOrderSystemView/Panel/Content/RecipeBtn");
  game.Wait(0.5f);
  const Ref<platform::Node> porridge =
      game.Find("UIOrderSystemView/Panel/Content/RecipePanel/Scroll View/Viewport/Content/SeasonContent0")->Child(0);
  game.TapAt(OnScreen(porridge));
  game.Wait(0.5f);
  ASSERT_TRUE(Shows(game, "UIOrderSystemView/Panel/RecipeDetailPanel"));
  const std::string name = Localize(TableDatas::GetDataArticle(kPorridge, "Namekey").value_or(""));
  ASSERT_FALSE(name.empty());
  const Ref<platform::Node> title = game.Find("UIOrderSystemView/Panel/RecipeDetailPanel/RecipeDetail/Content/Name");
  ASSERT_TRUE(title && title->ActiveInHierarchy());
  EXPECT_EQ(title->GetComponent<platform::Text>()->GetText(), name);
}

// A tap on an ingredient held out of its season says in which seasons it is used, by name, one season or several.
TEST(OrdersPlay, AnIngredientOutOfSeasonNamesTheSeasonsThatUseIt) {
  Playtest game;
  game.Start();
  game.Wait(1);
  const OrderSeason now = Orders().CurOrderSeason();
  const std::pair<OrderSeason, const char*> seasons[] = {{OrderSeason::SPRING, "烹饪描述文字102"},
                                                         {OrderSeason::SUMMER, "烹饪描述文字103"},
                                                         {OrderSeason::AUTUMN, "烹饪描述文字104"},
                                                         {OrderSeason::WINTER, "烹饪描述文字105"}};
  // Every ingredient that is not this season's, each used in one season or more.
  std::vector<int> held;
  for (const auto& [id, info] : OrderConfig::FoodInfos()) {
    if (info.OrderType != OrderType::FOOD || HasSeason(info.OrderSeason, now)) continue;
    if (std::ranges::any_of(seasons, [&](const auto& s) { return HasSeason(info.OrderSeason, s.first); }))
      held.push_back(id);
  }
  ASSERT_FALSE(held.empty());
  for (const int id : held) Notify(MSG_ORDER_OPER_FOOD, id, 1, FoodOper::GAIN);
  BearOrders(game);
  game.Tap("UIOrderSystemView/Panel/Content/FoodBtn");
  game.Wait(0.5f);
  const Ref<platform::Node> stale =
      game.Find("UIOrderSystemView/Panel/Content/FoodPanel/Scroll View/Viewport/Content/StaleContent");
  ASSERT_TRUE(stale);
  int tapped = 0;
  for (int i = 0; i < stale->ChildCount(); ++i) {
    const Ref<platform::Node> icon = stale->Child(i);
    if (!icon->ActiveInHierarchy()) continue;
    game.TapAt(OnScreen(icon));
    game.Wait(0.5f);
    ASSERT_TRUE(Shows(game, "UIOrderSystemView/Panel/FoodTipPanel")) << "icon " << i;
    if (const char* shots = std::getenv("FERN_SHOTS"))
      game.Shot(std::filesystem::path(shots) / Format("ingredient_tip_{0}.png", i));
    const std::string text = game.Find("UIOrderSystemView/Panel/FoodTipPanel/FoodTip/Content/Text")
                                 ->GetComponent<platform::Text>()
                                 ->GetText();
    SCOPED_TRACE(text);
    EXPECT_EQ(text.find('{'), std::string::npos) << "every hole filled";
    EXPECT_FALSE(
        ClearOfViews::OnScreen(*game.Find("UIOrderSystemView/Panel/FoodTipPanel/FoodTip/Content/Text"))
            .Overlaps(ClearOfViews::OnScreen(*game.Find("UIOrderSystemView/Panel/FoodTipPanel/FoodTip/Content/Icon"))))
        << "the words stand beside the picture";
    const auto named = std::ranges::find_if(held, [&](int id) {
      return ContainsText(text, Localize(TableDatas::GetDataArticle(id, "Namekey").value_or("")));
    });
    ASSERT_NE(named, held.end()) << "the tip names the ingredient";
    const FoodInfo& info = *OrderConfig::GetFoodInfo(*named);
    for (const auto& [season, key] : seasons)
      EXPECT_EQ(ContainsText(text, Localize(key)), HasSeason(info.OrderSeason, season)) << key;
    ++tapped;
    UIManager::GetInstance().Close(UIDefine::UIOrderSystemView);
    game.Wait(0.5f);
    game.Tap(kOrderButton);
    WaitForView(game, UIDefine::UIOrderSystemView);
    game.Tap("UIOrderSystemView/Panel/Content/FoodBtn");
    game.Wait(0.5f);
  }
  EXPECT_EQ(tapped, static_cast<int>(held.size()));
}

// The locked flowers' sheet says that no flower customer has come yet. The toast stands clear of the Orders title,
// its close and its tabs, below the window where there is room, on a squat window, at 4:3 and at 16:9. A widget over
// the dimmed map takes no taps there, and the toast stands over it rather than be lifted onto the window.
TEST(OrdersPlay, TheLockedFlowersToastStandsClearOfTheWindowOverAWidgetOfTheDimmedMap) {
  Playtest game;
  game.Start();
  game.Wait(1);
  game.Tap(kOrderButton);
  WaitForView(game, UIDefine::UIOrderSystemView);
  const std::string content = "UIOrderSystemView/Panel/Content/";
  const std::vector<std::string> parts = {content + "Title",
                                          content + "Text",
                                          content + "Close",
                                          content + "OrderBtn",
                                          content + "RecipeBtn",
                                          content + "FoodBtn",
                                          std::string(kSheets) + "/FoodOrderBtn",
                                          std::string(kSheets) + "/FlowerOrderBtn"};
  for (const auto& [width, height] : {std::pair{1024, 640}, std::pair{1024, 768}, std::pair{1280, 720}}) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    platform::Screen::SetWindowSize(width, height);
    game.Wait(4.5f);  // the last toast has gone
    // The player has panned the map so that a widget over it, as the felling bar of the pine, stands at the screen's
    // foot, where the toast goes, under the window's dimmer.
    {
      std::optional<Rect> low;
      for (const Rect& w : HUDManager::GetInstance().WidgetsOnScreen())
        if (std::abs(w.Center().x - platform::Screen::Size().x / 2) < 400 && (!low || w.y < low->y)) low = w;
      ASSERT_TRUE(low);
      platform::Camera& camera = *platform::Camera::Main();
      const Vec3 by = camera.ScreenToWorldPoint(Vec3(0, low->y - 30, 0)) - camera.ScreenToWorldPoint(Vec3(0, 0, 0));
      camera.GetNode().SetPosition(camera.GetNode().Position() + by);
      game.Wait(0.3f);
    }
    game.Tap(std::string(kSheets) + "/FlowerOrderBtn");
    game.Wait(0.3f);
    ASSERT_EQ(ShownToasts().size(), 1u);
    if (const char* shots = std::getenv("FERN_SHOTS")) {
      game.Shot(std::filesystem::path(shots) / Format("flowers_toast_{0}x{1}.png", width, height));
    }
    for (const std::string& part : parts) ASSERT_TRUE(game.Find(part)) << part;
    for (const std::string& covered : PartsUnderToasts(game, parts)) ADD_FAILURE() << covered;
    const Rect window = ClearOfViews::OnScreen(*game.Find("UIOrderSystemView/Panel/Content"));
    const Rect toast = ShownToasts().front();
    if (window.y >= toast.height + 2 * ClearOfViews::kMargin) {
      EXPECT_LE(toast.Max().y, window.y) << "below the window, where there is room for it";
    }
  }
}

// From the recipes and the ingredients, as from the order, the locked flowers' toast is never drawn on the Orders
// title's ribbon, its close or its tabs on a squat window, neither while it stays nor as it rises and fades: the rows
// of a list scrolled out of sight below the window, where the toast stands, are in nobody's way.
TEST(OrdersPlay, TheLockedFlowersToastKeepsOffTheTitleAsItRises) {
  Playtest game;
  game.Start();
  platform::Screen::SetWindowSize(1024, 640);
  game.Wait(1);
  game.Tap(kOrderButton);
  WaitForView(game, UIDefine::UIOrderSystemView);
  const std::string content = "UIOrderSystemView/Panel/Content/";
  const std::vector<std::string> parts = {content + "Title",     content + "Close",   content + "OrderBtn",
                                          content + "RecipeBtn", content + "FoodBtn", std::string(kSheets)};
  for (const char* tab : {"OrderBtn", "RecipeBtn", "FoodBtn"}) {
    SCOPED_TRACE(tab);
    game.Tap(content + tab);
    game.Wait(0.5f);
    game.Tap(std::string(kSheets) + "/FlowerOrderBtn");
    int drawn = 0;
    for (float time = 0; time < 4.5f; time += 1.0f / 30) {
      game.Wait(1.0f / 30);
      const Ptr<UIBaseView> bar = UIManager::GetInstance().GetPanelView(UIDefine::UITipsView);
      if (!bar || !bar->IsOpen()) continue;
      for (const Ref<platform::Node>& toast : bar->Root()->ChildList()) {
        if (!toast->ActiveInHierarchy() || toast->Name() != "Bg") continue;
        if (toast->GetComponent<platform::CanvasGroup>()->Alpha() <= 0.05f) continue;
        ++drawn;
        const Rect at = ClearOfViews::OnScreen(*toast);
        for (const std::string& part : parts) {
          EXPECT_FALSE(at.Overlaps(ClearOfViews::OnScreen(*game.Find(part))))
              << "at " << time << " s, the toast at " << at.x << "," << at.y << " over " << part;
        }
      }
      if (::testing::Test::HasFailure()) return;
      const char* shots = std::getenv("FERN_SHOTS");
      if (shots && drawn == 1) game.Shot(std::filesystem::path(shots) / Format("flowers_toast_from_{0}.png", tab));
    }
    EXPECT_GT(drawn, 30);
  }
}

// With the bear under the buttons down the right, as where a task's Go brings the camera, its mark stands clear of
// them but by the bear, beside or over it, never a few cells away over a pine or the clouds, where a player would
// take it for another's.
void MarkStaysByTheCustomerUnderTheButtons(int width, int height) {
  Playtest game({.dataFolder = platform::Files::MakeTemporaryFolder()});
  game.Start();
  platform::Screen::SetWindowSize(width, height);
  game.Wait(1);
  const Cell cell = FreeRowStart(1);
  game.Put(kBear, cell);
  game.WaitUntil("the bear's mark", [&] { return MarkOver(cell).has_value(); }, 10);
  platform::Camera& camera = *platform::Camera::Main();
  const auto bear = [&] { return Vec2(camera.WorldToScreenPoint(ArticleAt(cell)->SpriteSceneObject()->Position())); };
  const auto pan = [&](Vec2 from, Vec2 to) {
    const Vec3 a = camera.ScreenToWorldPoint(Vec3(from, 0));
    const Vec3 b = camera.ScreenToWorldPoint(Vec3(to, 0));
    platform::Node& node = camera.GetNode();
    node.SetPosition(node.Position() + Vec3(a.x - b.x, a.y - b.y, 0));
  };
  const Ptr<HUDBase> mark =
      HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(ArticleAt(cell)->SpriteID(), HUDType::IconMark_Heroic);
  ASSERT_TRUE(mark);
  // Where the mark stands from the bear in the middle of the screen, clear of everything.
  pan(bear(), platform::Screen::Size() / 2.f);
  game.Frames(3);
  ASSERT_TRUE(fern::OnScreen(*mark));
  const Vec2 rest = fern::OnScreen(*mark)->Center() - bear();
  const Ref<platform::Node> column = game.Find("UIHeroInstanceView/Panel/Content_RB");
  ASSERT_TRUE(column);
  int aside = 0;
  for (const Ptr<platform::Node>& button : column->Children()) {
    if (!button->ActiveInHierarchy() || !button->GetComponent<platform::Button>()) continue;
    // Where the mark rests, not where it last stood aside: panned from there, the bear went on past the column to the
    // screen's edge, with no room by it.
    pan(bear() + rest, OnScreen(button));
    game.Frames(3);
    const std::optional<Rect> drawn = fern::OnScreen(*mark);
    ASSERT_TRUE(drawn) << button->Name();
    // With the bear out of sight below the screen's foot, its mark goes with it.
    const Rect screen{0, 0, platform::Screen::Size().x, platform::Screen::Size().y};
    if (!screen.Contains(bear())) continue;
    const Vec2 offset = drawn->Center() - bear();
    const float moved = glm::distance(offset, rest);
    if (moved < 1) continue;
    ++aside;
    EXPECT_LT(moved, std::max(drawn->width, drawn->height))
        << "under " << button->Name() << ": the mark at " << drawn->Center().x << "," << drawn->Center().y
        << " and the bear at " << bear().x << "," << bear().y;
  }
  EXPECT_GE(aside, 1) << "the mark stood aside of a button at least once";
  if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots) {
    game.Shot(std::filesystem::path(shots) / ("wish_by_bear_" + std::to_string(height) + ".png"));
  }
}

TEST(OrdersPlay, TheMarkOverACustomerUnderTheButtonsStaysByTheCustomerAt4x3) {
  MarkStaysByTheCustomerUnderTheButtons(1024, 768);
}

TEST(OrdersPlay, TheMarkOverACustomerUnderTheButtonsStaysByTheCustomerOnASmallLaptop) {
  MarkStaysByTheCustomerUnderTheButtons(1024, 640);
}

}  // namespace
}  // namespace fern

namespace fern {
namespace {

// Where a sprite stands drawn on the screen, with the arrow over it while one shows; a creature drawn by its skeleton
// where its pose stands, not the room that its skeleton keeps to move in.
std::optional<Rect> DrawnWithArrow(const BaseSprite& sprite) {
  const Ref<platform::Node> node = sprite.Graphic() ? sprite.Graphic()->GetSceneObject() : nullptr;
  if (!node) return std::nullopt;
  std::optional<Rect> drawn;
  const platform::Camera& camera = *platform::Camera::Main();
  for (const Ref<platform::Renderer>& renderer : node->GetComponentsInChildren<platform::Renderer>()) {
    const auto* skeleton = dynamic_cast<const platform::SkeletonRenderer*>(renderer.Get());
    const Rect world =
        skeleton ? platform::Affine::FromMatrix(skeleton->GetNode().LocalToWorld()).Apply(skeleton->SetupBounds())
                 : renderer->Bounds();
    const Vec2 low = camera.WorldToScreenPoint(Vec3(world.Min(), 0));
    const Vec2 high = camera.WorldToScreenPoint(Vec3(world.Max(), 0));
    const Rect seen = Rect::FromCorners(glm::min(low, high), glm::max(low, high));
    drawn = drawn ? platform::Union(*drawn, seen) : seen;
  }
  const Ptr<HUDBase> arrow =
      HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(sprite.SpriteID(), HUDType::GuidanceArrow);
  if (const std::optional<Rect> shown = arrow && arrow->IsShowing() ? OnScreen(*arrow) : std::nullopt)
    drawn = drawn ? platform::Union(*drawn, *shown) : *shown;
  return drawn;
}

// The bear panned to `under` (a share of the screen), its cooked dish served from the Orders button; once the view
// settles, the dish and the bear rest on the screen with no button over them.
void ServeAndLook(Playtest& game, Cell bear, bool guided, Vec2 under, Vec2 size, std::string_view tag) {
  // The player has moved the view on: the bear now stands under the player's card and the icons below it.
  platform::Camera& camera = *platform::Camera::Main();
  const Vec3 from = camera.ScreenToWorldPoint(Vec3(Seen(bear), 0));
  const Vec3 to = camera.ScreenToWorldPoint(Vec3(platform::Screen::Size() * under, 0));
  camera.GetNode().SetPosition(camera.GetNode().Position() + Vec3(from.x - to.x, from.y - to.y, 0));
  game.Wait(1);
  if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots) {
    game.Shot(std::filesystem::path(shots) / Format("before_{0}x{1}_{2}{3}.png", size.x, size.y, guided, tag));
  }
  game.Tap(kOrderButton);
  WaitForView(game, UIDefine::UIOrderSystemView);
  game.Tap(std::string(kOrderView) + "/ReceBtn");
  if (guided) game.WaitUntil("Hazel's served guide", [] { return Tutorial::GetInstance().InTutorial(); }, 5);
  game.Wait(4);
  const std::optional<Cell> dish = DishBeside(bear);
  ASSERT_TRUE(dish);
  if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots) {
    game.Shot(std::filesystem::path(shots) / Format("served_{0}x{1}_{2}{3}.png", size.x, size.y, guided, tag));
  }
  for (const Cell cell : {*dish, bear}) {
    const std::optional<Rect> drawn = DrawnWithArrow(*ArticleAt(cell));
    ASSERT_TRUE(drawn);
    const Vec2 screen = platform::Screen::Size();
    EXPECT_TRUE(drawn->x >= 0 && drawn->y >= 0 && drawn->Max().x <= screen.x && drawn->Max().y <= screen.y)
        << (cell == bear ? "the bear" : "the dish") << " off the screen at " << drawn->x << "," << drawn->y;
    EXPECT_EQ(ScreenPartsOver(*drawn), std::vector<std::string>()) << (cell == bear ? "the bear" : "the dish");
  }
}

// A dish served from the Orders button while the player has panned its customer under the player's card and the icons
// below it: once the view settles, the dish and the bear rest where no button covers them, for the tap that the words
// ask for, on every window shape; the first time with Hazel's guide, which turns the camera to the dish, and after it
// without, where the view brings them out by itself: also on the next serve after the guided one, and after a restart,
// where the bear, loaded with the map before anything else, is the first sprite made.
TEST(OrderGuide, AServedDishAndItsCustomerRestClearOfTheButtons) {
  struct Case {
    bool guides;
    bool again;    // the guided serve first, its dish taken, and then the bear's next order served without a guide
    bool restart;  // the game closed with the dish cooked, and served in the next run
    Vec2 under;
  };
  for (const Case& each : {Case{true, false, false, Vec2(0.08f, 0.8f)}, Case{false, false, false, Vec2(0.08f, 0.8f)},
                           Case{false, false, false, Vec2(0.12f, 0.72f)}, Case{true, true, false, Vec2(0.12f, 0.72f)},
                           Case{true, true, true, Vec2(0.12f, 0.72f)}})
    for (const Vec2 size : {Vec2(1024, 768), Vec2(1024, 640), Vec2(1280, 720)}) {
      const auto& [guides, again, restart, under] = each;
      SCOPED_TRACE(Format("{0}x{1} {2} {3} {4} {5},{6}", size.x, size.y, guides, again, restart, under.x, under.y));
      const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
      InAnotherRun([&] {
        platform::Screen::SetWindowSize(static_cast<int>(size.x), static_cast<int>(size.y));
        Playtest game(PlaytestOptions{.dataFolder = folder, .guides = guides});
        game.Start();
        game.Wait(2);
        IslandPlayer player(game);
        for (int i = 0; i < 20 && Tutorial::GetInstance().InTutorial(); ++i) player.FollowGuide();
        player.ReadStory();
        const Cell bear = FreeRowStart(1);
        game.Put(kBear, bear);
        if (guides) game.WaitUntil("the order guide", [] { return Tutorial::GetInstance().InTutorial(); }, 5);
        game.Wait(2);
        for (int i = 0; i < 20 && Tutorial::GetInstance().InTutorial(); ++i) player.FollowGuide();
        ASSERT_FALSE(Tutorial::GetInstance().InTutorial());
        if (guides) {
          // The guide ends on the player's tap on Make, which has already asked for the missing ingredients.
          ASSERT_TRUE(IsOpen(UIDefine::UIOrderSystemView)) << "the guide leaves the order screen open";
          BuyTheMissingIngredients(game);
        } else {
          game.Tap(kOrderButton);
          WaitForView(game, UIDefine::UIOrderSystemView);
          CookBuyingTheIngredients(game);
        }
        game.Close(UIDefine::UIOrderSystemView);
        game.Wait(32);
        ASSERT_EQ(Porridge()->State, OrderState::COOKED);
        if (again) {
          game.Tap(kOrderButton);
          WaitForView(game, UIDefine::UIOrderSystemView);
          game.Tap(std::string(kOrderView) + "/ReceBtn");
          game.WaitUntil("Hazel's served guide", [] { return Tutorial::GetInstance().InTutorial(); }, 5);
          for (int i = 0; i < 20 && Tutorial::GetInstance().InTutorial(); ++i) player.FollowGuide();
          ASSERT_FALSE(Tutorial::GetInstance().InTutorial());
          if (const std::optional<Cell> first = DishBeside(bear)) {
            game.Tap(*first);
            game.Wait(2);
          }
          ASSERT_FALSE(DishBeside(bear)) << "the guided serve's dish is taken";
          game.WaitUntil(
              "the bear's next order", [] { return Porridge() != nullptr && Porridge()->State == OrderState::WAITING; },
              30);
          game.Tap(kOrderButton);
          WaitForView(game, UIDefine::UIOrderSystemView);
          CookBuyingTheIngredients(game);
          game.Close(UIDefine::UIOrderSystemView);
          game.Wait(32);
          ASSERT_EQ(Porridge()->State, OrderState::COOKED);
        }
        if (restart) return game.Quit();
        ServeAndLook(game, bear, guides && !again, under, size, again ? "_again" : "");
      });
      if (!restart) continue;
      InAnotherRun([&] {
        platform::Screen::SetWindowSize(static_cast<int>(size.x), static_cast<int>(size.y));
        Playtest game(PlaytestOptions{.dataFolder = folder, .guides = guides});
        game.Start();
        game.Wait(2);
        IslandPlayer player(game);
        player.PutAwayPopups();
        game.Wait(2);
        std::optional<Cell> bear;
        for (int x = -40; x <= 40 && !bear; ++x)
          for (int y = -40; y <= 40 && !bear; ++y)
            if (TableIdAt(Cell(x, y)) == kBear) bear = Cell(x, y);
        ASSERT_TRUE(bear);
        EXPECT_EQ(ArticleAt(*bear)->SpriteID(), 0) << "the bear is the first sprite made";
        ASSERT_EQ(Porridge()->State, OrderState::COOKED);
        ServeAndLook(game, *bear, false, under, size, "_restart");
      });
    }
}

}  // namespace
}  // namespace fern
