#include <gmock/gmock.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "base/format.h"
#include "base/numbers.h"
#include "checkin_mail/mail_post_controller.h"
#include "core/bus/message.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "level/messages.h"
#include "map/global_grid.h"
#include "map/map_transfer.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/messages.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "specials/bubbles/bubble_article.h"
#include "specials/bubbles/bubble_item_data.h"
#include "sprites/base_sprite.h"
#include "sprites/data/base_sprite_data.h"
#include "sprites/data/bubble_sprite_data.h"
#include "sprites/graphics/sprite_graphic.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/map_game.h"
#include "ui/messages.h"

namespace fern {
namespace {

using platform::Input;
using testing::ElementsAre;
using testing::Pair;

constexpr int kSeedling = 20101;
constexpr int kSprig = 20102;
constexpr int kDaisy = 20103;
constexpr int kAcorn = 20201;
constexpr int kAcornPile = 20202;
constexpr int kSquirrel = 40101;
constexpr int kBubble = 1;
constexpr int kBall = 601;
constexpr int kBalloon = 801;
constexpr int kRainCloud = 50001;
constexpr int kMergeCloud = 51001;
constexpr int kThunder = 52001;

constexpr int kWildcard = 29960;
constexpr int kCrate = 29961;     // 2 × 2
constexpr int kBigCrate = 29962;  // 2 × 2, what three crates make
constexpr int kFiller = 29963;    // never merges
constexpr int kPebble = 29964;    // a chain whose second member drops an acorn when it merges in a combo
constexpr int kStone = 29965;
constexpr int kBoulder = 29966;
constexpr int kMiracle = 29967;   // swallows what is dropped on it of its own chain
constexpr int kBud = 29968;       // of the miracle's chain
constexpr int kSpilling = 29986;  // merges into a sprig and three acorns
constexpr int kCrowding = 29989;  // merges into three sprigs and a squirrel

// A wildcard, a chain of 2 × 2 crates, a filler, a chain with a combo drop, and one article for each kind of output,
// with the drops that they name.
MapSetup Merges() {
  return {.rows = {
              {"table_sprite",
               "id\n29960\n29961\n29962\n29963\n29964\n29965\n29966\n29967\n29968\n"
               "29970\n29971\n29972\n29973\n29974\n29975\n29976\n29977\n29978\n29979\n29980\n29981\n29982\n"
               "29983\n29984\n29985\n29986\n29987\n29988\n29989"},
              {"table_article",
               Format("id,Image,TagType,SizeWidth,SizeHeight,EnableMerge,ArticleFunction,StraUpRule,EatPrice\n"
                      "29967,article_20103,0,1,1,0,{0},-1,1\n29968,article_20501,0,1,1,1,0,-1,0\n",
                      GameConstants::ARTICLE_FUNCTION_MIRACLE) +
                   "29960,article_20107,1,1,1,1\n"
                   "29961,article_20301,0,2,2,1\n29962,article_20302,0,2,2,0\n"
                   "29963,article_20601,0,1,1,0\n"
                   "29964,article_20401,0,1,1,1\n29965,article_20402,0,1,1,1\n29966,article_20403,0,1,1,0\n"
                   "29970,article_20201,0,1,1,1\n29971,article_20201,0,1,1,1\n29972,article_20201,0,1,1,1\n"
                   "29973,article_20201,0,1,1,1\n29974,article_20201,0,1,1,1\n29975,article_20201,0,1,1,1\n"
                   "29976,article_20201,0,1,1,1\n29977,article_20201,0,1,1,1\n29978,article_20201,0,1,1,1\n"
                   "29979,article_20201,0,1,1,1\n29980,article_20201,0,1,1,1\n29981,article_20201,0,1,1,1\n"
                   "29982,article_20201,0,1,1,1\n29983,article_20201,0,1,1,1\n29984,article_20201,0,1,1,1\n"
                   "29985,article_20201,0,1,1,1\n29986,article_20201,0,1,1,1\n"
                   "29987,article_20201,0,1,1,1\n29988,article_20201,0,1,1,1\n29989,article_20201,0,1,1,1"},
              {"table_merge",
               "id,ChainGroupID,ChainNumber,OutputStandardID,OutputStandardSingle,OutputStandardCountMin,"
               "OutputStandardCountMax,SkipLevelRate,AdditionalID_1,AdditionalRate_1,BallID_1,BallRate_1,"
               "SpecialID_1,SpecialRate_1,CommentCoinType1,CommentCoinNumber1,ComboMergeOutputID,"
               "ComboMergeOutputRate\n"
               "29961,299,1,29962,0,1,1,0,-1,0,-1,0,-1,0,0,0,-1,0\n"
               "29967,297,9,-1,0,1,1,0,-1,0,-1,0,-1,0,0,0,-1,0\n"
               "29968,297,1,20102,0,1,1,0,-1,0,-1,0,-1,0,0,0,-1,0\n"
               "29962,299,2,-1,0,1,1,0,-1,0,-1,0,-1,0,0,0,-1,0\n"
               "29964,298,1,29965,0,1,1,0,-1,0,-1,0,-1,0,0,0,-1,0\n"
               "29965,298,2,29966,0,1,1,0,-1,0,-1,0,-1,0,0,0,29990,1\n"
               "29966,298,3,-1,0,1,1,0,-1,0,-1,0,-1,0,0,0,-1,0\n"
               // Two sprigs; one for the whole group; a daisy in its place; the drops of their own kinds.
               "29970,-1,1,20102,0,2,2,0,-1,0,-1,0,-1,0,0,0,-1,0\n"
               "29971,-1,1,20102,1,1,1,0,-1,0,-1,0,-1,0,0,0,-1,0\n"
               "29972,-1,1,20102,0,1,1,1,-1,0,-1,0,-1,0,0,0,-1,0\n"
               "29973,-1,1,20102,0,1,1,0,29990,1,-1,0,-1,0,0,0,-1,0\n"
               "29974,-1,1,20102,0,1,1,0,29991,1,-1,0,-1,0,0,0,-1,0\n"
               "29975,-1,1,20102,0,1,1,0,29992,1,-1,0,-1,0,0,0,-1,0\n"
               "29976,-1,1,20102,0,1,1,0,29993,1,-1,0,-1,0,0,0,-1,0\n"
               "29977,-1,1,20102,0,1,1,0,29994,1,-1,0,-1,0,0,0,-1,0\n"
               "29978,-1,1,20102,0,1,1,0,29995,1,-1,0,-1,0,0,0,-1,0\n"
               "29979,-1,1,20102,0,1,1,0,29996,1,-1,0,-1,0,0,0,-1,0\n"
               "29980,-1,1,20102,0,1,1,0,4805,1,-1,0,-1,0,0,0,-1,0\n"
               "29981,-1,1,20102,0,1,1,0,4803,1,-1,0,-1,0,0,0,-1,0\n"
               "29982,-1,1,20102,0,1,1,0,4804,1,-1,0,-1,0,0,0,-1,0\n"
               "29983,-1,1,20102,0,1,1,0,-1,0,29990,1,-1,0,0,0,-1,0\n"
               "29984,-1,1,20102,0,1,1,0,-1,0,-1,0,29990,1,0,0,-1,0\n"
               "29985,-1,1,20102,0,1,1,0,-1,0,-1,0,-1,0,1000,9,-1,0\n"
               "29986,-1,1,20102,0,1,1,0,29997,1,-1,0,-1,0,0,0,-1,0\n"
               "29987,-1,1,20102,0,1,1,0,29998,1,-1,0,-1,0,0,0,-1,0\n"
               "29988,-1,1,20102,0,1,1,0,29999,1,-1,0,-1,0,0,0,-1,0\n"
               "29989,-1,1,20102,0,3,3,0,29992,1,-1,0,-1,0,0,0,-1,0"},
              {"table_drop",
               "id,DropId,RespositoriesPriority,ItemType,ArticleId,ProductMin,ProductMax,ArticleState,BubbleId,"
               "BubbleBollId,BubbleBigId,PlaceType,LevelID\n"
               "29990,29990,1,1,20201,1,1,1,-1,-1\n"            // an acorn
               "29991,29991,1,1000,0,7,7,1,-1,-1\n"             // seven gold
               "29992,29992,1,524288,40101,1,1,1,-1,-1\n"       // a squirrel
               "29993,29993,1,1,20201,2,2,2,-1,-1\n"            // two acorns in a bubble
               "29994,29994,1,1,20201,1,1,4,601,-1\n"           // an acorn carried by a purple ball
               "29995,29995,1,99999999,29990,1,1,1,-1,-1\n"     // one of a group
               "29996,29996,1,1073741824,20102,1,1,1,-1,801\n"  // a sprig under an air balloon
               "29997,29997,1,1,20201,3,3,1,-1,-1\n"            // three acorns
               "29998,29998,1,1,20201,1,1,3,-1,-1,1\n"          // an acorn in a super bubble
               "29999,29999,1,1,20201,1,1,1,-1,-1,-1,16,1"},    // an acorn for the home island, by mail
              {"table_drop_group", "id,GroupID,ItemType,SpriteTableID\n29990,29990,1,20202"},
          }};
}

Vec2 ScreenAt(Cell cell) {
  return Vec2(platform::Camera::Main()->WorldToScreenPoint(GlobalGrid::ConvertCellToWorld(cell)));
}

// What stands on the map, and what waits in its bubbles, by table id.
struct Census {
  std::map<int, int> standing;
  std::map<int, int> bubbled;

