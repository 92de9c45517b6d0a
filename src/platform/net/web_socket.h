#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/delegate.h"
#include "platform/net/http_request.h"

namespace fern::platform {

// A websocket client (ws or wss, certificates verified) with a thread of its own. Set the callbacks before Connect:
// they run on that thread, so hand their work to the Dispatcher. The methods may be called from any thread.
class WebSocket : public Object {
 public:
  static constexpr int kNormalClose = 1000;
  static constexpr int kAbnormalClose = 1006;

  WebSocket();
  ~WebSocket() override;

  // Waits for the handshake. On failure it calls onError and then onClose, on the caller's thread, and gives false.
  bool Connect(std::string_view url, const HttpFields& headers = {}, float timeoutSeconds = 10);
  bool IsOpen() const;
  // These queue a frame; false when the socket is not open.
  bool SendBinary(std::string_view bytes);
  bool Ping();
  // Sends what is queued, then closes. Except on the socket's own thread, onClose has run when this returns.
  void Close();

  Action<> onOpen;
  Action<const std::string&, bool> onMessage;  // bytes, whether binary
  Action<> onPong;
  Action<const std::string&> onError;
  Action<int, const std::string&> onClose;  // code, reason; once a connection

 private:
  class Connection;
  struct Current;

  std::unique_ptr<Current> current;
};

}  // namespace fern::platform
