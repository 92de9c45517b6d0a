/*
 * Passes shared requests on to the platform clock, the sprite proxy and the MD5 helper, converting
 * units and results on the way.
 */
#include "core/util/game_utils.h"

#include "base/crypto.h"
#include "base/format.h"
#include "base/numbers.h"
#include "core/game_server.h"
#include "platform/app/clock.h"
#include "sprites/base_sprite.h"
#include "sprites/sprite_proxy.h"

namespace fern::GameUtils {

using platform::Clock;

float GetTimer(bool ignoreTimeScale) {
  return ignoreTimeScale ? static_cast<float>(Clock::RealTimeSinceStartup()) : Clock::Time();
}

int GetMillisecond(bool ignoreTimeScale) { return ToInt(GetTimer(ignoreTimeScale) * 1000); }

float GetDeltaTime() { return Clock::DeltaTime(); }

double GetTimeStampMillsecond() { return static_cast<double>(Clock::UnixMilliseconds()); }

// The division is done in doubles, so the fraction stays: 1500 ms gives 1.5.
double GetTimeStampSecond() { return GetTimeStampMillsecond() / 1000; }

DateTime GetDateOfNow() { return DateTime::UtcNow(); }

std::string SecondToTimer(int second) {
  // The hours wrap at 24: 90061 seconds are 25 hours, 1 minute and 1 second, and show as 01:01:01.
  return Format("{0:D2}:{1:D2}:{2:D2}", second / 3600 % 24, second / 60 % 60, second % 60);
}

int GetTableId(int spriteId) {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  // Both the proxy and the sprite may be absent, and either case ends in -1.
  const Ptr<BaseSprite> sprite = sprites ? sprites->GetSprite(spriteId) : nullptr;
  return sprite ? sprite->TableID() : -1;
}

std::string EncryptString(std::string_view text) { return Md5Hex(text); }

}  // namespace fern::GameUtils
