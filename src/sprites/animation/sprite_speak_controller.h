#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/bus/subscriptions.h"

namespace fern {

// A line that a sprite said.
struct SpeakData {
  int spriteId = 0;
  int type = 0;
  std::string msg;  // a text key
  double time = 0;  // in real time
};

// One kind of speech, of which only a few lines show in any few seconds.
class SpeakCategory {
 public:
  explicit SpeakCategory(int type);

  // Shows the text of a key over a sprite, or drops it.
  void AddData(int spriteId, std::string_view msg);

 private:
  void RemoveTimeOutData();
  bool Enable() const { return std::ssize(dataList) < speakCount; }

  int type;
  std::deque<SpeakData> dataList;  // oldest first
  int speakCount = 3;
  int speakIntervalTime = 2;  // seconds
};

// Lets the sprites of a map speak, without all talking at once.
class SpriteSpeakController : public Object {
 public:
  void RegisterEvent();
  void UnRegisterEvent();
  void Speak(int spriteId, int type, const std::string& msg);

 private:
  SpeakCategory& GetSpeakCategory(int type);

  std::unordered_map<int, SpeakCategory> categoryDic;
  Subscriptions subscriptions;
};

}  // namespace fern
