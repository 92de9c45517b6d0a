/*
 * Runs the configuration load frame by frame and compares the announced number of files with the
 * number reported as loaded. It also checks that the caches are there by the time the end is
 * reported, and that a damaged packed file is named in its error.
 */
#include "config/config_load.h"

#include <gmock/gmock.h>

#include "base/errors.h"
#include "config/caches/table_cache_proxy.h"
#include "config/config_files.h"
#include "config/data_center.h"
#include "config/messages.h"
#include "config/table_datas.h"
#include "core/game_server.h"
#include "platform/app/application.h"

namespace fern {
namespace {

TEST(ConfigLoad, CountsEveryFileAndPublishesTheCachesBeforeItEnds) {
  Object listener;
  int announced = 0;
  int counted = 0;
  std::optional<bool> hadCaches;
  AddEventListener(MSG_UI_LOADING_ASSETS_SUM,
                   {&listener, [&](int, int count, const std::string&) { announced = count; }});
  AddEventListener(MSG_UI_LOADING_LOAD_OVER_ONE_ASSET, {&listener, [&](int) { ++counted; }});

  // The cache is looked at inside the callback, since a look after the loop could not tell whether
  // it came too late.
  ConfigLoad::Instance()->Load(
      {&listener, [&] { hadCaches = !!GameServer::GetInstance().tableCacheProxy->Replace(); }});
  // The limit of 300 frames turns a load that never ends into a failed check, as hadCaches then
  // stays empty.
  for (int frame = 0; frame < 300 && !hadCaches; ++frame) platform::Application::Step();

  EXPECT_EQ(hadCaches, true);
  EXPECT_EQ(announced, 142);
  EXPECT_EQ(counted, 142);
  for (const std::string_view table : ConfigFiles::Tables()) EXPECT_TRUE(TableDatas::HasTable(table)) << table;
}

TEST(ConfigLoad, ADamagedPackedFileIsNamed) {
  DataCenter::Init();
  EXPECT_THAT([] { DataCenter::Load(ConfigFiles::kBehaviorTrees, "cut off"); },
              testing::ThrowsMessage<ParseError>(testing::HasSubstr("behavior_tree_config.bytes")));
}

}  // namespace
}  // namespace fern
