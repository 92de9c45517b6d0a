/*
 * Turns unfinished work in the new homeland's save into notifications dated for the moment it
 * ends. Both producers walk that save's normal articles, choose those in the right state, correct
 * the remaining time for the player's absence and add messages to the body. With no such save
 * loaded they add nothing. An exception is logged and goes no further, so messages already added
 * stay and the caller can carry on.
 */
#include "account/notifications/ai_system_notification.h"

#include <algorithm>
#include <exception>

#include "account/notifications/notification_body.h"
#include "config/localization.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/states/game_control.h"
#include "level/level_persistent_controller.h"
#include "level/level_persistent_data.h"
#include "merge/normal_article_data.h"
#include "persistence/levels/level_cache_manager.h"
#include "platform/app/clock.h"

namespace fern {
namespace {

constexpr int kNewHomelandLevelId = 9998;
constexpr int kNewHomelandState = 13;
constexpr int kMiracleRecovering = 3;
constexpr int kBuildBuilding = 2;
constexpr int kMostBuildMessages = 3;

// The new homeland's save, while it is held loaded.
Ptr<LevelPersistentController> NewHomelandSave() {
  const GameServer& server = GameServer::GetInstance();
  if (!server.player || !server.levelPersist || !server.levelPersist->IsLevelLoaded(kNewHomelandLevelId))
    return nullptr;
  const Ptr<Persistence::Level> level = server.levelPersist->GetLevel(kNewHomelandLevelId);
  // A controller returned from here has its data, which WalkArticles relies on when it reads the
  // save.
  return level && level->dataController && level->dataController->data ? level->dataController : nullptr;
}

// Away from the map its saved times stood still since it was left.
double Remaining(double seconds, const LevelPersistentData& save) {
  if (GameControl::GetCurrentStateId() == kNewHomelandState) return seconds;
  const int64_t now = platform::Clock::UnixSeconds();
  const int64_t exit = save.lastExitTimestamp;
  // With 600 seconds saved and an exit 200 seconds ago, 400 remain; after 900 seconds the result
  // is 0, not negative. An exit that is unset or not before now leaves the saved time as it is.
  if (exit > 0 && exit < now) return std::max(0.0, seconds - static_cast<double>(now - exit));
  return seconds;
}

template <class Take>
void WalkArticles(Take take) {
  const Ptr<LevelPersistentController> save = NewHomelandSave();
  if (!save || !save->data->spriteArchiveData) return;
  for (const Ptr<NormalArticleData>& article : save->data->spriteArchiveData->NormalDataList) {
    // A null article is passed over; take ends the walk by returning false.
    if (article && !take(*article, *save->data)) return;
  }
}

DateTime In(double seconds) {
  // The cast drops the fraction, so 59.9 seconds become 59.
  return DateTime::UtcNow().AddSeconds(static_cast<double>(static_cast<int64_t>(seconds)));
}

}  // namespace

void AISystemNotification::MiracleReap(NotificationBody& body) {
  try {
    WalkArticles([&body](const NormalArticleData& article, const LevelPersistentData& save) {
      if (article.miracleStatus != kMiracleRecovering || article.miracleRecoverTime <= 1) return true;
      // Work that ended during the absence gives 0 and so a date of now, which
      // AndroidNotification::SendNotification drops as no longer ahead.
      body.AddMsg({Localize("奇迹道具可收取标题"), Localize("奇迹道具可收取描述"),
                   In(Remaining(article.miracleRecoverTime, save))});
      return true;
    });
  } catch (const std::exception& exception) {
    Logger::Log("奇迹通知异常:", exception.what());
    Logger::LogCrash("奇迹通知异常:", exception.what());
  }
}

void AISystemNotification::BuildNoBindDone(NotificationBody& body) {
  try {
    int added = 0;
    WalkArticles([&body, &added](const NormalArticleData& article, const LevelPersistentData& save) {
      if (article.buildNoBindStatus != kBuildBuilding || article.buildNoBindLeftTime <= 1) return true;
      const double left = Remaining(article.buildNoBindLeftTime, save);
      // Finished builds are left out before counting, so they use up none of the three places.
      if (left <= 0) return true;
      body.AddMsg({Localize("建造完成时标题"), Localize("建造完成时描述"), In(left)});
      // The third message makes this 3 < 3, which stops the walk; the three are the first in list
      // order.
      return ++added < kMostBuildMessages;
    });
  } catch (const std::exception& exception) {
    Logger::Log("获取建造完成时间时异常:", exception.what());
    Logger::LogCrash("获取建造完成时间时异常:", exception.what());
  }
}

}  // namespace fern
