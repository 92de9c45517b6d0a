/*
 * Runs the configuration load as a routine that gives way to other work between its steps. Load
 * prepares the holders and announces the number of files; LoadConfig then fetches one file at a
 * time through LoadData. Each file's bytes stand in the shared content member only until the next
 * read, so they are parsed at once. The indexes are built after the last file, and the handler is
 * called after that.
 */
#include "config/config_load.h"

#include "ads_analytics/load_event_type.h"
#include "ads_analytics/messages.h"
#include "assets/runtime/asset_manager.h"
#include "assets/startup/read_file_task.h"
#include "base/lists.h"
#include "config/caches/table_cache.h"
#include "config/caches/table_cache_proxy.h"
#include "config/config_files.h"
#include "config/data_center.h"
#include "config/messages.h"
#include "config/table_datas.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "heroes/hero_config.h"
#include "platform/app/application.h"
#include "platform/app/clock.h"
#include "platform/app/log.h"

namespace fern {

namespace {

constexpr int kLoadingId = 0;

// The load has hundreds of short steps, which would take ten seconds at the frame rate.
Wait NextFrameAtOnce() {
  platform::Application::Hurry();
  return NextFrame();
}

void PublishTableCache() {
  // Filled before it is handed to GameServer, so that nobody gets this cache while its indexes are
  // still missing.
  const Ptr<TableCache> cache = Make<TableCache>();
  cache->CacheConfig();
  GameServer::GetInstance().SetTableCacheProxy(Make<TableCacheProxy>(cache));
}

}  // namespace

void ConfigLoad::Load(const configLoadOverHandle& handler) {
  // Must come before the routine starts, since DataCenter::Load writes through the holders that
  // Init makes.
  DataCenter::Init();
  RegisterConfigs();
  StartRoutine(this, LoadConfig(handler));
}

void ConfigLoad::RegisterConfigs() {
  // Counts every read that LoadConfig makes, the table that is listed twice included, so that one
  // message for each file adds up to this sum.
  totleConfigNum = Count(ConfigFiles::Tables()) + Count(ConfigFiles::kPackedFiles);
  Notify(MSG_UI_LOADING_ASSETS_SUM, kLoadingId, totleConfigNum, "加载SCV");
}

// Takes the handler by value, because the routine runs on after Load has returned and a reference
// could dangle.
Routine ConfigLoad::LoadConfig(configLoadOverHandle handler) {
  Notify(MSG_BI_EVENT_LOAD, BI::LoadEventType::开始加载配置文件);
  for (const std::string_view table : ConfigFiles::Tables()) {
    // Kept in a local of this routine, since LoadData holds only a view of the name across its
    // waits.
    const std::string fileName = std::string(table).append(ConfigFiles::kTableExtension);
    co_await LoadData(ConfigFiles::kTableFolder, fileName);
    TableDatas::LoadCsv(table, content);
  }
  HeroConfig::LoadConfig();
  TableDatas::PostProcess();
  for (const std::string_view fileName : ConfigFiles::kPackedFiles) {
    co_await LoadData(ConfigFiles::kPackedFolder, fileName);
    DataCenter::Load(fileName, content);
  }
  Notify(MSG_BI_EVENT_LOAD, BI::LoadEventType::配置文件加载完成);

  PublishTableCache();
  handler();
  Logger::Log(Logger::StrConcat(timings, "\r\n TotleNum=", totleConfigNum));
}

Routine ConfigLoad::LoadData(std::string_view directory, std::string_view name) {
  const float startTime = platform::Clock::Time();
  ReadFileTask reader(AssetManager::GetInstance().streamingStrategy, "", name, directory);
  // Steps the reading routine by hand and waits for a frame after each step that leaves work to
  // do.
  for (Routine reading = reader.Execude(); reading.Step();) co_await NextFrameAtOnce();
  // A failed read is logged but does not stop the load, and the file still counts in the progress
  // message.
  if (!reader.Succeeded()) platform::Log::Error(Format("The configuration file {0} cannot be read", name));
  content = std::move(reader.data);
  Notify(MSG_UI_LOADING_LOAD_OVER_ONE_ASSET, kLoadingId);
  co_await NextFrameAtOnce();
  // The time covers the frames waited for, not just the reading.
  timings +=
      Logger::StrConcat("Loading FileName:", name, "        DiffTime:", platform::Clock::Time() - startTime, "\n");
}

void ConfigLoad::ChangeUser() { Logger::Log("ConfigLoad(Table) ChangeUser"); }

}  // namespace fern