  static Census Take() {
    Census census;
    for (const Ptr<BaseSprite>& sprite : GameServer::GetInstance().spriteProxy->GetAllSprites()) {
      if (sprite->MonitorDead()) continue;
      ++census.standing[sprite->TableID()];
      if (const Ptr<BubbleArticle> bubble = sprite.As<BubbleArticle>()) {
        for (const Ptr<BubbleItemData>& item : bubble->BubbleData()->ItemDataList) {
          census.bubbled[item->ArticleId] += item->ProductCount;
        }
      }
    }
    return census;
  }

  // What came and went since the earlier census; kinds that did not change are left out.
  std::map<int, int> Since(const Census& before) const {
    std::map<int, int> change;
    const auto add = [&](const std::map<int, int>& counts, int sign) {
      for (const auto& [id, count] : counts) change[id] += sign * count;
    };
    add(standing, 1);
    add(bubbled, 1);
    add(before.standing, -1);
    add(before.bubbled, -1);
    std::erase_if(change, [](const auto& entry) { return entry.second == 0; });
    return change;
  }
};

class MergeGestures : public testing::Test {
 public:
  MergeGestures() : game(Merges()) {
    AddEventListener(MSG_PREPARE_MERGE, {&listener, [this](std::vector<int> ids) { previewed = ids; }});
  }
  ~MergeGestures() override {
    GameConstants::SetCHAIN(false);
    GameConstants::SetOVERLAP(true);
  }

