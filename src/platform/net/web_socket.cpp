/*
 * Opens a websocket for Connect, which blocks on a future until the handshake has succeeded or
 * failed. The connection's detached thread runs an event loop in which Run, Secure, Upgrade and
 * Begin follow one another, after which Read starts itself again for each message. Other threads
 * reach it through the outbox, guarded by a mutex, and a few atomics. Once no handler is left the
 * loop returns, and raising finished releases those who wait in Close.
 */
#include "platform/net/web_socket.h"

#include <atomic>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/app/background_work.h"
#include "platform/app/log.h"

namespace fern::platform {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using Tcp = asio::ip::tcp;
using ErrorCode = beast::error_code;

constexpr std::chrono::seconds kCloseTimeout(2);

struct Address {
  static std::optional<Address> Parse(std::string_view url) {
    Address address;
    address.secure = url.starts_with("wss://");
    if (!address.secure && !url.starts_with("ws://")) return std::nullopt;
    url.remove_prefix(url.find("://") + 3);
    address.authority = url.substr(0, url.find_first_of("/?"));
    url.remove_prefix(address.authority.size());
    address.target = (url.starts_with('/') ? "" : "/") + std::string(url);
    // A bracketed IPv6 host without a port ends in "]", and its inner colons must not be taken for
    // the one before a port. "host:8443" splits in two; plain "host" gets 443 or 80.
    const size_t colon = address.authority.ends_with(']') ? url.npos : address.authority.rfind(':');
    address.host = address.authority.substr(0, colon);
    std::erase_if(address.host, [](char character) { return character == '[' || character == ']'; });
    address.port = colon != url.npos ? address.authority.substr(colon + 1) : address.secure ? "443" : "80";
    return address;
  }

  bool secure = false;
  std::string authority, host, port, target;
};

struct Frame {
  enum class Kind { Binary, Text, Ping, Close };

  Kind kind = Kind::Binary;
  std::string bytes;
  BackgroundWork unsent;
};

}  // namespace

// One connection from handshake to close. Its thread keeps it alive, and alone touches its stream.
class WebSocket::Connection : public std::enable_shared_from_this<Connection> {
 public:
  explicit Connection(const WebSocket& socket) : listeners(socket) {}

  // Gives the fault; empty once the connection is open.
  std::string Open(const Address& wanted, const HttpFields& headers, float timeoutSeconds) {
    address = wanted;
    if (address.secure) {
      tls.emplace(asio::ssl::context::tls_client);
      tls->set_default_verify_paths();
      tls->set_verify_mode(asio::ssl::verify_peer);
      tls->set_verify_callback(asio::ssl::host_name_verification(address.host));
      secured.emplace(io, *tls);
      SSL_ctrl(secured->next_layer().native_handle(), SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name,
               address.host.data());
    } else {
      plain.emplace(io);
    }
    WithStream([&](auto& stream) {
      stream.set_option(beast::websocket::stream_base::decorator([headers](beast::websocket::request_type& request) {
        for (const auto& [name, value] : headers) request.set(name, value);
      }));
    });
    // One deadline for connecting, TLS and the upgrade together, as no step renews it; Begin lifts
    // it. 0.5 gives 500 ms.
    Socket().expires_after(std::chrono::milliseconds(static_cast<int64_t>(timeoutSeconds * 1000)));
    std::future<std::string> outcome = opened.get_future();
    // The thread's share keeps the connection alive even after another has taken its place in
    // Current. Nothing joins the thread; Close waits for finished instead.
    std::thread([self = shared_from_this()] { self->Run(); }).detach();
    return outcome.get();
  }

  // A Close frame lowers open before it is queued, so only the first one passes and later sends
  // are refused. Once ended is set, the loop is over and nobody would write the frame.
  bool Send(Frame frame) {
    if (!(frame.kind == Frame::Kind::Close ? open.exchange(false) : open.load())) return false;
    const std::lock_guard lock(outboxMutex);
    if (ended) return false;
    outbox.push_back(std::move(frame));
    // Only a frame that finds the outbox empty starts the writing: of three sent in a row, the
    // first posts WriteFirst, and the others follow as each write completes.
    if (outbox.size() == 1) asio::post(io, [this] { WriteFirst(); });
    return true;
  }

