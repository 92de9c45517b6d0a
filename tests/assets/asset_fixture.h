/*
 * Gives asset tests a clock that moves only when they ask, in frames of a tenth of a second that
 * step the application and then the resource facade.
 */
#pragma once

#include <gmock/gmock.h>

#include "assets/resource_manager.h"
#include "platform/app/application.h"
#include "platform/app/clock.h"
#include "platform/app/files.h"
#include "platform/assets/asset_store.h"
#include "platform/net/http_request.h"
#include "tests/support/error_log.h"

namespace fern {

// Runs the asset runtime on a manual clock, without the game.
class AssetFixture : public testing::Test, public Object {
 protected:
  AssetFixture() {
    platform::Clock::UseManual(0);
    platform::Application::SetTargetFrameRate(kFramesPerSecond);
  }

  // Waits for pending requests before each step, so that their results can be handled in that same
  // frame.
  static void Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
      platform::HttpRequest::WaitForAll(10);
      platform::Application::Step();
      ResourceFacade::GetInstance().Update();
    }
  }
  // Cuts off part frames: 6 seconds make 60 frames, 0.25 make 2.
  static void Wait(float seconds) { Frames(static_cast<int>(seconds * kFramesPerSecond)); }
  // Runs one frame between two steps of the routine, and none after the last.
  static void Complete(Routine routine) {
    while (routine.Step()) Frames(1);
  }

  static constexpr int kFramesPerSecond = 10;

  ResourceManager& resources = ResourceManager::GetInstance();
  ErrorLog errors;
};

}  // namespace fern
