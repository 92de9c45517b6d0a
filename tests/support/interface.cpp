/*
 * Runs the interface on a manual clock and turns seconds and taps into stepped frames. The
 * constructor puts the engine, tables and language in place before the views start, then hooks
 * their manager into the update phase. A tap is a press and a release through the platform's
 * input, so it reaches whatever stands at that point of the screen.
 */
#include "tests/support/interface.h"

#include "app/game_setup.h"
#include "base/numbers.h"
#include "config/localization.h"
#include "core/states/game_control.h"
#include "platform/app/application.h"
#include "platform/app/clock.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/input/input_module.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

using platform::Application;

constexpr int kFrameRate = 30;
constexpr int64_t kSomeMorning = 1'700'000'000'000;

}  // namespace

InterfaceTest::InterfaceTest(Views registered) : views(UIManager::GetInstance()) {
  // The clock comes first, so that everything set up below starts from the same fixed time.
  platform::Clock::UseManual(kSomeMorning);
  platform::InstallEngine();
  Application::SetTargetFrameRate(kFrameRate);
  RegisterGameComponents();
  LoadTables();
  Localization::GetInstance().SetLanguage(LanguageType::EN);
  if (registered == Views::All) RegisterGameViews();
  views.Init();
  Application::AddStep(platform::FramePhase::Update, {&views, &UIManager::Update});
  Wait();
}

void InterfaceTest::EnterState(int id) {
  control = Make<GameControl>();
  control->AddState<GameState>(id);
  control->Update();
}

void InterfaceTest::Wait(float seconds) {
  // At 30 frames a second 0.5 s gives 15 frames; the default 0 is raised to one.
  for (int frames = std::max(1, RoundToInt(seconds * kFrameRate)); frames > 0; --frames) Application::Step();
}

void InterfaceTest::Tap(std::string_view view, std::string_view path) {
  const auto rect = View(view).Get<platform::RectLayout>(path);
  TapAt(rect->LocalToScreen(rect->LocalRect().Center()));
}

void InterfaceTest::TapAt(Vec2 screenPoint) {
  // A deliberate tap: the quick taps of a burst after the one before may be dropped.
  while (platform::InputModule::HoldsPressAt(screenPoint)) Wait();
  platform::Input::Press(screenPoint);
  // Without a frame here the press and the release would fall into the same one.
  Wait();
  platform::Input::Release();
  Wait();
}

std::string InterfaceTest::TextOf(std::string_view view, std::string_view path) const {
  return View(view).Child(path)->GetComponentInChildren<platform::Text>(true)->GetText();
}

}  // namespace fern