  // During the handshake it takes effect as soon as that is over.
  void Close() {
    // Raised before Send is tried, while Begin opens first and reads this flag second, so a Close
    // that falls between is not lost. The exchange in Send keeps it to one Close frame.
    closeWanted = true;
    Send({Frame::Kind::Close});
    // The connection's own thread raises finished after its loop, so a callback that waited here
    // would wait for itself.
    if (!io.get_executor().running_in_this_thread()) finished.wait(false);
  }

  std::atomic<bool> open = false;

 private:
  struct Listeners {
    explicit Listeners(const WebSocket& socket)
        : onOpen(socket.onOpen),
          onMessage(socket.onMessage),
          onPong(socket.onPong),
          onError(socket.onError),
          onClose(socket.onClose) {}

    Action<> onOpen;
    Action<const std::string&, bool> onMessage;
    Action<> onPong;
    Action<const std::string&> onError;
    Action<int, const std::string&> onClose;
  };

  template <class Use>
  void WithStream(Use use) {
    secured ? use(*secured) : use(*plain);
  }

  beast::tcp_stream& Socket() { return secured ? beast::get_lowest_layer(*secured) : beast::get_lowest_layer(*plain); }

  // The handler of a step of the handshake: goes on to the next, or gives up.
  auto Then(void (Connection::*next)()) {
    // The unnamed pack takes what a step passes besides its error, such as the connected endpoint,
    // so one handler fits all three steps. After a failure nothing more is started and the loop
    // runs dry.
    return [this, next](ErrorCode error, auto&&...) { error ? opened.set_value(error.message()) : (this->*next)(); };
  }

  void Run() {
    ErrorCode error;
    const Tcp::resolver::results_type endpoints = Tcp::resolver(io).resolve(address.host, address.port, error);
    if (error) {
      opened.set_value(error.message());
    } else {
      Socket().async_connect(endpoints, Then(&Connection::Secure));
    }
    io.run();
    {
      // Shares the lock with Send: a frame is either queued before this and dropped here, or
      // refused because of ended.
      const std::lock_guard lock(outboxMutex);
      ended = true;
      outbox.clear();
    }
    finished = true;
    finished.notify_all();
  }

  void Secure() {
    ErrorCode ignored;
    Socket().socket().set_option(Tcp::no_delay(true), ignored);
    if (!secured) return Upgrade();
    secured->next_layer().async_handshake(asio::ssl::stream_base::client, Then(&Connection::Upgrade));
  }

  void Upgrade() {
    WithStream(
        [this](auto& stream) { stream.async_handshake(address.authority, address.target, Then(&Connection::Begin)); });
  }

  void Begin() {
    Socket().expires_never();
    WithStream([this](auto& stream) {
      // The first value also limits the closing handshake. With no idle limit and no pings of its
      // own, a quiet connection stays open.
      stream.set_option(
          beast::websocket::stream_base::timeout{kCloseTimeout, beast::websocket::stream_base::none(), false});
      stream.control_callback([this](beast::websocket::frame_type type, beast::string_view) {
        if (type == beast::websocket::frame_type::pong) Guarded("a websocket", listeners.onPong);
      });
    });
    // Raised before onOpen, so that the callback can already send. Connect gets its result only
    // after the callback has run.
    open = true;
    Guarded("a websocket", listeners.onOpen);
    if (closeWanted) Send({Frame::Kind::Close});
    opened.set_value("");
    Read();
  }

  void Read() {
    WithStream([this](auto& stream) {
      stream.async_read(buffer, [this, &stream](ErrorCode error, size_t) {
        if (error) return End(error, stream.reason());
        const std::string bytes = beast::buffers_to_string(buffer.data());
        buffer.clear();
        Guarded("a websocket", [&] { listeners.onMessage(bytes, stream.got_binary()); });
        Read();
      });
    });
  }

