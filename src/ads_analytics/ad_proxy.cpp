/*
 * Keeps the player's saved advert counts: plays of each advert on a login day, and advert drops
 * from merges on a calendar date. The two kinds of day are separate: plays start again when
 * LoginDays changes, drops when the date of the given time does. No timer resets the plays; a
 * stale count is put right when the advert is next asked about or played.
 */
#include "ads_analytics/ad_proxy.h"

#include "account/login_statistics.h"
#include "ads_analytics/ad_system.h"
#include "config/base_config.h"
#include "config/table_row.h"
#include "core/game_server.h"
#include "core/time/date_time.h"
#include "core/time/time_helper.h"
#include "persistence/player.h"

namespace fern {
namespace {

constexpr int kMergeDropRow = 216;
constexpr int kRejectionRow = 501;

}  // namespace

void AdProxyItemData::ListFields(FieldList& fields) {
  fields.Add("adID", adID);
  fields.Add("lastPlayDays", lastPlayDays);
  fields.Add("todayPlayTimes", todayPlayTimes);
}

void AdProxyData::ListFields(FieldList& fields) {
  fields.Add("adProxyItemDatas", adProxyItemDatas);
  fields.Add("clickAdButtonTimes", clickAdButtonTimes);
  fields.Add("dropCount", dropCount);
  fields.Add("timestamp", timestamp);
  fields.Add("showTrackingTipsViewTimes", showTrackingTipsViewTimes);
  fields.Add("numberOfRejection", numberOfRejection);
}

void AdProxy::FirstCreateData() { data->adProxyItemDatas.Clear(); }

int AdProxy::LoginDays() {
  const Ptr<LoginStatistics>& statistics = GameServer::GetInstance().loginStatistics;
  return statistics ? statistics->LoginDays() : 0;
}

// Creates a zeroed record on first use, so merely asking about an advert adds an entry for it.
AdProxyItemData& AdProxy::GetAdProxyItemData(int adID) {
  Ptr<AdProxyItemData>& item = data->adProxyItemDatas.GetOrAdd(adID);
  if (!item) item = Make<AdProxyItemData>(adID, 0, 0);
  return *item;
}

bool AdProxy::CheckTodyPlayTimes(int adID) {
  const AdTableData* row = AdSystem::GetInstance().GetAdTableData(adID);
  AdProxyItemData& item = GetAdProxyItemData(adID);
  // Only the count is cleared; lastPlayDays waits for the next play, so this repeats on each check
  // until then.
  if (item.lastPlayDays != LoginDays()) item.todayPlayTimes = 0;
  return item.todayPlayTimes < (row ? row->MaxTimes : 0);
}

int AdProxy::GetTodayPlayTimes(int adID) {
  // Called for its side effect: it zeroes a count left from another login day before that count is
  // read.
  CheckTodyPlayTimes(adID);
  return GetAdProxyItemData(adID).todayPlayTimes;
}

void AdProxy::PlayAdOnceTime(int adID) {
  const int days = LoginDays();
  AdProxyItemData& item = GetAdProxyItemData(adID);
  if (item.lastPlayDays == days) {
    ++item.todayPlayTimes;
  } else {
    item.lastPlayDays = days;
    item.todayPlayTimes = 1;
  }
  SaveData();
}

void AdProxy::SaveData() { SyncAndMark(static_cast<int>(PlayerProxyType::Advertisement)); }

void AdProxy::ReadTableData() { m_NumOfRejection = BaseSetting(kRejectionRow, 0); }

bool AdProxy::CanDropAdInMerge(int64_t currentTime, bool& sameDate) const {
  const DateTime now = TimeHelper::ConvertLongToDateTime(currentTime);
  const DateTime last = TimeHelper::ConvertLongToDateTime(data->timestamp);
  sameDate = now.Date() == last.Date();
  // A new date passes without a look at the cap; the old dropCount stays until ResetDropAdInMerge
  // is called.
  if (!sameDate) return true;
  return data->dropCount < BaseConfig(kMergeDropRow).Int("Parameter2", 0);
}

void AdProxy::ResetDropAdInMerge(int64_t currentTime) {
  data->timestamp = currentTime;
  data->dropCount = 0;
}

}  // namespace fern
