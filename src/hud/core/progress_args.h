#pragma once

#include <string>

namespace fern {

// How far a timed job has come, as its sprite reports it to whatever shows it. Senders fill the fields they use.
struct ProgressArgs {
  ProgressArgs() = default;
  ProgressArgs(int current, int total, int jobPrice);
  // For a job that counts nothing: both amounts are -1.
  ProgressArgs(float fraction, int jobPrice);

  // A copy without the second amount and the texts.
  ProgressArgs Clone() const;
  std::string ToString() const;
  bool operator==(const ProgressArgs&) const = default;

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
