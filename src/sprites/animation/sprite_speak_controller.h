#pragma once

#include <deque>
#include <string_view>
#include <unordered_map>

#include "core/bus/subscriptions.h"

namespace fern {

// One kind of speech, of which only a few lines show in any few seconds.
class SpeakCategory {
 public:
  SpeakCategory();

  // Shows the text of a key over a sprite, or drops it.
  void AddData(int spriteId, std::string_view msg);

 private:
  void RemoveTimeOutData();
  bool Enable() const;

  int speakIntervalTime;
  int speakCount;
  std::deque<double> spokenAt;  // in real time, oldest first
};

// Lets the sprites of a map speak, without all talking at once.
class SpriteSpeakController : public Object {
 public:
  void RegisterEvent();
  void UnRegisterEvent();
  void Speak(int spriteId, int type, const std::string& msg);

 private:
  std::unordered_map<int, SpeakCategory> categoryDic;
  Subscriptions subscriptions;
};

}  // namespace fern
