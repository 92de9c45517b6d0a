#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/event.h"
#include "base/object.h"
#include "cloudstore/tasks/task_queue.h"
#include "net/request_fields.h"

namespace fern::platform {
class WebSocket;
}

namespace fern {

// The process's one live-sync connection, as the main thread sees it. Opening and closing take turns on a serial queue,
// so a logout cannot overtake the login before it, and whatever a connection says after it was let go is dropped.
class NVSWebsocket : public Object {
 public:
  static NVSWebsocket& Shared();

  // Calls back once the attempt is over, whatever came of it. A connection that is up is left in place.
  void Connect(std::string_view url, const RequestFields& headers, const Action<>& done);
  void CloseConnect();
  // Returns when everything asked for so far has been done.
  void Finish() const;
  bool isConnected() const;

  // Sends one binary message; false without a connection.
  bool Request(std::string_view bytes);
  void PingAync();

  Event<void(const std::string&)> OnSocektRecMessage;
  Event<void()> OnSocektClose;

 private:
  class AwaitedReply;

  void MakeClient();

  TaskQueue socketQueue = TaskQueue::CreateSerialQueue();
  Ptr<platform::WebSocket> client;
  std::shared_ptr<AwaitedReply> awaitedReply;
};

}  // namespace fern