  void Put(int tableId, std::initializer_list<Cell> cells) {
    for (const Cell cell : cells) game.Put(tableId, cell);
  }

  // A finger of its own, for gestures that Playtest::Drag does not make: a quick one, a cancelled one.
  void Press(Cell cell) {
    Input::Press(ScreenAt(cell));
    game.Frames(4);
  }
  void MoveTo(Cell from, Cell to, int frames) {
    for (int frame = 1; frame <= frames; ++frame) {
      Input::Move(Lerp(ScreenAt(from), ScreenAt(to), static_cast<float>(frame) / frames));
      game.Frames();
    }
  }
  void Lift() {
    Input::Release();
    game.Frames();
  }

  // Without waiting for it to be born.
  void AddArticle(int tableId, Cell cell) {
    const auto record = Make<NormalArticleData>();
    record->SetDataValue(tableId, GlobalGrid::ConvertCellToWorld(cell), true);
    GameServer::GetInstance().spriteProxy->AddNewSprite(record, false);
  }

  // As quick as a player can: the drop comes a quarter of a second after the press.
  void QuickDrag(Cell from, Cell to) {
    Press(from);
    MoveTo(from, to, 3);
    Lift();
  }

  // Nothing is left hanging between cells, and what the map holds on a cell is what stands there.
  void ExpectEveryArticleOnItsCell() const {
    const TreasureProxy& occupancy = *GameServer::GetInstance().treasureProxy;
    for (const Ptr<NormalArticle>& article : GameServer::GetInstance().spriteProxy->GetAllNormalArticle()) {
      if (article->MonitorDead()) continue;
      const Cell cell = article->Coordinate();
      EXPECT_EQ(GlobalGrid::ConvertCellToWorld(cell), article->Position()) << article->TableID();
      const Ptr<NormalArticle> standing = occupancy.GetNormalArticle(cell);
      EXPECT_TRUE(standing && standing->SpriteID() == article->SpriteID())
          << article->TableID() << " at " << cell.x << "," << cell.y;
    }
  }

  // How many articles show that they take part in a preview.
  static int InPreview() {
    int count = 0;
    for (const Ptr<NormalArticle>& article : GameServer::GetInstance().spriteProxy->GetAllNormalArticle()) {
      if (article->IsInState("ActiveMergePreview") || article->IsInState("BeMergePreview")) ++count;
    }
    return count;
  }

