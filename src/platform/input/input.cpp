#include "platform/input/input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <utility>

#include "base/lists.h"
#include "platform/input/hit_test.h"

namespace fern::platform {
namespace {

// The wheel's two fingers: their gap in logical pixels, and how it changes.
constexpr float kPinchStartGap = 600;
constexpr float kPinchLeastGap = 40;
constexpr float kPinchGapPerNotch = 80;
constexpr float kPinchLeastStep = 12;
constexpr float kPinchStepShare = 0.3f;
constexpr int kPinchRestFrames = 3;

// What comes in between two frames, or what one frame shows of it.
struct Strokes {
  float wheel = 0;
  std::vector<Key> keys;
  std::string text;
  // For each key, the length of `text` when it was pressed.
  std::vector<size_t> textBeforeKeys;
};

// A finger's report, or keys and text that came after one that still waits: they wait with it, so that what is typed
// right after a tap reaches the field that the tap focuses.
struct Report {
  TouchPhase phase;
  int64_t contact = 0;
  Vec2 position{0, 0};
  std::optional<Strokes> strokes = std::nullopt;
};

// The two fingers that stand in for the wheel. They land, slide apart or together, and lift when it rests.
class WheelPinch {
 public:
  bool Active() const { return active; }

  void Turn(Vec2 position, float notches) {
    if (!active) *this = WheelPinch(position);
    wantedGap = std::max(wantedGap + notches * kPinchGapPerNotch, kPinchLeastGap);
  }
  void Interrupt() {
    wantedGap = gap;
    restFrames = kPinchRestFrames;
  }
  void AddTouches(std::vector<Touch>& touches) {
    if (!active) return;
    const float before = gap;
    const TouchPhase phase = Step();
    for (const int finger : {0, 1}) {
      const Vec2 side(finger == 0 ? -0.5f : 0.5f, 0);
      touches.push_back({finger, phase, centre + side * gap, side * (gap - before), true});
    }
  }

  WheelPinch() = default;

 private:
  explicit WheelPinch(Vec2 position) : centre(position), active(true) {}

  TouchPhase Step() {
    if (!std::exchange(landed, true)) return TouchPhase::Began;
    const float left = wantedGap - gap;
    if (left != 0) {
      const float step = std::max(kPinchLeastStep, std::abs(left) * kPinchStepShare);
      gap = std::abs(left) <= step ? wantedGap : gap + std::copysign(step, left);
      restFrames = 0;
      return TouchPhase::Moved;
    }
    active = ++restFrames <= kPinchRestFrames;
    return active ? TouchPhase::Stationary : TouchPhase::Ended;
  }

  Vec2 centre{0, 0};
  float gap = kPinchStartGap;
  float wantedGap = kPinchStartGap;
  int restFrames = 0;
  bool active = false;
  bool landed = false;
};

// The real fingers: takes in their reports, as many as one frame can show.
class Fingers {
 public:
  bool Idle() const { return fingers.empty() && reports.empty(); }
  // Whether a report waits for a later frame.
  bool Waiting() const { return !reports.empty(); }
  void Add(const Report& report) { reports.push_back(report); }
  // Keys and text that come behind the reports that wait.
  Strokes& Queued() {
    if (reports.empty() || !reports.back().strokes) reports.push_back({TouchPhase::Stationary, 0, {0, 0}, Strokes()});
    return *reports.back().strokes;
  }
  void CancelAll() {
    std::deque<Report> kept;
    for (const Finger& finger : fingers) kept.push_back({TouchPhase::Canceled, finger.contact});
    for (Report& report : reports) {
      if (report.strokes) kept.push_back(std::move(report));
    }
    reports = std::move(kept);
  }
  bool Knows(int64_t contact) const {
    return std::ranges::count(fingers, contact, &Finger::contact) ||
           std::ranges::count(reports, contact, &Report::contact);
  }

  // Keys and text taken with the reports go into `strokes`.
  void AddTouches(std::vector<Touch>& touches, Strokes& strokes) {
    for (Finger& finger : fingers) {
      finger.touch.phase = TouchPhase::Stationary;
      finger.touch.delta = {0, 0};
    }
    while (!reports.empty() && Take(reports.front(), strokes)) reports.pop_front();
    for (const Finger& finger : fingers) touches.push_back(finger.touch);
    std::erase_if(fingers, [](const Finger& finger) { return finger.touch.Lifted(); });
  }

