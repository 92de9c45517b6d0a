/*
 * Checks that a decoration scene's records survive a full stop and start of the game. A first run
 * fills the scene's archive, removes one record and quits; a second run on the same data folder
 * loads the scene again and compares what it finds. The folder is all that one run hands to the
 * other.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "homeland/renovation/renovation_event.h"
#include "homeland/renovation/renovation_persist_controller.h"
#include "persistence/levels/archive_data_controller.h"
#include "persistence/levels/level_cache_manager.h"
#include "platform/app/files.h"
#include "playtest/playtest.h"
#include "tests/support/another_run.h"

namespace fern {
namespace {

// The level is loaded before its controller is asked for, so neither run has to enter the scene
// first.
Ptr<RenovationPersistController> SceneSave() {
  const Ptr<ILevelCacheProxy>& levels = GameServer::GetInstance().levelPersist;
  levels->LoadLevel(GameConstants::RenovationLevelID);
  return levels->renovation();
}

TEST(RenovationSave, TheScenesFurnishingsAndCharactersComeBackAfterAQuitAndARemovedOneStaysGone) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    const Ptr<RenovationPersistController> save = SceneSave();
    ASSERT_TRUE(save);
    RenovationSpriteArchiveData& archive = save->RenovationData()->renovationSpriteArchiveData;
    EXPECT_TRUE(archive._renovationArticleDataList.empty()) << "a new player's scene is empty";
    auto sofa = Make<RenovationArticleData>();
    sofa->ID = 340101;
    sofa->_pudeleId = 1;
    sofa->SetPosition({1.5f, -2, 0});
    auto rug = Make<RenovationArticleData>();
    rug->ID = 340102;
    rug->_pudeleId = 2;
    auto bramble = Make<RenovationBiologyData>();
    bramble->ID = 3401;
    bramble->_skin = 2;
    bramble->_aiConfig = "bramble_idle";
    bramble->_pathPoint = 3;
    bramble->_rotation = 5;
    // All three go in through their base type, yet the second run looks for the sofa and the
    // bramble in separate lists.
    for (const Ptr<BaseSpriteData>& record :
         {sofa.As<BaseSpriteData>(), rug.As<BaseSpriteData>(), bramble.As<BaseSpriteData>()}) {
      archive.ArchiveDataController().AddData(record);
    }
    archive.ArchiveDataController().RemoveData(rug);

    // Bound by hand around the notice, with its controller set first, and released before the real
    // quit and before it leaves scope.
    RenovationEvent relay;
    relay.DataController = save;
    relay.BindEvent();
    Notify(MSG_SYSTEM_QUIT);
    relay.RelieveEvent();
    game.Quit();
  });
  Playtest game({.dataFolder = folder});
  game.Start();
  const RenovationSpriteArchiveData& archive = SceneSave()->RenovationData()->renovationSpriteArchiveData;
  // Two articles were added and one removed, so one is left; front() on an empty list would be
  // undefined, hence the assert.
  ASSERT_EQ(archive._renovationArticleDataList.size(), 1u);
  const RenovationArticleData& sofa = *archive._renovationArticleDataList.front();
  EXPECT_EQ(sofa.ID, 340101);
  EXPECT_EQ(sofa.PudeleId(), 1);
  EXPECT_EQ(sofa.Position(), Vec3(1.5f, -2, 0));
  ASSERT_EQ(archive._renovationBiologyDataList.size(), 1u);
  const RenovationBiologyData& bramble = *archive._renovationBiologyDataList.front();
  EXPECT_EQ(bramble._skin, 2);
  EXPECT_EQ(bramble._aiConfig, "bramble_idle");
  EXPECT_EQ(bramble.PathPoint(), 3);
  EXPECT_EQ(bramble._rotation, 5);
}

}  // namespace
}  // namespace fern
