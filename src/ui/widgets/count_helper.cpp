/*
 * Shortens whole numbers to text with K, M or B. The M and B forms cut the scaled number to four
 * figures with Keep4Digits, and the score form picks between plain and K by how many digits its
 * two numbers have together.
 */
#include "ui/widgets/count_helper.h"

#include <cmath>
#include "base/format.h"

namespace fern {
namespace {

int Digits(int num) { return static_cast<int>(std::to_string(num).size()); }

}  // namespace

std::string CountHelper::ConvertNumber_M_B(int num) {
  // The bound matches the smallest number that the millions form takes, 10,000,000; a lower one
  // would give an empty string there.
  return num > 9'999'999 ? ConvertResourceNumber_Logic(num) : std::to_string(num);
}

std::string CountHelper::ConvertResourceNumber_Logic(int num) {
  const float millions = static_cast<float>(num) / 1'000'000.0f;
  if (10 <= millions && static_cast<double>(millions) <= 9999.999999) return Format("{0}M", Keep4Digits(millions));
  const float billions = static_cast<float>(num) / 1'000'000'000.0f;
  if (10 <= billions && static_cast<double>(billions) <= 9999.999999999) return Format("{0}B", Keep4Digits(billions));
  return "";
}

float CountHelper::Keep4Digits(float x) {
  const int whole = static_cast<int>(std::floor(x));
  const int digits = Digits(whole);
  if (digits > 4) return x;
  if (digits == 4) return static_cast<float>(whole);
  // Moves the decimals that still fit in front of the point, to be cut by floor. For 12.3456, two
  // whole digits leave two: 34.56 becomes 34, and the result is 12.34.
  const float fraction = (x - static_cast<float>(whole)) * std::pow(10.0f, static_cast<float>(4 - digits));
  if (fraction < 0) return x;
  if (fraction == 0) return static_cast<float>(whole);
  return static_cast<float>(whole) + std::floor(fraction) * std::pow(10.0f, static_cast<float>(digits - 4));
}

std::string CountHelper::ConvertNumber_k_Ceil(int num) {
  return Format("{0}K", static_cast<int>(std::ceil(static_cast<float>(num) / 1000.0f)));
}

std::string CountHelper::ConvertNumber_k_Floor(int num) { return Format("{0}K", num / 1000); }

std::string CountHelper::Convert_HeroicScore_2_String(int num0, int num1) {
  if (num0 < 0 || num1 < 0) return "";
  const int digits = Digits(num0) + Digits(num1);
  if (digits <= 8) return Format("{0}/{1}", num0, num1);
  if (digits <= 11) return Format("{0}/{1}", num0, ConvertNumber_k_Ceil(num1));
  // The score is rounded down and the goal up, so that a score just short of its goal doesn't look
  // equal to it: 123456 and 123457 give "123K/124K".
  return ConvertNumber_k_Floor(num0) + "/" + ConvertNumber_k_Ceil(num1);
}

}  // namespace fern