  // The ids that the last preview named.
  std::vector<int> previewed;
  Object listener;
  MapGame game;
};

struct GroupCase {
  int size;
  int merges;
  int returned;
};

class GroupSizes : public MergeGestures, public testing::WithParamInterface<GroupCase> {};

// The dragged seedling comes from a corner and is dropped on the first of a block of its kind.
TEST_P(GroupSizes, MakeTheirMergesAndGiveBackTheirRest) {
  const auto [size, merges, returned] = GetParam();
  const std::vector<Cell> block = {{0, 0},  {1, 0},  {-1, 0},  {0, 1}, {1, 1}, {-1, 1},
                                   {0, -1}, {1, -1}, {-1, -1}, {2, 0}, {2, 1}, {2, -1}};
  for (int i = 0; i < size - 1; ++i) game.Put(kSeedling, block[i]);
  game.Put(kSeedling, {-3, 3});
  const Census before = Census::Take();
  game.Drag({-3, 3}, {0, 0});
  game.Settle();
  std::map<int, int> expected = {{kSeedling, returned - size}, {kSprig, merges}};
  EXPECT_EQ(Census::Take().Since(before), expected) << size << " seedlings";
}

INSTANTIATE_TEST_SUITE_P(MergeGestures, GroupSizes,
                         testing::Values(GroupCase{3, 1, 0}, GroupCase{4, 1, 1}, GroupCase{5, 2, 0}, GroupCase{6, 2, 0},
                                         GroupCase{7, 2, 1}, GroupCase{8, 3, 0}, GroupCase{12, 4, 1}));

TEST_F(MergeGestures, AWildcardTakesTheKindOfWhatItIsDroppedOnAndNothingElse) {
  Put(kAcorn, {{0, 0}, {1, 0}});
  Put(kWildcard, {{-3, 3}, {-3, 2}});
  Census before = Census::Take();
  game.Drag({-3, 3}, {0, 0});
  game.Settle();
  EXPECT_THAT(Census::Take().Since(before), ElementsAre(Pair(kAcorn, -2), Pair(kAcornPile, 1), Pair(kWildcard, -1)));

  // Onto an empty cell beside a group, or onto another wildcard, it is only put down.
  Put(kSeedling, {{0, -2}, {1, -2}});
  before = Census::Take();
  game.Drag({-3, 2}, {-1, -2});
  game.Settle();
  game.Put(kWildcard, {-3, 3});
  game.Drag({-3, 3}, {-1, -2});
  game.Settle();
  EXPECT_THAT(Census::Take().Since(before), ElementsAre(Pair(kWildcard, 1)));
  EXPECT_EQ(game.TableIdAt({-1, -2}), kWildcard);
}

// On the upper half of an article's picture, to its right, on the screen: where a player who aims at the article may
// let go, though the ground there is that of a cell behind it.
Vec2 HeadOf(const NormalArticle& article) {
  const Ref<platform::Node> node = article.Graphic()->GetSceneObject();
  const Ref<platform::SpriteRenderer> picture = node->GetComponentInChildren<platform::SpriteRenderer>();
  const Rect drawn = picture->Bounds();
  const Vec3 point(drawn.Center().x + 0.3f * drawn.width, drawn.Max().y - 0.25f * drawn.height, 0);
  return Vec2(platform::Camera::Main()->WorldToScreenPoint(point));
}

// A player lets go over the top of an article's picture, where the ground is that of a cell behind it: the drop is on
// the article that the player sees under the finger. With a like one it makes its merge there; where no merge is to
// be had, the article is let go on that article's cell, as on any taken one, not on the cell behind.
TEST_F(MergeGestures, ADropOverTheTopOfAnArticlesPictureIsADropOnThatArticle) {
  Put(kSeedling, {{0, 0}, {-1, 0}});
  game.Put(kSeedling, {-3, 3});
  Vec2 head = HeadOf(*game.ArticleAt({0, 0}));
  Cell behind = MapTransfer::ConvertScreenToCell(head);
  ASSERT_NE(behind, Cell(0, 0)) << "the top of the picture stands over another cell";
  ASSERT_FALSE(game.ArticleAt(behind));
  Census before = Census::Take();
  game.DragToPoint({-3, 3}, head);
  game.Settle();
  EXPECT_THAT(Census::Take().Since(before), ElementsAre(Pair(kSeedling, -3), Pair(kSprig, 1)));
  EXPECT_EQ(game.TableIdAt({0, 0}), kSprig) << "the merge is on the article that the player aimed at";

  struct Case {
    const char* what;
    int aimedAt;
    Cell at;
    Cell from;
  };
  const Case cases[] = {{"two alike make no merge", kSeedling, {2, -2}, {-3, 3}},
                        {"an unlike article", kDaisy, {-2, -2}, {0, -2}}};
  for (const Case& aim : cases) {
    SCOPED_TRACE(aim.what);
    game.Put(aim.aimedAt, aim.at);
    const Ptr<BaseSprite> dragged = game.Put(kSeedling, aim.from);
    head = HeadOf(*game.ArticleAt(aim.at));
    behind = MapTransfer::ConvertScreenToCell(head);
    ASSERT_NE(behind, aim.at);
    ASSERT_FALSE(game.ArticleAt(behind));
    before = Census::Take();
    game.DragToPoint(aim.from, head);
    game.Settle();
    EXPECT_THAT(Census::Take().Since(before), testing::IsEmpty());
    EXPECT_EQ(GlobalGrid::ConvertWorldToCell(dragged->Position()), aim.at)
        << "the dragged one was let go on the article's cell";
    ExpectEveryArticleOnItsCell();
  }
}

// A player presses the top of an article's picture, which stands over the ground of a cell behind it, whether that
// cell is free or holds an article of its own: the press takes up the article that the player sees under the finger,
// and the drag moves it, neither the one behind nor the camera.
TEST_F(MergeGestures, ADragFromTheTopOfAnArticlesPictureMovesThatArticle) {
  struct Case {
    const char* what;
    bool behindTaken;
  };
  for (const Case aim : {Case{"over free ground", false}, Case{"over an article behind", true}}) {
    SCOPED_TRACE(aim.what);
    const Cell at = aim.behindTaken ? Cell(2, -2) : Cell(0, 0);
    const Ptr<BaseSprite> pressed = game.Put(kSeedling, at);
    const Vec2 head = HeadOf(*game.ArticleAt(at));
    const Cell behind = MapTransfer::ConvertScreenToCell(head);
    ASSERT_NE(behind, at) << "the top of the picture stands over another cell";
    ASSERT_FALSE(game.ArticleAt(behind));
    const Ptr<BaseSprite> back = aim.behindTaken ? game.Put(kFiller, behind) : nullptr;
    const Cell to = at + Cell(-2, 2);
    ASSERT_FALSE(game.ArticleAt(to));
    const Vec3 camera = platform::Camera::Main()->GetNode().Position();
    game.DragAt(head, ScreenAt(to));
    game.Settle();
    EXPECT_EQ(GlobalGrid::ConvertWorldToCell(pressed->Position()), to) << "the article seen was moved";
    if (back) EXPECT_EQ(GlobalGrid::ConvertWorldToCell(back->Position()), behind) << "the one behind stayed";
    EXPECT_EQ(platform::Camera::Main()->GetNode().Position(), camera) << "the camera did not pan";
    ExpectEveryArticleOnItsCell();
  }
}

// An article that never merges, let go on one like it, says so on the tip bar, where it would otherwise only go back
// without a word; let go on an unlike one or on free ground it says nothing, as any drop that merges nothing.
TEST_F(MergeGestures, AnArticleThatNeverMergesSaysSoWhenLetGoOnOneLikeIt) {
  std::vector<std::string> tips;
  AddEventListener(MSG_UI_TIPSBAR_SHOW, {&listener, [&](std::string tip) {
                                           if (tip.find("does not merge") != std::string::npos) tips.push_back(tip);
                                         }});
  Put(kFiller, {{0, 0}, {-1, 0}, {-3, 3}});
  game.Put(kSeedling, {2, -2});
  game.Drag({-3, 3}, {0, 0});
  game.Settle();
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_EQ(game.CountOf(kFiller), 3);

  tips.clear();
  game.Drag({0, 0}, {2, -2});
  game.Settle();
  game.Drag({-1, 0}, {-2, -2});
  game.Settle();
  EXPECT_TRUE(tips.empty()) << tips.front();
}

// One that merges, let go on a single one like it, goes back with a word of what a merge takes, where it would
// otherwise only jump away; dropped onto two like it that touch, it merges and says nothing.
TEST_F(MergeGestures, TwoAlikeSayThatAMergeTakesThreeTouching) {
  std::vector<std::string> tips;
  AddEventListener(MSG_UI_TIPSBAR_SHOW, {&listener, [&](std::string tip) {
                                           if (tip.find("takes three to merge") != std::string::npos)
                                             tips.push_back(tip);
                                         }});
  Put(kPebble, {{0, 0}, {-3, 3}});
  game.Drag({-3, 3}, {0, 0});
  game.Settle();
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_NE(tips.front().find("right on top of one of two that touch edge to edge"), std::string::npos) << tips.front();
  EXPECT_EQ(game.CountOf(kPebble), 2) << "nothing merged";

  tips.clear();
  game.Put(kPebble, {-1, 0});
  ASSERT_FALSE(game.ArticleAt({2, -2}));
  game.Put(kPebble, {2, -2});
  game.Drag({2, -2}, {0, 0});
  game.Settle();
  EXPECT_LE(game.CountOf(kPebble), 1) << "the three merged; only the one sent back before may be left";
  EXPECT_TRUE(tips.empty()) << tips.front();
}

// A new player lets go of a third on the free cell between two alike, or beside a pair: it only moves there, for a
// merge needs the drop on one of them, and a word says so, where the player would otherwise think the game broken. Let
// go beside a lone one, as when the player lays two out for later, it moves without a word.
TEST_F(MergeGestures, LetGoBesideTwoAlikeItMovesAndSaysToLetGoOnOneOfThem) {
  std::vector<std::string> tips;
  AddEventListener(MSG_UI_TIPSBAR_SHOW, {&listener, [&](std::string tip) {
                                           if (tip.find("right on top of one of them") != std::string::npos)
                                             tips.push_back(tip);
                                         }});
  Put(kPebble, {{-1, 0}, {1, 0}, {-3, 3}, {3, -3}, {-3, -3}});
  game.Drag({-3, 3}, {0, 0});
  game.Settle();
  EXPECT_EQ(game.TableIdAt({0, 0}), kPebble) << "it moved between them";
  EXPECT_EQ(game.CountOf(kPebble), 5) << "nothing merged";
  EXPECT_EQ(tips.size(), 1u);

  tips.clear();
  game.Drag({3, -3}, {3, -1});
  game.Settle();
  game.Drag({-3, -3}, {3, 0});
  game.Settle();
  EXPECT_EQ(game.TableIdAt({3, 0}), kPebble);
  EXPECT_TRUE(tips.empty()) << tips.front();
}

// Two crates stand side by side; the third is dropped on the first, so that its four cells reach both.
TEST_F(MergeGestures, LargeArticlesMergeOverAllTheirCells) {
  Put(kCrate, {{-2, -2}, {0, -2}});
  game.Put(kCrate, {1, 2});
  const Census before = Census::Take();
  game.Drag({1, 2}, {-2, -2});
  game.Settle();
  EXPECT_THAT(Census::Take().Since(before), ElementsAre(Pair(kCrate, -3), Pair(kBigCrate, 1)));
  EXPECT_EQ(game.TableIdAt({-1, -1}), kBigCrate);
}

TEST_F(MergeGestures, WithChainsOnTheProductMergesAgainAndPaysItsComboDrop) {
  GameConstants::SetCHAIN(true);
  Put(kStone, {{1, 0}, {1, 1}});
  Put(kPebble, {{0, 0}, {-1, 0}, {-3, 3}});
  const Census before = Census::Take();
  game.Drag({-3, 3}, {0, 0});
  game.Settle();
  EXPECT_THAT(Census::Take().Since(before),
              ElementsAre(Pair(kAcorn, 1), Pair(kPebble, -3), Pair(kStone, -2), Pair(kBoulder, 1)));
}

// Without the overlap rule a drop beside a group merges. Over a miracle that would swallow it a bud previews nothing,
// though two of its kind touch the miracle; beside them it previews again.
TEST_F(MergeGestures, WhatWouldBeSwallowedDoesNotPreviewUntilItLeavesTheSwallower) {
  GameConstants::SetOVERLAP(false);
  game.Put(kMiracle, {0, 0});
  Put(kBud, {{1, 0}, {0, 1}, {-3, 3}});
  const Census before = Census::Take();
  Press({-3, 3});
  MoveTo({-3, 3}, {0, 0}, 8);
  game.Frames(4);
  EXPECT_THAT(previewed, testing::IsEmpty());
  EXPECT_EQ(InPreview(), 0);
  MoveTo({0, 0}, {1, 1}, 4);
  game.Frames(4);
  EXPECT_THAT(previewed, testing::SizeIs(3));
  Lift();
  game.Settle();
  EXPECT_THAT(Census::Take().Since(before), ElementsAre(Pair(kSprig, 1), Pair(kBud, -3)));
}

struct OutputCase {
  const char* what;
  int source;
  std::map<int, int> change;  // beside the three sources that go
  int gold = 0;
  int size = 3;
  std::vector<int> ignored = {};  // what a cloud rains as soon as it comes
  int acornState = GameConstants::ARTICLE_STATE_STANDARD;
  int mailedTo = 0;  // the map that gets a mail
};

class Outputs : public MergeGestures, public testing::WithParamInterface<OutputCase> {};

TEST_P(Outputs, AMergeYieldsWhatItsRowSays) {
  const OutputCase& output = GetParam();
  const std::vector<Cell> block = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}};
  for (int i = 0; i < output.size - 1; ++i) game.Put(output.source, block[i]);
  game.Put(output.source, {-3, 3});
  const int gold = game.Coins(GameConstants::GAMEOBJECT_FIGURE_GOLD);
  const Census before = Census::Take();
  game.Drag({-3, 3}, {0, 0});
  game.Settle();
  std::map<int, int> expected = output.change;
  expected[output.source] -= output.size;
  std::map<int, int> change = Census::Take().Since(before);
  for (const int id : output.ignored) change.erase(id);
  EXPECT_EQ(change, expected) << output.what;
  for (const Ptr<NormalArticle>& acorn : GameServer::GetInstance().spriteProxy->GetSprites<NormalArticle>(kAcorn)) {
    EXPECT_EQ(acorn->ArticleData().articleStateType, output.acornState) << output.what;
  }
  if (output.mailedTo > 0) EXPECT_TRUE(GameServer::GetInstance().mailPost->IsMailThere(output.mailedTo));
  EXPECT_EQ(game.Coins(GameConstants::GAMEOBJECT_FIGURE_GOLD) - gold, output.gold) << output.what;
}

