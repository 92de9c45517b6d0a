#pragma once

#include <string>

namespace fern {

// The short number forms of the currency bar and the score panel.
class CountHelper {
 public:
  // Up to 9,999,999 as written, then in millions.
  static std::string ConvertNumber_M_B(int num);
  // In millions or billions, to four figures; empty outside them.
  static std::string ConvertResourceNumber_Logic(int num);
  // At most four significant figures, cut off rather than rounded.
  static float Keep4Digits(float x);
  static std::string ConvertNumber_k_Ceil(int num);
  static std::string ConvertNumber_k_Floor(int num);
  // "score/needed", shortened in thousands as the two grow long; empty for a negative one.
  static std::string Convert_HeroicScore_2_String(int num0, int num1);
};

}  // namespace fern
