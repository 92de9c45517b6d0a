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

// HTTP and websockets on 127.0.0.1, served by threads of its own, on which the handlers are called.
class LoopbackServer {
 public:
  using MessageHandler = std::function<void(const std::string&)>;

  struct Handlers {
    // Hands the request's outcome, now or later and from any thread, to the function given: a 200 reply, or what the
    // answering threw. What it needs of the request it reads before it returns.
    std::function<void(const Request&, Respond)> answer;
    // Gives what handles a new websocket's messages, or throws to refuse its handshake.
    std::function<MessageHandler(const Request&, std::weak_ptr<Peer>)> accept;
    // Asked for every request, and for every message of a websocket with the request that opened it.
    std::function<Fault(const Request&)> fault;
  };

  // What a client may send. A body or message beyond the cap is refused with 413, or closes a websocket with 1009; a
  // request that has not arrived whole in the time is answered 408, and a handshake that stalls is dropped.
  struct Limits {
    size_t largestBody = 32 << 20;
    double requestSeconds = 15;
  };

  // Port 0 takes any that is free. Throws when it cannot listen.
  LoopbackServer(int port, Handlers handlers, Limits limits);
  LoopbackServer(int port, Handlers handlers) : LoopbackServer(port, std::move(handlers), Limits()) {}
  ~LoopbackServer();

  int Port() const;

 private:
  class Listener;

  std::unique_ptr<Listener> listener;
};

}  // namespace fern::services
