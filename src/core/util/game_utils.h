#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/time/date_time.h"

namespace fern {

// Small operations that all of the game shares.
namespace GameUtils {

// Whether two masks share a bit.
constexpr bool EqualState(int64_t current, int64_t state) { return (current & state) != 0; }
constexpr int64_t AddState(int64_t current, int64_t state) { return current | state; }
constexpr int ClearState(int current, int state) { return current & ~state; }

// Since start-up: real time, or else the scaled game time.
float GetTimer(bool ignoreTimeScale);
int GetMillisecond(bool ignoreTimeScale);
float GetDeltaTime();
// The device's clock at Greenwich.
double GetTimeStampMillsecond();
double GetTimeStampSecond();
DateTime GetDateOfNow();
// 01:02:05; whole days are dropped.
std::string SecondToTimer(int second);

// The table id of a sprite of the current map, or -1.
int GetTableId(int spriteId);
// The MD5 digest in lower-case hexadecimal.
std::string EncryptString(std::string_view text);

}  // namespace GameUtils

namespace BitHelper {

// Unlike EqualState this is false whenever the shared bits include the top one.
constexpr bool HasBit(int64_t bits, int64_t bit) { return (bits & bit) > 0; }

}  // namespace BitHelper
}  // namespace fern