INSTANTIATE_TEST_SUITE_P(
    MergeGestures, Outputs,
    testing::Values(OutputCase{"two of the next", 29970, {{kSprig, 2}}},
                    OutputCase{"one for a group of five", 29971, {{kSprig, 1}}, 0, 5},
                    OutputCase{"the one after", 29972, {{kDaisy, 1}}},
                    OutputCase{"an article", 29973, {{kSprig, 1}, {kAcorn, 1}}},
                    OutputCase{"gold that flies", 29974, {{kSprig, 1}}, 7},
                    OutputCase{"a creature", 29975, {{kSprig, 1}, {kSquirrel, 1}}},
                    OutputCase{"a bubble", 29976, {{kSprig, 1}, {kBubble, 1}, {kAcorn, 2}}},
                    OutputCase{"a purple ball", 29977, {{kSprig, 1}, {kBall, 1}}},
                    OutputCase{"one of a group", 29978, {{kSprig, 1}, {kAcornPile, 1}}},
                    OutputCase{"an air balloon", 29979, {{kSprig, 1}, {kBalloon, 1}}},
                    OutputCase{"a rain cloud", 29980, {{kSprig, 1}, {kRainCloud, 1}}},
                    OutputCase{"a merge cloud", 29981, {{kSprig, 1}, {kMergeCloud, 1}}, 0, 3, {kSeedling, kAcorn}},
                    OutputCase{"a thunder cloud", 29982, {{kSprig, 1}, {kThunder, 1}}},
                    OutputCase{"a ball drop", 29983, {{kSprig, 1}, {kAcorn, 1}}},
                    OutputCase{"a special drop", 29984, {{kSprig, 1}, {kAcorn, 1}}},
                    OutputCase{"gold paid at once", 29985, {{kSprig, 1}}, 9},
                    OutputCase{"an article in a super bubble", 29987, {{kSprig, 1}, {kAcorn, 1}}, 0, 3, {}, 3},
                    OutputCase{"an article for another map", 29988, {{kSprig, 1}}, 0, 3, {}, 1, 1}));

