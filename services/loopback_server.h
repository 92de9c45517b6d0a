#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/service.h"

namespace fern::services {

// How a service can be made to misbehave.
enum class Fault {
  None,
  Refuse,   // drops the connection
  Hang,     // keeps it open and says nothing
  Garbage,  // answers as if all were well, with bytes that mean nothing
  Drop,     // starts the true answer and drops the connection half-way through it
};

// HTTP and websockets on 127.0.0.1, served by one thread of its own, on which all the handlers run.
class LoopbackServer {
 public:
  using MessageHandler = std::function<void(const std::string&)>;

  struct Handlers {
    // Gives the body of a 200 reply, or throws.
    std::function<std::string(const Request&)> answer;
    // Gives what handles a new websocket's messages, or throws to refuse its handshake.
    std::function<MessageHandler(const Request&, std::weak_ptr<Peer>)> accept;
    // Asked for every request, and for every message of a websocket with the request that opened it.
    std::function<Fault(const Request&)> fault;
  };

  // Port 0 takes any that is free. Throws when it cannot listen.
  LoopbackServer(int port, Handlers handlers);
  ~LoopbackServer();

  int Port() const;

 private:
  class Listener;

  std::unique_ptr<Listener> listener;
};

}  // namespace fern::services
