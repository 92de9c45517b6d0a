#pragma once

#include "base/delegate.h"

namespace fern::platform {

// Hands work from any thread to the main thread, in the order posted.
class Dispatcher {
 public:
  static void Post(const Action<>& work);
  // After so many seconds of real time; due work runs behind the undelayed work of the same frame.
  static void PostDelayed(const Action<>& work, float seconds);
  static bool IsMainThread();

  // Once a frame. What is posted meanwhile waits for the next call; an exception is logged and ends its own work only.
  static void Drain();
};

}  // namespace fern::platform
