#pragma once

#include <string>

namespace fern {

// How far some work has come, as it is passed to whatever shows it.
struct ProgressArgs {
  int increaseNum = 0;
  int currentNum = 0;
  int currentMagic = 0;
  int totalNum = 0;
  float progress = 0;
  int price = 0;
  int waitingNum = 0;
  bool isRise = false;
  std::string userData_1;
  std::string userData_2;
  std::string userData_3;
};

}  // namespace fern
