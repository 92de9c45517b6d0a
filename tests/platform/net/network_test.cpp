/*
 * Requests and a web socket are run against a small Boost.Beast server on the loopback address,
 * which serves a fixed number of connections on its own thread. It echoes what it was sent, so the
 * tests can check the bytes that went out as well as the reply.
 */
#include <gmock/gmock.h>

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <future>
#include <thread>

#include "platform/app/files.h"
#include "platform/net/http_request.h"
#include "platform/net/web_socket.h"

namespace fern::platform {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;
using Tcp = boost::asio::ip::tcp;

// Serves so many connections. It echoes a POST and a websocket's first frame, and finds nothing else.
class EchoServer {
 public:
  // The destructor joins the thread, so a test must make as many connections as it asks for here,
  // or accept would block it for good.
  explicit EchoServer(int connections)
      : thread([this, connections] {
          for (int i = 0; i < connections; ++i) Serve(acceptor.accept());
        }) {}

  std::string Url(const std::string& scheme) const {
    return scheme + "://127.0.0.1:" + std::to_string(acceptor.local_endpoint().port()) + "/echo";
  }

 private:
  static void Serve(Tcp::socket socket) {
    beast::flat_buffer buffer;
    http::request<http::string_body> request;
    http::read(socket, buffer, request);
    if (!beast::websocket::is_upgrade(request)) {
      const bool posted = request.method() == http::verb::post;
      // The 10 stands for HTTP/1.0. No length is set, so the body ends when the socket closes on
      // return.
      http::response<http::string_body> reply(posted ? http::status::ok : http::status::not_found, 10, request.body());
      http::write(socket, reply);
      return;
    }
    beast::websocket::stream<Tcp::socket, false> stream(std::move(socket));
    // The upgrade request has already been read from the socket, so it is passed in rather than
    // read again.
    stream.accept(request);
    stream.read(buffer);
    stream.binary(true);
    stream.write(boost::asio::buffer(std::string(request["token"]) + beast::buffers_to_string(buffer.data())));
    beast::error_code closed;
    // Keeps reading so that the client's close is answered. The error is taken as a value, since
    // an exception leaving this thread would end the process.
    stream.read(buffer, closed);
  }

  boost::asio::io_context io;
  // Port 0 lets the system choose a free one, which Url then asks for.
  Tcp::acceptor acceptor{io, {boost::asio::ip::address_v4::loopback(), 0}};
  // Declared last so that the acceptor exists before the thread starts and outlives it when the
  // server is destroyed.
  std::jthread thread;
};

HttpReply Fetch(const HttpOptions& options) {
  HttpReply told;
  const Ptr<HttpRequest> request = HttpRequest::Send(options);
  // The handler writes to a local, so the reply has to be delivered before this function returns.
  request->onDone = Action<const HttpReply&>::Unowned([&told](const HttpReply& reply) { told = reply; });
  EXPECT_TRUE(HttpRequest::WaitForAll(30));
  HttpRequest::Poll();
  return told;
}

TEST(HttpRequest, KeepsADownloadOnlyWhenItSucceeds) {
  const EchoServer server(2);
  HttpOptions missing = HttpOptions::Get(server.Url("http"));
  missing.downloadTo = Files::DataFolder() / "file";
  const HttpReply refusal = Fetch(missing);
  EXPECT_EQ(refusal.status, 404);
  EXPECT_FALSE(refusal.networkError);
  // The body of a refused download must not leave a file behind, not even an empty one.
  EXPECT_THAT(Files::List(Files::DataFolder()), testing::IsEmpty());

  HttpOptions form = HttpOptions::PostForm(server.Url("http"), {{"a", "1 &é"}, {"b", ""}});
  form.downloadTo = missing.downloadTo;
  EXPECT_TRUE(Fetch(form).Succeeded());
  // The echoed form shows the encoding: the space, the ampersand and both UTF-8 bytes of the
  // accented letter are escaped, and an empty value keeps its name. The file URL needs no
  // connection, so the server's two are enough.
  EXPECT_EQ(Fetch(HttpOptions::Get("file://" + form.downloadTo.string())).body, "a=1%20%26%C3%A9&b=");
}

TEST(HttpRequest, TimesOutAsANetworkError) {
  // With no connections to serve, the port still listens but nothing ever answers, so only the
  // time-out can end the request.
  const EchoServer silent(0);
  HttpOptions options = HttpOptions::Get(silent.Url("http"));
  options.timeoutSeconds = 0.05f;
  EXPECT_TRUE(Fetch(options).networkError);
}

TEST(WebSocket, SendsHeadersAndFramesAndClosesOnce) {
  const EchoServer server(1);
  std::promise<std::string> message;
  std::vector<int> closes;
  int pongs = 0;
  WebSocket socket;
  socket.onMessage = {&socket, [&](const std::string& bytes, bool) { message.set_value(bytes); }};
  socket.onPong = {&socket, [&] { ++pongs; }};
  socket.onClose = {&socket, [&](int code, const std::string&) { closes.push_back(code); }};
  ASSERT_TRUE(socket.Connect(server.Url("ws"), {{"token", "key:"}}));
  EXPECT_TRUE(socket.Ping());
  EXPECT_TRUE(socket.SendBinary("hello"));
  // Waits for the echo. The server reads the ping before the frame, so its pong has arrived by
  // then too.
  EXPECT_EQ(message.get_future().get(), "key:hello");
  socket.Close();
  EXPECT_FALSE(socket.SendBinary("late"));
  EXPECT_EQ(pongs, 1);

  // The server has used up its one connection, so this handshake goes unanswered and ends in an
  // abnormal close.
  EXPECT_FALSE(socket.Connect(server.Url("ws"), {}, 0.05f));
  EXPECT_THAT(closes, testing::ElementsAre(WebSocket::kNormalClose, WebSocket::kAbnormalClose));
}

}  // namespace
}  // namespace fern::platform