// The finger goes straight back to a member of the merge that plays and tries to take it away.
TEST_F(MergeGestures, AnArticleThatIsMergingStaysWithItsMerge) {
  Put(kSeedling, {{0, 0}, {1, 0}, {-3, 3}});
  const Census before = Census::Take();
  QuickDrag({-3, 3}, {0, 0});
  QuickDrag({1, 0}, {3, -3});
  game.Settle();
  EXPECT_THAT(Census::Take().Since(before), ElementsAre(Pair(kSeedling, -3), Pair(kSprig, 1)));
  EXPECT_EQ(game.TableIdAt({3, -3}), 0);
  ExpectEveryArticleOnItsCell();
}

struct FullMapCase {
  const char* what;
  int source;
  std::map<int, int> change;  // beside the three that merge
  std::map<int, int> bubbled;
};

class FullMap : public MergeGestures, public testing::WithParamInterface<FullMapCase> {};

// Every cell but the three of the merge holds a filler, and the three make more than three cells can take.
TEST_P(FullMap, WhatFindsNoRoomWaitsInABubble) {
  const FullMapCase& full = GetParam();
  Put(full.source, {{0, 0}, {1, 0}, {-3, 3}});
  for (int y = -4; y <= 4; ++y) {
    for (int x = -4; x <= 4; ++x) {
      if (!game.ArticleAt({x, y})) AddArticle(kFiller, {x, y});
    }
  }
  game.Wait(1);
  const Census before = Census::Take();
  game.Drag({-3, 3}, {0, 0});
  game.Settle();
  const Census after = Census::Take();
  std::map<int, int> expected = full.change;
  expected[full.source] -= 3;
  EXPECT_EQ(after.Since(before), expected) << full.what;
  EXPECT_EQ(after.bubbled, full.bubbled) << full.what;
}

