#include "tests/support/services_fixture.h"

#include <chrono>
#include <thread>

#include "base/errors.h"
#include "base/routine.h"
#include "platform/app/application.h"
#include "platform/app/clock.h"
#include "platform/app/dispatcher.h"
#include "platform/app/files.h"
#include "platform/app/settings.h"
#include "platform/net/http_request.h"

namespace fern {

using namespace platform;

ServicesFixture::ServicesFixture() : standIns(Files::MakeTemporaryFolder()) {
  Clock::UseManual(1'800'000'000'000);
  Clock::BeginFrame();
  Settings::Set("cloud.url", standIns.Url());
  Settings::Set("web.url", standIns.Url() + "/web");
  Settings::Set("web.test_url", standIns.Url() + "/web-test");
}

ServicesFixture::~ServicesFixture() { Application::Shutdown(); }

void ServicesFixture::RunUntil(const std::function<bool()>& condition) {
  // The limit is in real time, since the manual clock stands still here and would never reach a
  // deadline.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) throw Error("what the test waits for never happened");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Pass(0);
  }
}

void ServicesFixture::Pass(double seconds) {
  // The clock moves before the routines tick, as they are given this frame's delta. Released
  // objects are freed last, once the frame's work is done.
  Clock::Advance(seconds);
  Clock::BeginFrame();
  HttpRequest::Poll();
  Dispatcher::Drain();
  RoutineRunner::Main().Tick(Clock::DeltaTime(), Clock::UnscaledDeltaTime());
  RoutineRunner::Main().EndFrame();
  FreeReleasedObjects();
}

}  // namespace fern
