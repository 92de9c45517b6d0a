#pragma once

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "base/object.h"
#include "base/text.h"
#include "cloudstore/sync/nvs_net_work_header.h"
#include "cloudstore/sync/request.pb.h"
#include "cloudstore/sync/response.pb.h"
#include "net/request_fields.h"
#include "net/signatures.h"
#include "platform/app/settings.h"
#include "platform/net/http_request.h"
#include "platform/net/web_socket.h"

// A client of the stand-ins that writes its requests byte by byte, as any client on the line may.
namespace fern {

namespace wire = ZEQ::Pendula::Protocol;

inline const std::string kArchive = "archive-1";
inline const std::string kOwner = "phone-db";

// A reply as it came over the line: status, headers and body.
struct RawReply {
  int status = 0;
  std::string head;
  std::string body;
  bool closed = false;  // the server hung up without a word
};

// Sends the bytes as they stand and reads until the server closes, or the time is up.
inline RawReply Exchange(int port, std::string_view bytes, double seconds = 10) {
  const int line = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  EXPECT_EQ(connect(line, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  timeval wait{static_cast<time_t>(seconds), static_cast<suseconds_t>((seconds - static_cast<int>(seconds)) * 1e6)};
  setsockopt(line, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  for (size_t sent = 0; sent < bytes.size();) {
    const ssize_t part = send(line, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (part <= 0) break;
    sent += static_cast<size_t>(part);
  }
  // The server leaves the closing to the client, once the reply is whole.
  std::string text;
  const auto whole = [&text] {
    const size_t end = text.find("\r\n\r\n");
    if (end == text.npos) return false;
    const std::string head = ToLower(text.substr(0, end));
    const size_t length = head.find("content-length: ");
    return length != head.npos && text.size() >= end + 4 + std::stoul(head.substr(length + 16));
  };
  char chunk[4096];
  ssize_t got = 1;
  while (!whole() && (got = recv(line, chunk, sizeof chunk, 0)) > 0) text.append(chunk, static_cast<size_t>(got));
  close(line);

  RawReply reply;
  const size_t end = text.find("\r\n\r\n");
  reply.closed = got == 0 && text.empty();
  if (end == text.npos) return reply;
  reply.head = ToLower(text.substr(0, end));
  reply.body = text.substr(end + 4);
  reply.status = std::stoi(text.substr(9, 3));
  return reply;
}

inline std::string Http(std::string_view method, std::string_view target, const RequestFields& headers,
                        std::string_view body = {}) {
  std::string text = fmt::format("{} {} HTTP/1.1\r\nHost: 127.0.0.1\r\n", method, target);
  for (const auto& [name, value] : headers) text += name + ": " + value + "\r\n";
  return text + fmt::format("Content-Length: {}\r\n\r\n", body.size()) + std::string(body);
}

// A web request signed as the game signs it, with its values written raw into a GET's address or encoded in a form;
// to the production server, or with "/web-test" and "web.test_salt" to the test server.
inline std::string WebCall(std::string_view method, std::string_view path, RequestFields fields,
                           std::string_view root = "/web", const char* salt = "web.salt") {
  fields.Add("sign", SignFields(fields, platform::Settings::Get(salt)));
  std::vector<std::string> pairs;
  for (const auto& [name, value] : fields) pairs.push_back(name + "=" + value);
  if (method == "GET") return Http(method, fmt::format("{}/{}?{}", root, path, Join(pairs, "&")), {});
  return Http(method, fmt::format("{}/{}", root, path), {{"Content-Type", "application/x-www-form-urlencoded"}},
              platform::EncodeForm(platform::HttpFields(fields.begin(), fields.end())));
}

inline RequestFields CloudHeaders(std::string_view archiveId = kArchive) {
  return NVSNetWorkHeader::Header(
      {platform::Settings::Get("cloud.app_id"), platform::Settings::Get("cloud.key"), "phone"}, archiveId, kOwner);
}

// The live-sync socket of one archive, as a test drives it.
class LiveLine {
 public:
  bool Open(const std::string& url, const RequestFields& headers) {
    socket->onMessage = {socket.Get(), [this](const std::string& bytes, bool) {
                           const std::lock_guard guard(lock);
                           replies.emplace_back().ParseFromString(bytes);
                         }};
    socket->onClose = {socket.Get(), [this](int code, const std::string&) { closeCode = code; }};
    return socket->Connect(url, platform::HttpFields(headers.begin(), headers.end()));
  }
  wire::Response Save(const std::string& appId, const std::string& key, const std::string& json) {
    wire::Request request;
    request.set_appid(appId);
    request.set_id(kArchive);
    request.set_rid("0123456789abcdef0123456789abcdef");
    request.set_type(wire::SAVE);
    wire::Row* row = request.add_update();
    row->set_key(key);
    row->set_json(json);
    return SendAndWait(request.SerializeAsString());
  }
  wire::Response SendAndWait(const std::string& bytes) {
    const size_t before = Count();
    socket->SendBinary(bytes);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Count() == before && closeCode == 0 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const std::lock_guard guard(lock);
    return replies.size() > before ? replies.back() : wire::Response();
  }
  size_t Count() {
    const std::lock_guard guard(lock);
    return replies.size();
  }

  Ptr<platform::WebSocket> socket = Make<platform::WebSocket>();
  std::atomic<int> closeCode = 0;

 private:
  std::mutex lock;
  std::vector<wire::Response> replies;
};

}  // namespace fern
