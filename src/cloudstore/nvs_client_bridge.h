#pragma once

#include "base/delegate.h"
#include "base/object.h"
#include "base/routine.h"

namespace fern {

// Ties the storage to the application: keeps the live-sync connection alive with pings, and passes on the quit.
class NVSClientBridge : public Object {
 public:
  static NVSClientBridge& GetBridge();

  Action<> OnAppQuit;

 private:
  NVSClientBridge();
  Routine PingForever();
  void OnApplicationQuit();
};

}  // namespace fern