INSTANTIATE_TEST_SUITE_P(
    MergeGestures, FullMap,
    testing::Values(
        FullMapCase{"a sprig and three acorns", kSpilling, {{kBubble, 1}, {kSprig, 1}, {kAcorn, 3}}, {{kAcorn, 1}}},
        FullMapCase{
            "three sprigs and a squirrel", kCrowding, {{kBubble, 1}, {kSprig, 3}, {kSquirrel, 1}}, {{kSquirrel, 1}}}));

struct Ending {
  const char* what;
  void (*end)(MergeGestures&);
  std::map<int, int> change;
};

class CancelledDrags : public MergeGestures, public testing::WithParamInterface<Ending> {};

// The seedling is held over two of its kind, so that the three preview, and then the drag ends otherwise than by a
// drop there. What a lifted finger finds, it takes as a drop.
TEST_P(CancelledDrags, LoseNothingAndLeaveNoPreview) {
  const Ending& ending = GetParam();
  Put(kSeedling, {{0, 0}, {1, 0}, {-3, 3}});
  const Census before = Census::Take();
  Press({-3, 3});
  MoveTo({-3, 3}, {0, 0}, 8);
  game.Frames(4);
  ASSERT_THAT(previewed, testing::SizeIs(3));
  EXPECT_EQ(InPreview(), 3);
  ending.end(*this);
  game.Settle();
  EXPECT_EQ(Census::Take().Since(before), ending.change) << ending.what;
  EXPECT_EQ(InPreview(), 0) << ending.what;
  ExpectEveryArticleOnItsCell();
}

