/*
 * Plays an advert service that reports to one listener, mostly from work posted to the dispatcher.
 * A space goes from loading to loaded, then to showing when DisplayAd takes it, and Close queues
 * it to load again. The set of known spaces spans all these stages, so that IsLoaded starts a load
 * only for a space it has not met. The members have no lock, so calls and dispatched work must
 * share a thread.
 */
#include "platform/plugins/pretend_adverts.h"

#include <nlohmann/json.hpp>

#include "base/parse.h"
#include "platform/app/dispatcher.h"
#include "platform/app/log.h"
#include "platform/app/settings.h"

namespace fern::platform {
namespace {

using Json = nlohmann::json;

constexpr char kRewarded[] = "4";

PretendAdverts::Screen& HeldScreen() {
  static auto* const screen = new PretendAdverts::Screen();
  return *screen;
}

std::string Answer() { return Settings::Find("adverts.pretend").value_or("screen"); }

// At least 1: "5" gives 5, while "0", "-3" and a text that is no number give 1.
int AnswerFrames() {
  const OptionalText frames = Settings::Find("adverts.pretend_frames");
  return std::max(1, frames ? TryParseInt(*frames).value_or(1) : 1);
}

}  // namespace

void PretendAdverts::SetScreen(const Screen& screen) { HeldScreen() = screen; }

void PretendAdverts::Init(std::string_view, bool, IAdvertListener* given) { listener = given; }

void PretendAdverts::LoadAd(const std::vector<std::string>& adSpaceIds) {
  for (const std::string& space : adSpaceIds) Queue(space);
}

// Asking about an unknown space starts its load. The answer is still false then, and turns true
// once LoadNext has reached the space.
bool PretendAdverts::IsLoaded(std::string_view adSpaceId) {
  if (adSpaceId.empty()) return false;
  if (!known.Contains(std::string(adSpaceId))) Queue(adSpaceId);
  return loaded.Contains(std::string(adSpaceId));
}

std::string PretendAdverts::FetchAdEcpm(std::string_view adSpaceId) {
  return loaded.Contains(std::string(adSpaceId)) ? "1.0" : "0";
}

void PretendAdverts::GetBannerHeight(std::string_view, const Action<int>& answer) {
  Dispatcher::Post({this, [answer] { answer(0); }});
}

void PretendAdverts::Queue(std::string_view adSpaceId) {
  const std::string space(adSpaceId);
  if (space.empty() || loaded.Contains(space) || space == showing) return;
  known.Add(space);
  for (const std::string& waiting : loading) {
    if (waiting == space) return;
  }
  loading.push_back(space);
  // Keeps a single LoadNext pending. Three spaces queued together post it once, and it posts
  // itself again while any are left.
  if (std::exchange(loadingScheduled, true)) return;
  Dispatcher::Post({this, &PretendAdverts::LoadNext});
}

// One a frame, as the real service's answers come in.
void PretendAdverts::LoadNext() {
  loadingScheduled = false;
  if (loading.empty()) return;
  const std::string space = loading.front();
  loading.pop_front();
  if (!loading.empty()) {
    // Raised before the listener is called, so that a load asked for inside the callback joins the
    // queue without posting a second LoadNext.
    loadingScheduled = true;
    Dispatcher::Post({this, &PretendAdverts::LoadNext});
  }
  if (!listener) return;
  if (Answer() == "fail") {
    known.Remove(space);  // asked again, it tries again
    return listener->onAdFailedToLoad(Record(space, "3", "pretend adverts are set to fail"));
  }
  loaded.Add(space);
  listener->onAdLoaded(Record(space));
}

void PretendAdverts::DisplayAd(std::string_view adSpaceId) {
  const std::string space(adSpaceId);
  if (!listener) return;
  const bool failing = Answer() == "fail";
  // Forgetting the space makes the check below refuse it, even if it was loaded before the setting
  // changed, and lets a later IsLoaded queue it again.
  if (failing) {
    loaded.Remove(space);
    known.Remove(space);
  }
  if (!loaded.Contains(space) || !showing.empty()) {
    const char* why = failing            ? "pretend adverts are set to fail"
                      : !showing.empty() ? "an advert is showing"
                                         : "no advert is loaded";
    const std::string record = Record(space, "1", why);
    return Dispatcher::Post({this, [this, record] { listener->onAdFailedToDisplay(record); }});
  }
  loaded.Remove(space);
  // Marked at once, though the listener hears of it only later, so a second DisplayAd in between
  // is refused with "an advert is showing". An empty text can mean none because Queue takes no
  // empty space.
  showing = space;
  Dispatcher::Post({this, [this, space] {
                      listener->onAdDisplayed(Record(space));
                      const std::string answer = Answer();
                      if (answer == "finish" || answer == "skip") {
                        const bool earned = answer == "finish";
                        return AfterFrames(AnswerFrames(), {this, [this, space, earned] { Close(space, earned); }});
                      }
                      if (!HeldScreen()) {
                        Log::Error("PretendAdverts: there is no screen to show a pretend advert on");
                        // Without a screen nobody could answer, so the advert closes unrewarded
                        // and the listener still gets its onAdClosed.
                        return Close(space, false);
                      }
                      HeldScreen()(space, {this, [this, space](bool earned) { Close(space, earned); }});
                    }});
}

void PretendAdverts::Close(const std::string& space, bool earned) {
  if (showing != space) return;  // answered already
  // Cleared before the callbacks, so that they may show another advert, and so that Queue below
  // does not refuse this space as still showing.
  showing.clear();
  if (earned) {
    listener->onUserEarnedReward(Json{{"platform", "pretend"},
                                      {"vumPosId", space},
                                      {"platformPosId", space},
                                      {"rewardType", "reward"},
                                      {"rewardAmount", "1"},
                                      {"bid", "0"}}
                                     .dump());
  }
  listener->onAdClosed(Record(space));
  known.Remove(space);
  Queue(space);  // the next one
}

// Counts one dispatcher turn as a frame: 2 posts, 1 posts again, and 0 runs the work directly.
void PretendAdverts::AfterFrames(int frames, const Action<>& work) {
  if (frames <= 0) return work();
  Dispatcher::Post({this, [this, frames, work] { AfterFrames(frames - 1, work); }});
}

// The "error" entry appears only when a code is given, so successful reports leave it out.
std::string PretendAdverts::Record(std::string_view adSpaceId, std::string_view errorCode,
                                   std::string_view errorMessage) const {
  Json record = {
      {"positionId", adSpaceId}, {"adType", kRewarded}, {"platformId", "0"}, {"platformDesc", "pretend"}, {"bid", "0"}};
  if (!errorCode.empty()) record["error"] = {{"code", errorCode}, {"message", errorMessage}};
  return record.dump();
}

}  // namespace fern::platform
