#include "cloudstore/sync/nvs_websocket.h"

#include <mutex>
#include <optional>

#include "base/format.h"
#include "cloudstore/nvs_logger.h"
#include "platform/app/background_work.h"
#include "platform/net/web_socket.h"

namespace fern {

// Counts as background work from a request until the connection's own thread hears anything.
class NVSWebsocket::AwaitedReply {
 public:
  void Set(bool awaited) {
    const std::lock_guard guard(lock);
    work = awaited ? std::optional(platform::BackgroundWork()) : std::nullopt;
  }

 private:
  std::mutex lock;
  std::optional<platform::BackgroundWork> work;
};

NVSWebsocket& NVSWebsocket::Shared() {
  static NVSWebsocket& socket = *new NVSWebsocket;
  return socket;
}

void NVSWebsocket::MakeClient() {
  client = Make<platform::WebSocket>();
  awaitedReply = std::make_shared<AwaitedReply>();

  const auto handOver = [this, source = Ref<platform::WebSocket>(client), reply = awaitedReply](auto action) {
    TaskQueue::RunAsyncOnMainThread([this, source, action] {
      if (client && source == client.Get()) action();
    });
    reply->Set(false);
  };
  const auto onMessage = [this, handOver](const std::string& bytes, bool) {
    handOver([this, bytes] { OnSocektRecMessage(bytes); });
  };
  const auto onClose = [this, handOver](int code, const std::string& reason) {
    NVSLogger::LogWarning(Format("websocket closed reason {0} , code: {1}", reason, code));
    handOver([this] { CloseConnect(); });
  };
  client->onOpen = [] { NVSLogger::LogWarning("websocket on open :"); };
  client->onError = [](const std::string& error) { NVSLogger::LogError(error); };
  client->onMessage = {this, onMessage};
  client->onClose = {this, onClose};
}

void NVSWebsocket::Connect(std::string_view url, const RequestFields& headers, const Action<>& done) {
  if (!client) {
    MakeClient();
    socketQueue.RunAsync([socket = client, address = std::string(url), headers] {
      socket->Connect(address, platform::HttpFields(headers.begin(), headers.end()));
    });
  }
  socketQueue.RunAsync([done] { TaskQueue::RunAsyncOnMainThread(done); });
}

void NVSWebsocket::CloseConnect() {
  if (!client) return;
  socketQueue.RunAsync([socket = std::exchange(client, nullptr)] { socket->Close(); });
  awaitedReply->Set(false);
  OnSocektClose();
}

void NVSWebsocket::Finish() const {
  socketQueue.RunSync([] {});
}

bool NVSWebsocket::isConnected() const { return client && client->IsOpen(); }

bool NVSWebsocket::Request(std::string_view bytes) {
  if (!isConnected()) return false;
  awaitedReply->Set(true);
  if (client->SendBinary(bytes)) return true;
  awaitedReply->Set(false);
  return false;
}

void NVSWebsocket::PingAync() {
  if (client) client->Ping();
}

}  // namespace fern
