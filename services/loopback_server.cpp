#include "services/loopback_server.h"

#include <fmt/format.h>
#include <array>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <deque>
#include <thread>
#include <vector>

#include "base/text.h"

namespace fern::services {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Completion = std::function<void(beast::error_code, size_t)>;

constexpr int kOk = 200;
constexpr int kPayloadTooLarge = 413;
constexpr int kHeadersTooLarge = 431;
constexpr char kGarbage[] = "\xff\xfe<html>{\"code\":";
constexpr std::string_view kPlainText = "text/plain; charset=utf-8";
// What a client is told of a request that broke: the parser's own words stay here.
constexpr std::string_view kBadRequestReason = "bad request";

// What a client may still send after its reply before the line is closed on it: a well-behaved one sends nothing.
constexpr size_t kLeftoverBytes = 1 << 20;
// How long the accepting waits when the process has no file left to open, before it tries again.
constexpr std::chrono::milliseconds kAcceptPause(100);
// Enough threads that one costly request leaves the others answered.
constexpr unsigned kWorkers = 8;

std::chrono::steady_clock::duration Duration(double seconds) {
  return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

// One connection: a single request and its reply, or a websocket. It lives while some operation of its own is pending.
class Session : public Peer, public std::enable_shared_from_this<Session> {
 public:
  Session(tcp::socket socket, const LoopbackServer::Handlers& serverHandlers, const LoopbackServer::Limits& limits)
      : stream(std::move(socket)), handlers(serverHandlers), limits(limits) {}

  // By now the request, its answer and whatever was read for it are gone.
  ~Session() override {
    if (large) ReturnFreedMemory();
  }

  void Start() {
    parser.body_limit(limits.largestBody);
    // The whole request must arrive in time, however slowly its bytes trickle in.
    stream.next_layer().expires_after(Duration(limits.requestSeconds));
    http::async_read_header(stream.next_layer(), buffer, parser, Reading(&Session::ReadBody));
  }

  // Any thread may call: the message is queued on the connection's own strand.
  void Send(std::string bytes) override {
    asio::post(stream.get_executor(), [self = shared_from_this(), bytes = std::move(bytes)]() mutable {
      self->outbox.push_back(std::move(bytes));
      if (self->outbox.size() == 1) self->WriteMessage();
    });
  }

 private:
  // The next step, taken unless the operation failed.
  Completion Then(void (Session::*step)()) {
    return [self = shared_from_this(), step](beast::error_code error, size_t) {
      if (!error) ((*self).*step)();
    };
  }

  // The same, for a read of the request, whose failure may deserve an answer.
  Completion Reading(void (Session::*step)()) {
    return [self = shared_from_this(), step](beast::error_code error, size_t) {
      if (!error) return ((*self).*step)();
      self->OnBrokenRequest(error);
    };
  }

  void OnBrokenRequest(beast::error_code error) {
    if (error == http::error::body_limit) {
      // A body refused for the length that it announced, as its header ended, was never read and leaves nothing to
      // hand back; one without a length may have come close to the cap before it was refused.
      large = large || parser.is_header_done();
      return Refuse(kPayloadTooLarge, "the body is too large");
    }
    if (error == http::error::header_limit) return Refuse(kHeadersTooLarge, "the header is too large");
    // A time-out has closed the socket already, and a client that went away hears nothing.
    const bool unreadable = error.category() == http::make_error_code(http::error::bad_target).category();
    if (unreadable && error != http::error::end_of_stream && error != http::error::partial_message) {
      return Refuse(kBadRequest, kBadRequestReason);
    }
  }

  void ReadBody() {
    if (parser.is_done()) return OnRequest();
    if (beast::iequals(parser.get()[http::field::expect], "100-continue")) {
      beast::error_code ignored;
      asio::write(stream.next_layer(), asio::buffer(std::string_view("HTTP/1.1 100 Continue\r\n\r\n")), ignored);
    }
    http::async_read(stream.next_layer(), buffer, parser, Reading(&Session::OnRequest));
  }

  void OnRequest() {
    const http::request<http::string_body>& message = parser.get();
    const std::string target(message.target());
    const size_t mark = target.find('?');
    request = {std::string(message.method_string()),
               target.substr(0, mark),
               mark == target.npos ? "" : target.substr(mark + 1),
               {},
               std::move(parser.get().body())};
    for (const auto& field : message) {
      request.headers.Set(ToLower(std::string(field.name_string())), std::string(field.value()));
    }

    switch (handlers.fault(request)) {
      case Fault::None: return Serve();
      case Fault::Refuse: return;
      case Fault::Hang: stream.next_layer().expires_never(); return Hang();
      case Fault::Garbage: return Reply(kOk, kGarbage, "application/json");
      case Fault::Drop: return DropMidReply();
    }
  }

  // The head of a reply that promises the whole body, half of the body, and then nothing more.
  void DropMidReply() {
    if (beast::websocket::is_upgrade(parser.get())) {
      return HangUpAfter("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\n");
    }
    handlers.answer(request, Replying([](Session& self, Outcome outcome) {
                      std::string body;
                      try {
                        body = outcome.Take().body;
                      } catch (const std::exception&) {
                        body = kBadRequestReason;
                      }
                      self.HangUpAfter(
                          fmt::format("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: {}\r\n\r\n",
                                      body.size() + 1) +
                          body.substr(0, body.size() / 2));
                    }));
  }

  // Takes an outcome, from whichever thread has it, back to the connection's strand and the step given.
  Respond Replying(void (*step)(Session&, Outcome)) {
    return [self = shared_from_this(), step](Outcome outcome) {
      asio::post(self->stream.get_executor(),
                 [self, step, outcome = std::move(outcome)]() mutable { step(*self, std::move(outcome)); });
    };
  }

  void HangUpAfter(const std::string& bytes) {
    beast::error_code ignored;
    asio::write(stream.next_layer(), asio::buffer(bytes), ignored);
    stream.next_layer().socket().shutdown(tcp::socket::shutdown_both, ignored);
    stream.next_layer().close();
  }

  // A request waits for its answer without holding a thread: the service may answer it from a thread of its own.
  void Serve() {
    if (!beast::websocket::is_upgrade(parser.get())) {
      return handlers.answer(request,
                             Replying([](Session& self, Outcome outcome) { self.Answered(std::move(outcome)); }));
    }
    try {
      onMessage = handlers.accept(request, weak_from_this());
      // From here the websocket keeps its own time: a handshake must finish in time, an open socket may rest.
      stream.next_layer().expires_never();
      beast::websocket::stream_base::timeout timeout =
          beast::websocket::stream_base::timeout::suggested(beast::role_type::server);
      timeout.handshake_timeout = Duration(limits.requestSeconds);
      stream.set_option(timeout);
      stream.binary(true);
      stream.read_message_max(limits.largestBody);
      stream.async_accept(parser.get(),
                          [next = Then(&Session::ReadMessage)](beast::error_code error) { next(error, 0); });
    } catch (const Refusal& refusal) {
      Refuse(refusal.status, refusal.what());
    } catch (const std::exception&) {
      Refuse(kBadRequest, kBadRequestReason);
    }
    large = TakeLargeWork() || large || request.body.size() >= kLargeWork;
    std::string().swap(request.body);
  }

  void Answered(Outcome outcome) {
    large = outcome.Large() || large || request.body.size() >= kLargeWork;
    std::string().swap(request.body);
    try {
      Answer answer = outcome.Take();
      large = large || answer.body.size() >= kLargeWork;
      return Reply(kOk, std::move(answer.body), answer.contentType);
    } catch (const Refusal& refusal) {
      Refuse(refusal.status, refusal.what());
    } catch (const std::exception&) {
      Refuse(kBadRequest, kBadRequestReason);
    }
  }

  void Refuse(int status, std::string_view reason) { Reply(status, std::string(reason), kPlainText); }

  void Reply(int status, std::string body, std::string_view contentType) {
    response.result(status);
    response.keep_alive(false);
    response.set(http::field::content_type, contentType);
    response.body() = std::move(body);
    response.prepare_payload();
    // The client closes once it has the reply; one that keeps the line does not keep it for ever.
    stream.next_layer().expires_after(Duration(limits.requestSeconds));
    http::async_write(stream.next_layer(), response, Then(&Session::AfterReply));
  }

  void AfterReply() {
    hangUpBy = std::chrono::steady_clock::now() + Duration(limits.requestSeconds);
    buffer.clear();
    WaitForHangUp();
  }

  // Whatever the client still sends is read and thrown away, up to a point: one that keeps sending, however fast, is
  // closed on once it has sent too much or taken too long. The line's own time-out alone cannot be trusted to that,
  // since a read that always finds bytes waiting ends before the timer has its turn.
  void WaitForHangUp() {
    if (leftover > kLeftoverBytes || std::chrono::steady_clock::now() > hangUpBy) return Close();
    stream.next_layer().async_read_some(asio::buffer(drain),
                                        [self = shared_from_this()](beast::error_code error, size_t size) {
                                          if (error) return;
                                          self->leftover += size;
                                          self->WaitForHangUp();
                                        });
  }

  void Close() {
    beast::error_code ignored;
    stream.next_layer().socket().shutdown(tcp::socket::shutdown_both, ignored);
    stream.next_layer().close();
  }

  // Says nothing, and reads nothing either, until the client goes.
  void Hang() { stream.next_layer().async_read_some(asio::buffer(drain), Then(&Session::Hang)); }

  void ReadMessage() {
    buffer.clear();
    stream.async_read(buffer, Then(&Session::OnMessage));
  }

  void OnMessage() {
    const Fault fault = handlers.fault(request);
    if (fault == Fault::Refuse) return;
    if (fault == Fault::Garbage) Send(kGarbage);
    // A binary frame that says it holds 256 bytes, and holds 8.
    if (fault == Fault::Drop) return HangUpAfter(std::string("\x82\x7e\x01\x00", 4) + "\x08\x01\x12\x04half");
    if (fault == Fault::None) onMessage(beast::buffers_to_string(buffer.data()));
    // A line stays open for long, so a large message's room goes at once.
    if (TakeLargeWork() || buffer.size() >= kLargeWork) {
      buffer.clear();
      buffer.shrink_to_fit();
      ReturnFreedMemory();
    }
    ReadMessage();
  }

  void WriteMessage() { stream.async_write(asio::buffer(outbox.front()), Then(&Session::OnWritten)); }

  void OnWritten() {
    outbox.pop_front();
    if (!outbox.empty()) WriteMessage();
  }

  beast::websocket::stream<beast::tcp_stream, /*deflateSupported=*/false> stream;
  const LoopbackServer::Handlers& handlers;
  const LoopbackServer::Limits& limits;
  beast::flat_buffer buffer;
  http::request_parser<http::string_body> parser;
  http::response<http::string_body> response;
  Request request;
  LoopbackServer::MessageHandler onMessage;
  std::deque<std::string> outbox;
  std::array<char, 1 << 16> drain;
  size_t leftover = 0;
  bool large = false;
  std::chrono::steady_clock::time_point hangUpBy;
};

}  // namespace

class LoopbackServer::Listener {
 public:
  Listener(int wantedPort, Handlers serverHandlers, Limits clientLimits)
      : handlers(std::move(serverHandlers)),
        limits(clientLimits),
        acceptor(context, {asio::ip::address_v4::loopback(), static_cast<uint16_t>(wantedPort)}),
        port(acceptor.local_endpoint().port()),
        pause(context) {
    Accept();
    for (unsigned i = 0; i < kWorkers; ++i) threads.emplace_back([this] { context.run(); });
  }

  ~Listener() {
    context.stop();
    for (std::thread& thread : threads) thread.join();
  }

  int Port() const { return port; }

 private:
  // Each connection's steps run on a strand of its own, so that they keep their order on any of the threads. When no
  // connection can be taken (the process has no file left to open), the next try waits a little rather than spin.
  void Accept() {
    acceptor.async_accept(asio::make_strand(context), [this](beast::error_code error, tcp::socket socket) {
      if (!error) {
        std::make_shared<Session>(std::move(socket), handlers, limits)->Start();
        return Accept();
      }
      if (error == asio::error::operation_aborted) return;
      pause.expires_after(kAcceptPause);
      pause.async_wait([this](beast::error_code waited) {
        if (!waited) Accept();
      });
    });
  }

  Handlers handlers;
  Limits limits;
  asio::io_context context;
  tcp::acceptor acceptor;
  int port;
  asio::steady_timer pause;
  std::vector<std::thread> threads;
};

LoopbackServer::LoopbackServer(int port, Handlers handlers, Limits limits)
    : listener(std::make_unique<Listener>(port, std::move(handlers), limits)) {}

LoopbackServer::~LoopbackServer() = default;

int LoopbackServer::Port() const { return listener->Port(); }

}  // namespace fern::services
