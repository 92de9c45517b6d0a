#include <gtest/gtest.h>

#include "ai/tree/behavior_config_node.h"
#include "ai/tree/behavior_data.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "config/data_center.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "homeland/renovation/sprites/renovation_biology_sprite.h"
#include "pack/tree_outline.h"
#include "platform/app/log.h"
#include "sprites/renovation/sprite_helper_proxy.h"

namespace fern {
namespace {

// Until a furnishing has been double-clicked the answering sub-tree has nothing to run, and a click on one that has
// gone is logged and changes nothing.
TEST(RenovationSubTree, AnswersOnlyADoubleClickOnAFurnishingThatIsThere) {
  GameConstants::DEBUG_MODEL = true;
  Object listener;
  std::string logged;
  platform::Log::OnEntry().Add({&listener, [&](const platform::LogEntry& entry) { logged += entry.message; }});
  BehaviorConfigNode::Instance();
  GameServer::GetInstance().spriteHelperProxy = Make<SpriteHelperProxy>();
  DataCenter::behaviorData = Make<BehaviorData>();
  DataCenter::behaviorData->Analysis(
      pack::CompileOutline("character", "select\n  NodeSubDynamicResponseSiteDoubleClick\n  if IsDoubleClick\n")
          ->ToJson());

  RenovationBiologySprite character;
  BTConcrete tree(&character, 0, "character");
  tree.UpdateParameter(BTDecorateConstant::IsDoubleClick, false);
  tree.Update();
  EXPECT_EQ(logged, "");

  tree.UpdateParameter(BTDecorateConstant::DoubleClickSpriteID, 5);
  tree.Update();
  EXPECT_EQ(logged, "ArticleSprite is null:5");
}

}  // namespace
}  // namespace fern