  // A failed write closes the socket, so that the pending read reports the end.
  void WriteFirst() {
    const auto written = [this](ErrorCode error, auto...) {
      // The failed frame stays at the front, so later sends find the outbox filled and start no
      // further write.
      if (error) return Socket().close();
      std::unique_lock lock(outboxMutex);
      outbox.pop_front();
      if (outbox.empty()) return;
      lock.unlock();
      WriteFirst();
    };
    const std::lock_guard lock(outboxMutex);
    // The write reads this frame's bytes after the function has returned. They stay valid because
    // push_back leaves references into a deque intact and only a completed write pops the frame.
    const Frame& frame = outbox.front();
    WithStream([&](auto& stream) {
      if (frame.kind == Frame::Kind::Ping) return stream.async_ping({}, written);
      if (frame.kind == Frame::Kind::Close) return stream.async_close(beast::websocket::close_code::normal, written);
      stream.binary(frame.kind == Frame::Kind::Binary);
      stream.async_write(asio::buffer(frame.bytes), written);
    });
  }

  void End(ErrorCode error, const beast::websocket::close_reason& reason) {
    // If open is already down, a Close frame was sent from this side, and the end counts as normal
    // whatever the error. A peer's close passes on its own code, such as 1001; a lost connection
    // gives onError, then 1006.
    const bool weClosed = !open.exchange(false);
    Guarded("a websocket", [&] {
      if (weClosed) return listeners.onClose(kNormalClose, "");
      if (error == beast::websocket::error::closed) return listeners.onClose(reason.code, reason.reason.c_str());
      listeners.onError(error.message());
      listeners.onClose(kAbnormalClose, error.message());
    });
  }

  Listeners listeners;
  Address address;
  asio::io_context io;
  std::optional<asio::ssl::context> tls;
  std::optional<beast::websocket::stream<beast::tcp_stream, false>> plain;
  std::optional<beast::websocket::stream<beast::ssl_stream<beast::tcp_stream>, false>> secured;
  beast::flat_buffer buffer;
  std::promise<std::string> opened;
  std::mutex outboxMutex;
  std::deque<Frame> outbox;  // the first is being written
  bool ended = false;
  std::atomic<bool> closeWanted = false;
  std::atomic<bool> finished = false;
};

// The lock covers only the pointer. Callers leave with a share of their own, so a long Close does
// not hold up Get, and the connection cannot vanish under them.
struct WebSocket::Current {
  std::shared_ptr<Connection> Get() {
    const std::lock_guard lock(mutex);
    return connection;
  }

  bool Send(Frame::Kind kind, std::string_view bytes) {
    const std::shared_ptr<Connection> held = Get();
    return held && held->Send({kind, std::string(bytes)});
  }

  std::mutex mutex;
  std::shared_ptr<Connection> connection;
};

WebSocket::WebSocket() : current(std::make_unique<Current>()) {}
WebSocket::~WebSocket() { Close(); }

bool WebSocket::Connect(std::string_view url, const HttpFields& headers, float timeoutSeconds) {
  const BackgroundWork work;
  // Waits out the previous connection, so that its onClose comes before anything from the new one,
  // unless this runs on the old connection's own thread.
  Close();
  std::string fault = "not a websocket address";
  if (const std::optional<Address> address = Address::Parse(url)) {
    const auto connection = std::make_shared<Connection>(*this);
    {
      const std::lock_guard lock(current->mutex);
      current->connection = connection;
    }
    fault = connection->Open(*address, headers, timeoutSeconds);
  }
  if (fault.empty()) return true;
  onError(fault);
  onClose(kAbnormalClose, fault);
  return false;
}

bool WebSocket::IsOpen() const {
  const std::shared_ptr<Connection> connection = current->Get();
  return connection && connection->open;
}

bool WebSocket::SendBinary(std::string_view bytes) { return current->Send(Frame::Kind::Binary, bytes); }
bool WebSocket::Ping() { return current->Send(Frame::Kind::Ping, {}); }

void WebSocket::Close() {
  if (const std::shared_ptr<Connection> connection = current->Get()) connection->Close();
}

}  // namespace fern::platform
