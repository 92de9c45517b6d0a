/*
 * Keeps the player's completion count for each tutorial and the list of talks still owed. A new
 * store gets one zero entry per trigger row, and later completions raise the counts in memory.
 * Save is the separate step that passes them on to storage.
 */
#include "tutorial/tutorial_proxy.h"

#include <algorithm>

#include "account/login_statistics.h"
#include "config/table_datas.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "platform/app/clock.h"
#include "tutorial/tutorial_help.h"

namespace fern {
namespace {

constexpr int64_t kRepairAfterSeconds = 259200;  // three days
constexpr const char* kRepairedTutorials[] = {"12", "13", "14", "15", "16", "17", "18",
                                              "56", "57", "58", "59", "60", "61"};

}  // namespace

void TutorialProxy::FirstCreateData() {
  data->tutorialDatas.Clear();
  for (const std::string& id : TableDatas::GetIds(TutorialHelp::kTriggerTable)) {
    const Ptr<TutorialItemData> item = Make<TutorialItemData>();
    item->Id = id;
    data->tutorialDatas.Add(id, item);
  }
}

int TutorialProxy::GetCompletionCount(const std::string& id) const {
  const Ptr<TutorialItemData>* item = data->tutorialDatas.Find(id);
  return item && *item ? (*item)->completions : 0;
}

void TutorialProxy::SetCompletionCount(const std::string& id) {
  if (Ptr<TutorialItemData>* item = data->tutorialDatas.Find(id); item && *item) {
    ++(*item)->completions;
    return;
  }
  // An id without an entry, or with a null one, starts at one completion; Set also replaces the
  // null entry.
  const Ptr<TutorialItemData> item = Make<TutorialItemData>();
  item->Id = id;
  item->completions = 1;
  data->tutorialDatas.Set(id, item);
}

void TutorialProxy::OweStoryLine(const std::string& firstLine) {
  // A talk owed twice is kept once, at its first place in the order.
  if (std::ranges::find(data->storyLinesOwed, firstLine) == data->storyLinesOwed.end()) {
    data->storyLinesOwed.push_back(firstLine);
  }
}

void TutorialProxy::StoryLineTold(const std::string& firstLine) { std::erase(data->storyLinesOwed, firstLine); }

void TutorialProxy::FixbugCode() {
  const Ptr<LoginStatistics>& login = GameServer::GetInstance().loginStatistics;
  int64_t firstLogin = login ? login->FirstLoginGameTimeStamp() : 0;
  // The stamp is in milliseconds, so a value below one second counts as missing; using the present
  // time makes the age about zero and ends the repair below.
  if (firstLogin < 1000) firstLogin = platform::Clock::UnixMilliseconds();
  // Both sides are in seconds: an age of 259199 returns here, and 259200 goes on.
  if (platform::Clock::UnixSeconds() - firstLogin / 1000 < kRepairAfterSeconds) return;
  for (const char* id : kRepairedTutorials) {
    // Only zero counts are raised, so running this again adds nothing.
    if (GetCompletionCount(id) == 0) SetCompletionCount(id);
  }
}

void TutorialProxy::Save() { SyncAndMark(GameConstants::STORAGE_TABLE_TUTORIAL); }

}  // namespace fern