 private:
  struct Finger {
    int64_t contact = 0;
    Touch touch;
  };

  // False when the report has to wait for the next frame.
  bool Take(const Report& report, Strokes& strokes) {
    if (report.strokes) {
      strokes.keys.insert(strokes.keys.end(), report.strokes->keys.begin(), report.strokes->keys.end());
      for (const size_t before : report.strokes->textBeforeKeys)
        strokes.textBeforeKeys.push_back(strokes.text.size() + before);
      strokes.text += report.strokes->text;
      return true;
    }
    const auto found = std::ranges::find(fingers, report.contact, &Finger::contact);
    if (found == fingers.end()) {
      if (report.phase == TouchPhase::Began)
        fingers.push_back({report.contact, {FreeId(), report.phase, report.position}});
      return true;
    }
    Touch& touch = found->touch;
    if (touch.phase == TouchPhase::Began || touch.Lifted()) return false;
    if (report.phase == TouchPhase::Ended || report.phase == TouchPhase::Canceled) {
      if (touch.phase == TouchPhase::Moved) return false;
      touch.phase = report.phase;
    } else if (report.position != touch.position) {
      touch.phase = TouchPhase::Moved;
      touch.delta += report.position - touch.position;
      touch.position = report.position;
    }
    return true;
  }

  int FreeId() const {
    int id = 0;
    while (std::ranges::any_of(fingers, [id](const Finger& finger) { return finger.touch.fingerId == id; })) ++id;
    return id;
  }

  std::vector<Finger> fingers;
  std::deque<Report> reports;
};

struct State {
  Fingers fingers;
  WheelPinch pinch;
  std::vector<Touch> touches;
  Vec2 pointer{0, 0};
  Strokes reported;
  Strokes shown;
};

State& Current() {
  static State state;
  return state;
}

}  // namespace

const std::vector<Touch>& Input::Touches() { return Current().touches; }
Vec2 Input::PointerPosition() { return Current().pointer; }
float Input::WheelDelta() { return Current().shown.wheel; }
const std::vector<Key>& Input::PressedKeys() { return Current().shown.keys; }
const std::string& Input::TypedText() { return Current().shown.text; }
const std::vector<size_t>& Input::TextBeforeKeys() { return Current().shown.textBeforeKeys; }

// Without a keyboard on the screen, text comes in all the time, as it does from the start: a field focused by a tap
// then gets the letters typed in the same instant, which would otherwise be thrown away before it is focused.
void Input::SetTyping(bool typing) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (typing) return SDL_StartTextInput();
  if (SDL_HasScreenKeyboardSupport()) SDL_StopTextInput();
}

void Input::Press(Vec2 position, int64_t contact) {
  Current().pointer = position;
  Current().fingers.Add({TouchPhase::Began, contact, position});
}

void Input::Move(Vec2 position, int64_t contact) {
  Current().pointer = position;
  if (Current().fingers.Knows(contact)) Current().fingers.Add({TouchPhase::Moved, contact, position});
}

void Input::Release(int64_t contact) { Current().fingers.Add({TouchPhase::Ended, contact}); }

void Input::CancelTouches() { Current().fingers.CancelAll(); }

void Input::TurnWheel(Vec2 position, float notches) {
  Current().pointer = position;
  Current().reported.wheel += notches;
}

void Input::PressKey(Key key) {
  State& state = Current();
  Strokes& strokes = state.fingers.Waiting() ? state.fingers.Queued() : state.reported;
  strokes.keys.push_back(key);
  strokes.textBeforeKeys.push_back(strokes.text.size());
}

void Input::Type(std::string_view text) {
  State& state = Current();
  (state.fingers.Waiting() ? state.fingers.Queued() : state.reported).text += text;
}

void Input::BeginFrame() {
  State& state = Current();
  state.shown = std::exchange(state.reported, {});
  if (state.shown.wheel != 0 && !HitTest(state.pointer).isWidget) {
    if (state.fingers.Idle()) state.pinch.Turn(state.pointer, state.shown.wheel);
    state.shown.wheel = 0;
  }

  // A real finger waits until the wheel's have lifted, for they share their ids.
  state.touches.clear();
  if (!state.pinch.Active()) return state.fingers.AddTouches(state.touches, state.shown);
  if (!state.fingers.Idle()) state.pinch.Interrupt();
  state.pinch.AddTouches(state.touches);
}

}  // namespace fern::platform
