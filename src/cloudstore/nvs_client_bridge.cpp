/*
 * Pings the shared websocket from an endless routine and handles the application's quit. The first
 * use of GetBridge creates the one bridge, which starts both.
 */
#include "cloudstore/nvs_client_bridge.h"

#include "cloudstore/sync/nvs_websocket.h"
#include "platform/app/application.h"

namespace fern {
namespace {

constexpr float PingInterval = 10;  // seconds of game time

}  // namespace

NVSClientBridge& NVSClientBridge::GetBridge() {
  static NVSClientBridge& _clientBridge = *new NVSClientBridge;
  return _clientBridge;
}

NVSClientBridge::NVSClientBridge() {
  platform::Application::OnQuit().Add({this, &NVSClientBridge::OnApplicationQuit});
  StartRoutine(this, PingForever());
}

Routine NVSClientBridge::PingForever() {
  while (true) {
    // The wait comes first, so the first ping is sent ten seconds after the bridge is made.
    co_await Seconds(PingInterval);
    NVSWebsocket::Shared().PingAync();
  }
}

void NVSClientBridge::OnApplicationQuit() {
  // The storage leaves its archive first, while the websocket has not yet been finished.
  OnAppQuit();
  NVSWebsocket::Shared().Finish();
}

}  // namespace fern
