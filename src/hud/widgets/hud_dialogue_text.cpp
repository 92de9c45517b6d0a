/*
 * Types a localized text into a speech bubble whose background and tail grow with it. StartDoText
 * stops any earlier run, records where each character ends, and starts a tween that feeds
 * ShowTyped. While the typing timer runs, Update chooses between one line and wrapping; LateUpdate
 * fits the background to the result. Awake must have measured the template first, since FollowSize
 * places everything from those measures. ControlPlay starts the same path from a string argument.
 */
#include "hud/widgets/hud_dialogue_text.h"

#include <algorithm>
#include "base/parse.h"
#include "base/text.h"
#include "config/localization.h"
#include "core/logger.h"
#include "platform/app/clock.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/motion/tweens.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"
#include "platform/text/rich_text.h"
#include "platform/text/world_text.h"
#include "ui/motion/pop_out_and_close.h"

namespace fern {
namespace {

// Added to the text's width and height in units, so each side gets half of it when the text is
// centred.
constexpr float kPadding = 0.18f;
constexpr float kPixelsPerUnit = platform::WorldText::kPixelsPerUnit;

// Counts code points, not bytes, so a letter of several UTF-8 bytes counts once. NextCodePoint
// moves the offset on, which is why the loop has no step.
int VisibleCharacters(std::string_view text) {
  int count = 0;
  for (size_t offset = 0; offset < text.size();) {
    if (NextCodePoint(text, offset) != U' ') ++count;
  }
  return count;
}

}  // namespace

void HUD_DialogueText::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("txt", txt);
  fields("maxWidth", maxWidth);
  fields("speed", speed);
  fields("BgParent", BgParent);
  fields("TextComponent", TextComponent);
  fields("PopOutTween", PopOutTween);
  fields("BgSprite", BgSprite);
  fields("hoverTime", hoverTime);
}

// Takes the template's measures before any text resizes the background. With a height of 1 and a
// tail at -0.6, the tail lies 0.1 below the lower edge.
void HUD_DialogueText::Awake() {
  if (!BgParent || !BgSprite) return;
  bubbleBottom = BgParent->LocalPosition().y - BgSprite->Size().y / 2;
  tail = BgParent->Find("Tail");
  if (tail) tailBelow = -BgSprite->Size().y / 2 - tail->LocalPosition().y;
}

// At a speed of 40, 8 visible characters take 8 / 20 = 0.4 seconds and 20 take 20 / 40 = 0.5. The
// speed must not be 0.
float HUD_DialogueText::GetOpenTime(std::string_view text) const {
  const int count = VisibleCharacters(text);
  return count <= 10 ? static_cast<float>(count) / (speed * 0.5f) : static_cast<float>(count) / speed;
}

void HUD_DialogueText::StartDoText(std::string_view key, float hover) {
  txt = Localization::GetInstance().Format(key);
  hoverTime = hover;
  StartDoText();
}

void HUD_DialogueText::StartDoText() {
  Logger::Log("@HUD_DialogueText StartDoText, txt = ", txt);
  // The old tween has to end before the offsets are rebuilt, or it would go on typing with the new
  // text's values.
  StopTween();
  duration = GetOpenTime(txt);
  if (PopOutTween) {
    // The pop's hold covers the typing too: 0.5 seconds of typing and a hover of 3 give 3.5.
    PopOutTween->m_HoverTime = duration + hoverTime;
    PopOutTween->StartTween();
  }
  if (TextComponent) {
    // The text part holds only what has been typed, so that the box, and the bubble round it, grow with the words.
    // Characters appear in order; tags are not characters, so they take no time, and a tag before a character comes
    // with it.
    typedEnds.clear();
    for (const platform::RichText::Character& character :
         platform::RichText::Parse(txt, TextComponent->Style().size).characters) {
      // Offsets count bytes of txt, so txt must not change while the tween runs.
      typedEnds.push_back(character.end);
    }
    typedCount = 0;
    TextComponent->maxVisibleCharacters = -1;
    TextComponent->SetText({});
    // Drops the wrap width that a previous long text may have left, so the new one starts on a
    // single line.
    FitPreferred();
    TextComponent->GetNode().SetActive(true);
    m_doTextTweenCore = platform::TweenInt({this, [this] { return typedCount; }}, {this, &HUD_DialogueText::ShowTyped},
                                           static_cast<int>(typedEnds.size()), duration)
                            .SetEase(platform::Ease::Linear)
                            .SetTarget(this)
                            .OnComplete({this, [this] {
                                           // Writes the whole text at the end, which adds tags
                                           // that follow the last character, such as a closing
                                           // one.
                                           if (TextComponent) TextComponent->SetText(txt);
                                         }});
  }
  m_durationTimer = duration;
  // One frame longer than the typing, so that the background is still fitted after the last text
  // change.
  m_followSizeTimer = duration + platform::Clock::DeltaTime();
  if (BgParent) BgParent->SetActive(true);
  FollowSize();
}

// With ends at 4 and 5, a count of 1 shows the first 4 bytes of txt and a count of 2 the first 5.
// An unchanged count returns early and spares a new layout.
void HUD_DialogueText::ShowTyped(int count) {
  count = std::clamp(count, 0, static_cast<int>(typedEnds.size()));
  if (count == typedCount || !TextComponent) return;
  typedCount = count;
  const size_t end = count == 0 ? 0 : typedEnds[static_cast<size_t>(count) - 1];
  TextComponent->SetText(std::string_view(txt).substr(0, end));
}