INSTANTIATE_TEST_SUITE_P(MergeGestures, CancelledDrags,
                         testing::Values(Ending{"the game takes the touch away",
                                                [](MergeGestures&) { Input::CancelTouches(); },
                                                {{kSeedling, -3}, {kSprig, 1}}},
                                         Ending{"the finger moves off, and the game takes it away",
                                                [](MergeGestures& test) {
                                                  test.MoveTo({0, 0}, {3, -3}, 6);
                                                  test.game.Frames(4);
                                                  Input::CancelTouches();
                                                },
                                                {}},
                                         Ending{"a second finger comes down and both lift",
                                                [](MergeGestures& test) {
                                                  Input::Press(ScreenAt({3, -3}), 1);
                                                  test.game.Frames(2);
                                                  Input::Move(ScreenAt({2, -2}), 1);
                                                  test.game.Frames(2);
                                                  Input::Release(1);
                                                  Input::Release();
                                                },
                                                {{kSeedling, -3}, {kSprig, 1}}},
                                         Ending{"the player leaves the game for a minute",
                                                [](MergeGestures& test) { test.game.Away(60); },
                                                {{kSeedling, -3}, {kSprig, 1}}},
                                         Ending{"the finger lifts off the map",
                                                [](MergeGestures& test) {
                                                  test.MoveTo({0, 0}, {6, 6}, 6);
                                                  test.game.Frames(4);
                                                  test.Lift();
                                                },
                                                {}}));

// The second drop comes while the first merge still plays.
TEST_F(MergeGestures, TwoMergesThatOverlapInTimeBothFinish) {
  Put(kSeedling, {{0, 0}, {1, 0}, {-3, 3}});
  Put(kAcorn, {{0, -2}, {1, -2}, {-3, -3}});
  const Census before = Census::Take();
  QuickDrag({-3, 3}, {0, 0});
  QuickDrag({-3, -3}, {0, -2});
  ASSERT_EQ(game.CountOf(kSprig), 0) << "the first merge has ended before the second drop";
  game.Settle();
  EXPECT_THAT(Census::Take().Since(before),
              ElementsAre(Pair(kSeedling, -3), Pair(kSprig, 1), Pair(kAcorn, -3), Pair(kAcornPile, 1)));
  ExpectEveryArticleOnItsCell();
}

// A like article dropped onto the group, or beside it, while it merges joins nothing and is not lost.
TEST_F(MergeGestures, AnArticleDroppedOnAMergeThatPlaysIsKeptAside) {
  for (const Cell target : {Cell(0, 0), Cell(1, 1)}) {
    Put(kSeedling, {{0, 0}, {1, 0}, {-3, 3}, {-3, -3}});
    const Census before = Census::Take();
    QuickDrag({-3, 3}, {0, 0});
    QuickDrag({-3, -3}, target);
    ASSERT_EQ(game.CountOf(kSprig), 0) << "the first merge has ended before the second drop";
    game.Settle();
    EXPECT_THAT(Census::Take().Since(before), ElementsAre(Pair(kSeedling, -3), Pair(kSprig, 1)))
        << "onto " << target.x << "," << target.y;
    ExpectEveryArticleOnItsCell();
    for (const Ptr<NormalArticle>& article : GameServer::GetInstance().spriteProxy->GetAllNormalArticle()) {
      if (article->TableID() == kSeedling || article->TableID() == kSprig) article->Dying();
    }
    game.Settle();
  }
}

struct FastDrag {
  const char* what;
  int rest;        // frames between the press and the first move
  int steps;       // moves, one a frame
  int settle;      // frames between the last move and the lift
  bool heldFirst;  // another seedling was taken up by a tap before, so that the press switches to this one
};

class FastDrags : public MergeGestures, public testing::WithParamInterface<FastDrag> {};

// A drop onto two of its kind merges however fast the finger went: a drag that is over before the press is taken up,
// or before the switch from another held article, still merges where it ends.
TEST_P(FastDrags, MergeWhereTheyEnd) {
  const FastDrag& quick = GetParam();
  Put(kSeedling, {{0, 0}, {1, 0}, {-3, 3}, {3, -3}});
  if (quick.heldFirst) {
    Input::Press(ScreenAt({3, -3}));
    game.Frames();
    Input::Release();
    game.Frames(4);
  }
  const Census before = Census::Take();
  Input::Press(ScreenAt({-3, 3}));
  game.Frames(quick.rest);
  for (int step = 1; step <= quick.steps; ++step) {
    Input::Move(Lerp(ScreenAt({-3, 3}), ScreenAt({0, 0}), static_cast<float>(step) / quick.steps));
    if (step < quick.steps || quick.settle > 0 || quick.rest > 0) game.Frames();
  }
  game.Frames(quick.settle);
  Input::Release();
  game.Settle();
  EXPECT_EQ(Census::Take().Since(before), (std::map<int, int>{{kSeedling, -3}, {kSprig, 1}})) << quick.what;
  ExpectEveryArticleOnItsCell();
}

INSTANTIATE_TEST_SUITE_P(MergeGestures, FastDrags,
                         testing::Values(FastDrag{"one jump, with rests", 4, 1, 4, false},
                                         FastDrag{"two steps, no rest", 0, 2, 0, false},
                                         FastDrag{"press, move and lift in one frame", 0, 1, 0, false},
                                         FastDrag{"from another held seedling, two steps", 2, 2, 0, true},
                                         FastDrag{"from another held seedling, in one frame", 0, 1, 0, true}));

}  // namespace
}  // namespace fern
