/*
 * Limits how many speech lines of one kind show within a time window. A speak message reaches
 * Speak, which finds or creates the category of its type; the category forgets expired lines, then
 * either records and announces the new one or discards it for good.
 */
#include "sprites/animation/sprite_speak_controller.h"

#include "base/text.h"
#include "config/base_config.h"
#include "config/table_row.h"
#include "hud/messages.h"
#include "platform/app/clock.h"
#include "sprites/messages.h"

namespace fern {
namespace {

// Texts of one or two characters are no lines.
constexpr int kShortestLine = 3;

}  // namespace

SpeakCategory::SpeakCategory(int kind) : type(kind) {
  const TableRow settings = BaseConfig(18);
  speakIntervalTime = settings.Int("Parameter1", speakIntervalTime);
  speakCount = settings.Int("Parameter2", speakCount);
}

void SpeakCategory::AddData(int spriteId, std::string_view msg) {
  if (msg.empty() || Utf16Length(msg) < kShortestLine) return;
  RemoveTimeOutData();
  // With the defaults of 3 lines in 2 seconds, lines at 0, 0.5 and 1 show, one at 1.5 is dropped,
  // and one at 2 shows because the first has expired by then.
  if (!Enable()) return;
  dataList.push_back({spriteId, type, std::string(msg), platform::Clock::RealTimeSinceStartup()});
  Notify(MSG_TIPS, spriteId, true, std::string(msg), -1.0f);
}

void SpeakCategory::RemoveTimeOutData() {
  const double now = platform::Clock::RealTimeSinceStartup();
  while (!dataList.empty() && now - dataList.front().time >= speakIntervalTime) dataList.pop_front();
}

void SpriteSpeakController::RegisterEvent() {
  subscriptions.Add(MSG_SPRITE_SPEAK, {this, &SpriteSpeakController::Speak});
}

void SpriteSpeakController::UnRegisterEvent() { subscriptions.Clear(); }

void SpriteSpeakController::Speak(int spriteId, int type, const std::string& msg) {
  GetSpeakCategory(type).AddData(spriteId, msg);
}

SpeakCategory& SpriteSpeakController::GetSpeakCategory(int type) {
  // try_emplace builds a category only for a new type, so the settings are read once per type.
  return categoryDic.try_emplace(type, type).first->second;
}

}  // namespace fern