void HUD_DialogueText::StopTween() {
  Logger::Log("@HUD_DialogueText StopTween");
  if (PopOutTween) PopOutTween->StopTween();
  if (m_doTextTweenCore.IsPlaying()) m_doTextTweenCore.Kill();
}

void HUD_DialogueText::Update() {
  if (m_durationTimer > 0) {
    m_durationTimer -= platform::Clock::DeltaTime();
    // Once wrapped, the box itself is maxWidth wide, so the text stays wrapped until the next
    // start clears the box.
    if (TextWidth() >= maxWidth) {
      FitMaxWidth();
    } else {
      FitPreferred();
    }
  }
  // The bubble stands upright whatever its sprite does.
  GetNode().SetEulerAngles(Vec3(0));
}

// Runs on its own timer, apart from the typing timer, and leaves the bubble alone once that has
// run out.
void HUD_DialogueText::LateUpdate() {
  if (m_followSizeTimer <= 0) return;
  m_followSizeTimer -= platform::Clock::DeltaTime();
  FollowSize();
}

void HUD_DialogueText::FitPreferred() {
  if (!TextComponent) return;
  // The box is cleared first because TextWidth reports a set box and not the text's own width.
  TextComponent->SetBox({0, 0});
  if (TextWidth() > maxWidth) FitMaxWidth();
}

void HUD_DialogueText::FitMaxWidth() {
  // maxWidth is in units and the box in pixels; only the width is fixed.
  if (TextComponent) TextComponent->SetBox({maxWidth * kPixelsPerUnit, 0});
}

// In units: the wrap width when one is set, else the width that the text wants.
float HUD_DialogueText::TextWidth() const {
  if (!TextComponent) return 0;
  const Vec2 box = TextComponent->Box();
  return (box.x > 0 ? box.x : TextComponent->PreferredSize().x) / kPixelsPerUnit;
}

float HUD_DialogueText::TextHeight() const {
  return TextComponent ? TextComponent->PreferredSize().y / kPixelsPerUnit : 0;
}

void HUD_DialogueText::FollowSize() {
  if (!BgSprite) return;
  const Vec2 size{TextWidth() + kPadding, TextHeight() + kPadding};
  BgSprite->SetSize(size);
  if (!BgParent) return;
  Vec3 at = BgParent->LocalPosition();
  // The node is placed by its middle, so half the height keeps the lower edge still. With an edge
  // at 1 and a height of 1, the middle goes to 1.5.
  at.y = bubbleBottom + size.y / 2;
  BgParent->SetLocalPosition(at);
  if (!tail) return;
  Vec3 tailAt = tail->LocalPosition();
  // Relative to the bubble's middle: a height of 2 and a gap of 0.1 put the tail at -1.1.
  tailAt.y = -size.y / 2 - tailBelow;
  tail->SetLocalPosition(tailAt);
}

// "greet,1500" plays the key greet and holds it for 1.5 seconds. Empty parts are dropped, and a
// hold that is left out or isn't a number keeps the current hoverTime, which an earlier call may
// have set.
void HUD_DialogueText::ControlPlay(std::string arg) {
  Logger::Log("@HUD_DialogueText Enter ControlPlay, arg = ", arg);
  std::string key = arg;
  if (arg.find(',') != std::string::npos) {
    std::vector<std::string> parts;
    for (const std::string_view part : Split(arg, ',')) {
      if (!part.empty()) parts.emplace_back(part);
    }
    if (parts.empty()) return;
    key = parts[0];
    if (parts.size() >= 2) {
      if (const std::optional<int> milliseconds = TryParseInt(parts[1])) hoverTime = *milliseconds * 0.001f;
    }
  }
  if (key.empty()) return;
  txt = Localization::GetInstance().Format(key);
  // A key whose text is empty starts nothing and leaves a bubble already showing as it is.
  if (!txt.empty()) StartDoText();
}

// The argument is only logged; typing doesn't resume from here, and a new play starts from the
// beginning.
void HUD_DialogueText::ControlPause(std::string arg) {
  Logger::Log("@HUD_DialogueText Enter ControlPause, arg = ", arg);
  StopTween();
}

Routine HUD_DialogueText::预览_处理(std::string str) {
  co_await Seconds(GetOpenTime(str));
  // The node that the pop scales: the tween's own target if it has one, else the tween's node.
  platform::Node* target =
      PopOutTween ? (PopOutTween->m_tragetTrans ? PopOutTween->m_tragetTrans.Get() : &PopOutTween->GetNode()) : nullptr;
  if (BgParent) BgParent->SetActive(true);
  // Full size, in case a pop left the node scaled.
  if (target) target->SetLocalScale(Vec3(1));
  FitPreferred();
  // The frame between the steps lets the layout settle before the width is compared.
  co_await NextFrame();
  if (maxWidth <= TextWidth()) {
    FitMaxWidth();
  } else {
    FitPreferred();
  }
  co_await NextFrame();
  FollowSize();
  co_await Seconds(hoverTime);
  if (BgParent) BgParent->SetActive(false);
  if (target) target->SetLocalScale(Vec3(1));
}

}  // namespace fern
