/*
 * Reports marketing milestones under fixed names. Level wins and power changes go through
 * SendMarketEventToBI, which hands the names in kCountedByBI to the data service alone and sends
 * any other name just once per player. SendMarketEvent does the actual sending to the crash, data
 * and social services, and does not look for repeats itself.
 */
#include "account/user.h"
#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/facebook_init.h"
#include "ads_analytics/qxd_sdk.h"
#include "base/lists.h"
#include "core/logger.h"
#include "persistence/player.h"
#include "persistence/player/statistic_proxy.h"
#include "platform/app/log.h"
#include "platform/plugins/report_plugin.h"

namespace fern {
namespace {

// The data service counts these itself, and has the web service name them when they are due.
constexpr std::string_view kCountedByBI[] = {"sc_1d_homelevel_5", "sc_1d_homelevel_10", "sc_1d_cure_30",
                                             "sc_1d_cure_40",     "sc_1d_time_1500",    "sc_1d_time_2400"};

const OrderedMap<int, std::string> kLevelEvents = {
    {654, "sc_first_godtrial_4"},  {657, "sc_first_godtrial_7"},  {661, "sc_first_godtrial_11"},
    {665, "sc_first_godtrial_15"}, {670, "sc_first_godtrial_20"}, {223, "sc_first_gustyalley_19"},
    {235, "sc_first_fogsea_5"},
};

constexpr int kDragonPowerSteps[] = {20, 50, 100, 150, 200, 300, 400, 600, 700};

// Names without an entry here are not sent to the social service.
const OrderedMap<std::string, std::string> kSocialEvents = {
    {"sc_1d_homelevel_5", "add to cart"},       {"sc_1d_homelevel_10", "add to wishlist"},
    {"sc_1d_cure_30", "complete registration"}, {"sc_1d_cure_40", "content view"},
    {"sc_1d_time_1500", "initiated checkout"},  {"sc_1d_time_2400", "level achieved"},
    {"sc_purchase_xinshou199", "rate"},         {"sc_purchase_daoyu399", "search"},
    {"home_level_5", "achievement unlocked"},   {"home_level_10", "add payment info"},
};

BIParameters MarketCommon() { return {{"playerid", User::GetUID()}}; }

// The presence test must come before GetOrAdd, which creates the entry. Later calls still raise
// the count but send nothing.
void SendDistinctMarketEvent(const std::string& name) {
  auto& counts = PlayerHelper::statistics()->data->counts;
  const bool first = !counts.Contains(name);
  ++counts.GetOrAdd(name);
  if (first) BIEventHelper::SendMarketEvent(name);
}

}  // namespace

void BIEventHelper::SendMarketEventToBI(Text name) {
  platform::Guarded("market event", [&] {
    // These leave here on every call, without touching the player's counts.
    if (Contains(kCountedByBI, name)) return QXDSdk::logCustomEvent(name, name, MarketCommon());
    SendDistinctMarketEvent(std::string(name));
  });
}

void BIEventHelper::SendMarketEvent(Text name) {
  platform::Guarded("market event", [&] {
    Logger::Log("market event : Send Event ", name);
    platform::IReportPlugin::Current().Call(platform::ReportService::Crash, "logEvent", {name});
    QXDSdk::logAppsFlyerCustomEvent(name, MarketCommon());
    QXDSdk::logCustomEvent(name, name, MarketCommon());
    if (const std::string* socialName = kSocialEvents.Find(name)) {
      Logger::Log("market event : Log To FB ", name);
      FacebookInit::LogAppEvent(*socialName);
    }
  });
}

void BIEventHelper::OnLevelSuccess(int levelId) {
  if (const std::string* name = kLevelEvents.Find(levelId)) SendMarketEventToBI(*name);
}

// Each step reached is offered on every change: 120 offers 20, 50 and 100. The player's counts
// drop those already sent, so a jump over several steps misses none.
void BIEventHelper::OnDragonPowerChange(int num) {
  for (const int step : kDragonPowerSteps) {
    if (num >= step) SendMarketEventToBI(Format("sc_first_tribalpower_{0}", step));
  }
}

}  // namespace fern
