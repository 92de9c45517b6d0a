/*
 * Turns a change of score into news of a higher home level. AnnounceHomeLevel picks the score
 * system by currency, converts both scores to levels and, on a rise, calls that home's announcer.
 * The first homeland reports to marketing analytics; the other two send game messages, and the new
 * homeland also informs the tutorial.
 */
#include "persistence/player/home_level_news.h"

#include "ads_analytics/bi_event_helper.h"
#include "base/format.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/score/score_system_control.h"
#include "persistence/player.h"
#include "tutorial/tutorial.h"

namespace fern {
namespace {

constexpr int kMarketingLevels[] = {5, 10, 20, 40, 80, 100, 120, 150};
constexpr int kLastFirstDayLevel = 10;

void AnnounceHomeland(int before, int now) {
  for (int level : kMarketingLevels) {
    // Takes the levels above `before` up to and including `now`, so a jump skips none: from 4 to
    // 10 reports 5 and 10, each with both events, while from 10 to 20 reports 20 with the first
    // event alone.
    if (level <= before || level > now) continue;
    BIEventHelper::SendMarketEventToBI(Format("home_level_{0}", level));
    if (level <= kLastFirstDayLevel) BIEventHelper::SendMarketEventToBI(Format("sc_1d_homelevel_{0}", level));
  }
}

void AnnounceNewHomeland(int before, int now) {
  Notify(MSG_HEROIC_INSTANCE_LEVEL_CHANGED, before, now);
  Notify(MSG_SYSTEM_EVENT, SystemConditionType::HERO_INSTANCE_LEVEL, SMValue{.value1 = now});
  Tutorial::GetInstance().OnHeroicInstanceLevelChanged(before, now);
}

void AnnouncePetsEden(int before, int now) {
  Notify(MSG_PETSEDEN_LEVEL_CHANGED, before, now);
  Notify(MSG_SYSTEM_EVENT, SystemConditionType::PETS_EDEN_LEVEL, SMValue{.value1 = now});
}

}  // namespace

void AnnounceHomeLevel(CoinTypeEnum type, int scoreBefore, int scoreNow) {
  const auto announce = [&](const ScoreSystem& home, void (*announceRise)(int, int)) {
    const int before = home.GetLevelByScore(scoreBefore);
    const int now = home.GetLevelByScore(scoreNow);
    // Many gains stay within one level, and a loss can lower it; neither is announced.
    if (now > before) announceRise(before, now);
  };
  const ScoreSystemControl& scores = *GameServer::GetInstance().player->scoreSystem;
  if (type == CoinTypeEnum::Score) announce(*scores.scoreSystem_Normal, AnnounceHomeland);
  if (type == CoinTypeEnum::Score_Heroic) announce(*scores.scoreSystem_HeroicInstance, AnnounceNewHomeland);
  if (type == CoinTypeEnum::Score_PetsEden) announce(*scores.scoreSystem_PetsEden, AnnouncePetsEden);
}

}  // namespace fern
