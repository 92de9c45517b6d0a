/*
 * Drags articles over others on a small map by sending the messages of the drag and of the merge
 * preview, then looks at where the pictures stand and how they are tinted. A drag message names
 * what lies under the dragged article, and the preview names what takes part; whatever is in the
 * first and not in the second steps aside. A later drag message that no longer names an article,
 * or the drop, brings it back.
 */
#include <gtest/gtest.h>

#include "base/format.h"
#include "core/game_constants.h"
#include "level/messages.h"
#include "merge/messages.h"
#include "merge/normal_article.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/scene/node.h"
#include "tests/support/map_game.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kMiracle = 29970;
constexpr int kBud = 29971;  // of the miracle's chain group, which it swallows
constexpr int kDaisy = 20101;
constexpr int kDrag = 1;
constexpr int kDrop = 2;

// The miracle and the bud share chain group 299, which decides that the one would swallow the
// other.
MapSetup Garden() {
  return {.rows = {
              {"table_sprite", "id\n29970\n29971"},
              {"table_article", Format("id,Image,ArticleFunction,StraUpRule,StraUpExp,EatPrice\n"
                                       "29970,article_20103,{0},-1,0,1\n29971,article_20101,0,-1,5,0",
                                       ARTICLE_FUNCTION_MIRACLE)},
              {"table_merge", "id,ChainGroupID\n29970,299\n29971,299"},
          }};
}

// Articles under a dragged one step aside once the merge preview has said that they take no part; a miracle that
// would not swallow the dragged article warns by tinting it red.
class DragBehindTest : public testing::Test {
 protected:
  DragBehindTest() {
    for (const auto& [name, tableId, cell] : {std::tuple{"dragged", kDaisy, Cell(3, 3)},
                                              {"left", kDaisy, Cell(-2, 0)},
                                              {"right", kDaisy, Cell(-2, 2)},
                                              {"bud", kBud, Cell(2, 0)},
                                              {"miracle", kMiracle, Cell(0, 0)}}) {
      articles[name] = game.Put(tableId, cell).Cast<NormalArticle>();
    }
    // The articles settle before their places are noted, since Aside measures from these.
    game.Wait(0.5f);
    for (const auto& [name, article] : articles) rest[name] = Node(name).Position();
  }

  platform::Node& Node(const std::string& name) { return *articles.at(name)->SpriteSceneObject(); }
  int Id(const std::string& name) { return articles.at(name)->SpriteID(); }
  // The distance is squared: 0.0025 is 0.05 times 0.05, so a shift of up to 0.05 still counts as
  // at rest.
  bool Aside(const std::string& name) { return SqrLength(Node(name).Position() - rest.at(name)) > 0.0025f; }
  bool Red(const std::string& name) {
    const Color color = Node(name).GetComponentInChildren<platform::SpriteRenderer>()->color;
    // A white picture has full red as well, so the low green is what tells the tint.
    return color.g < 0.5f && color.r > 0.5f;
  }
  // Only sends the message and lets no time pass; a test that looks at a movement afterwards has
  // to wait. A name that the fixture did not put down makes the lookup throw.
  void Behind(const std::string& dragged, int type, std::vector<std::string> names) {
    std::vector<int> ids;
    for (const std::string& name : names) ids.push_back(Id(name));
    Notify(MSG_DRAG_BEHIND, Id(dragged), type, ids);
  }
  void Preview(std::vector<std::string> names) {
    std::vector<int> ids;
    for (const std::string& name : names) ids.push_back(Id(name));
    Notify(MSG_PREPARE_MERGE, ids);
    // Half a second gives the pictures time to reach their new places.
    game.Wait(0.5f);
  }

  // Declared first, so it is made before the articles and destroyed after the pointers to them are
  // gone.
  MapGame game{Garden()};
  std::map<std::string, Ptr<NormalArticle>> articles;
  std::map<std::string, Vec3> rest;
};

TEST_F(DragBehindTest, WhatTakesNoPartInThePreviewStepsAsideAndComesBackWhenLeftOrAtTheDrop) {
  Behind("dragged", kDrag, {"left", "right"});
  game.Wait(0.5f);
  EXPECT_FALSE(Aside("left")) << "not before the preview";
  Preview({"right"});
  EXPECT_TRUE(Aside("left"));
  EXPECT_FALSE(Aside("right")) << "it is in the preview";

  // Left is no longer named, so it returns. Right is named again, and the empty preview that
  // follows no longer spares it as the one before did.
  Behind("dragged", kDrag, {"right"});
  Preview({});
  EXPECT_FALSE(Aside("left")) << "left behind";
  EXPECT_TRUE(Aside("right")) << "an empty preview sends every one aside";

  Behind("dragged", kDrop, {"right"});
  game.Wait(0.5f);
  EXPECT_FALSE(Aside("right"));
}

TEST_F(DragBehindTest, AMiracleStaysForWhatItWouldSwallowAndTintsWhatItWouldNot) {
  Behind("bud", kDrag, {"miracle"});
  // An ordinary article would step aside at an empty preview, but the miracle stays for the bud.
  Preview({});
  EXPECT_FALSE(Aside("miracle"));
  EXPECT_FALSE(Red("bud"));
  Behind("bud", kDrop, {"miracle"});

  Behind("dragged", kDrag, {"left"});
  EXPECT_FALSE(Red("dragged")) << "nothing under it eats";
  // With the miracle added to the list the daisy is over something that eats but would refuse it,
  // so both the tint and the stepping aside are due.
  Behind("dragged", kDrag, {"miracle", "left"});
  Preview({});
  EXPECT_TRUE(Aside("miracle"));
  EXPECT_TRUE(Red("dragged"));
  // The drop names the same two articles as the drag, yet it clears the tint and sends both back.
  Behind("dragged", kDrop, {"miracle", "left"});
  game.Wait(0.5f);
  EXPECT_FALSE(Red("dragged"));
  EXPECT_FALSE(Aside("miracle"));
  EXPECT_FALSE(Aside("left"));
}

}  // namespace
}  // namespace fern
