#pragma once

#include <string>
#include <string_view>
#include <vector>
#include "base/routine.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"

namespace fern {

namespace platform {
class SpriteRenderer;
class WorldText;
}  // namespace platform
class PopOutAndClose;

// A speech bubble that types its text: it pops in, types at a speed that suits the text's length, holds, and closes.
// A new text cuts the one being shown short. The bubble widens with its text up to maxWidth, then wraps.
class HUD_DialogueText : public platform::Component {
 public:
  void Describe(platform::Fields& fields) override;

  // The text of a key, held that long after it has been typed.
  void StartDoText(std::string_view key, float hoverTime);
  void StartDoText();
  // Hides the bubble at once; the text stays as far as it was typed.
  void StopTween();
  void FollowSize();
  // Seconds of typing: short texts type at half the speed. Spaces are free.
  float GetOpenTime(std::string_view text) const;

  // For the clips and scenes of the story: "key" or "key,milliseconds to hold".
  void ControlPlay(std::string arg);
  void ControlPause(std::string arg);
  // Plays the bubble's sizes through without typing, for looking at a text while it is written.
  Routine 预览_处理(std::string str);

  std::string txt;
  float maxWidth = 5;  // units
  float speed = 40;    // characters a second
  Ref<platform::Node> BgParent;
  Ref<platform::WorldText> TextComponent;
  Ref<PopOutAndClose> PopOutTween;
  Ref<platform::SpriteRenderer> BgSprite;
  float duration = 0;
  float hoverTime = 3;

 private:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  // Whether the text lays out on one line of its own width, or wraps at maxWidth.
  void FitPreferred();
  void FitMaxWidth();
  float TextWidth() const;
  float TextHeight() const;
  // Puts the first `count` characters of txt, with their tags, into the text part.
  void ShowTyped(int count);

  platform::Tween m_doTextTweenCore;
  float m_durationTimer = 0;
  float m_followSizeTimer = 0;
  std::vector<size_t> typedEnds;  // where each character of txt ends in it
  int typedCount = 0;
  float bubbleBottom = 0;  // where the template put the bubble's lower edge; it grows upwards from there
  // The bubble's tail, under the bubble so that it pops and closes with it, kept as far below its lower edge as the
  // template put it.
  Ref<platform::Node> tail;
  float tailBelow = 0;
};

}  // namespace fern
