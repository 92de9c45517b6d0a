#pragma once

#include <cstdint>

namespace fern {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180;

// Floats to integers. All saturate at the ends of the range and give 0 for NaN.
int ToInt(double value);  // towards zero
int64_t ToLong(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int RoundToInt(double value);  // halves go to the even neighbour

// Unlike std::clamp this accepts low > high, where the low bound is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
  return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

// For floats, vectors and colours.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}
// Where the value lies between the two, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);

}  // namespace fern
