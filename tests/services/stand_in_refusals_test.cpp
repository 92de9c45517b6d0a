#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "base/text.h"
#include "cloudstore/sync/nvs_net_work_header.h"
#include "cloudstore/sync/request.pb.h"
#include "cloudstore/sync/response.pb.h"
#include "net/signatures.h"
#include "platform/app/files.h"
#include "platform/app/settings.h"
#include "platform/net/web_socket.h"
#include "tests/services/raw_client.h"
#include "tests/support/services_fixture.h"

// The stand-ins speak for other people's servers, so they refuse what those would, and a refusal changes nothing.
namespace fern {
namespace {

using platform::Settings;
using services::LoopbackServer;

class StandInRefusals : public ServicesFixture {
 protected:
  // The assertion sits in CreateArchive because ASSERT_EQ returns from its function and so can't
  // stand in a constructor. If it fails here, GoogleTest skips the test's body.
  StandInRefusals() { CreateArchive(R"({"Coins":{"gold":5}})"); }

  // The last colon is the one before the port, since the scheme has a colon of its own; stoi stops
  // at the first character that is no digit.
  int Port() const { return std::stoi(standIns.Url().substr(standIns.Url().rfind(':') + 1)); }
  RawReply Send(std::string_view bytes) { return Exchange(Port(), bytes); }
  RawReply Cloud(std::string_view method, std::string_view path, std::string_view body = {},
                 const RequestFields& headers = CloudHeaders()) {
    return Send(Http(method, path, headers, body));
  }
  void CreateArchive(std::string_view tables) { ASSERT_EQ(Cloud("POST", "/document/sync/init", tables).status, 200); }
  // Tests compare this as text, so the order of keys counts as well as their values: the last test
  // expects "gold" before "bag".
  std::string Stored() { return standIns.Cloud().TablesOf(kArchive).dump(); }
};

TEST_F(StandInRefusals, EveryReplySaysWhatItHoldsAndNoParserSpeaks) {
  platform::Files::Write(standIns.Folder() / "content/a.bin", "bytes");
  const struct {
    std::string request;
    int status;
    std::string_view contentType;
  } cases[] = {
      {WebCall("GET", "Time/getServerTimestamp", {{"user_id", "p1"}}), 200, "application/json"},
      {Http("GET", "/content/a.bin", {}), 200, "application/octet-stream"},
      {Http("GET", "/content/none", {}), 404, "text/plain"},
      {Http("GET", "/schema", CloudHeaders()), 200, "application/json"},
      {Http("POST", "/document/sync", CloudHeaders(), "{\"Coins\":"), 400, "text/plain"},
      {Http("POST", "/web/gamer/add", {}, "a=%zz"), 400, "text/plain"},
      {"NONSENSE\r\n\r\n", 400, "text/plain"},
  };
  // Exchange lowercases the head, hence the lowercase header name. Finding the type anywhere lets
  // a suffix such as a charset pass. The fixed body for each 400 shows that no parser's message
  // reaches the client, whether the JSON, the form escape or the request line was broken.
  for (const auto& [request, status, contentType] : cases) {
    const RawReply reply = Send(request);
    EXPECT_EQ(reply.status, status) << request;
    EXPECT_NE(reply.head.find("content-type: " + std::string(contentType)), std::string::npos) << reply.head;
    if (status == 400) EXPECT_EQ(reply.body, "bad request") << request;
  }
  EXPECT_EQ(Stored(), R"({"Coins":{"gold":5}})");
}

TEST_F(StandInRefusals, ABodyBeyondTheCapIsRefusedWithItsCodeBeforeItIsRead) {
  // The head is written by hand because Http always states the body's true size. This one
  // announces a byte more than the cap while only 20 bytes follow, so the 413 has to come from the
  // announced length: the full body never arrives.
  const std::string head = fmt::format(
      "POST /document/sync HTTP/1.1\r\nHost: 127.0.0.1\r\n{}Content-Length: {}\r\n\r\n",
      [] {
        std::string lines;
        for (const auto& [name, value] : CloudHeaders()) lines += name + ": " + value + "\r\n";
        return lines;
      }(),
      LoopbackServer::Limits().largestBody + 1);
  const RawReply reply = Send(head + R"({"Coins":{"gold":9}})");
  EXPECT_EQ(reply.status, 413);
  EXPECT_EQ(Stored(), R"({"Coins":{"gold":5}})");
}

TEST_F(StandInRefusals, WebPathsTakeOnlyTheirMethodAndTheirUserId) {
  const struct {
    std::string request;
    int status;
  } cases[] = {
      {WebCall("GET", "email/pullEmail", {{"user_id", "p1"}}), 200},
      {WebCall("POST", "email/pullEmail", {{"user_id", "p1"}}), 405},
      {WebCall("GET", "gamer/add", {{"user_id", "p1"}}), 405},
      {WebCall("GET", "email/pullEmail", {}), 400},
      {WebCall("GET", "email/pullEmail", {{"user_id", ""}}), 400},
      {WebCall("POST", "gamer/exchangeUid", {{"user_id_local", "d1"}, {"user_id_remote", "p2"}}), 200},
      {WebCall("POST", "gamer/choseUseUidFromStorage", {{"user_id", "d1"}, {"type", "0"}}), 200},
      {WebCall("GET", "no/such", {{"user_id", "p1"}}), 404},
      {Http("GET", "/document/sync/init", CloudHeaders()), 405},
  };
  for (const auto& [request, status] : cases) EXPECT_EQ(Send(request).status, status) << request;
  // Four requests named this path, but only the accepted one is recorded; those answered 405 or
  // 400 left no trace.
  EXPECT_EQ(standIns.Web().Received("email/pullEmail").size(), 1);
  EXPECT_EQ(standIns.Web().Received("gamer/exchangeUid").size(), 1);
}

// A GET's values are read as the game writes them, so an escape in one is part of the value and of its sign.
TEST_F(StandInRefusals, GetValuesAreReadRaw) {
  // WebCall signs the value and puts it in the address unescaped, so the server has to check the
  // sign against "a%2Bb" as it stands.
  EXPECT_EQ(Send(WebCall("GET", "email/pullEmail", {{"user_id", "a%2Bb"}})).status, 200);
  EXPECT_EQ(standIns.Web().Received("email/pullEmail").back().GetOr("user_id"), "a%2Bb");

  RequestFields decoded = {{"user_id", "a+b"}};
  decoded.Add("sign", SignFields(decoded, Settings::Get("web.salt")));
  // Here the sign covers "a+b" while the address carries "a%2Bb". A server that decoded the value
  // before checking would accept it.
  EXPECT_EQ(Send(Http("GET", "/web/email/pullEmail?user_id=a%2Bb&sign=" + decoded.GetOr("sign"), {})).status, 401);
  EXPECT_EQ(standIns.Web().Received("email/pullEmail").size(), 1);
}

TEST_F(StandInRefusals, NoNodeCalledNothingOrDotDotAndNoArrayIsKept) {
  for (const std::string_view body :
       {R"({"":{"gold":1}})", R"({"..":{"gold":1}})", R"({"Coins":{"":1}})", R"({"Coins":{"..":{"gold":1}}})",
        R"({"Coins":{"gold":[1,2]}})", R"({"Coins":[1]})"}) {
    EXPECT_EQ(Cloud("POST", "/document/sync", body).status, 400) << body;
    // The same bodies are tried on an archive that doesn't exist yet, so a refused init must not
    // leave an empty one behind; TablesOf is null for it below.
    EXPECT_EQ(Cloud("POST", "/document/sync/init", body, CloudHeaders("archive-2")).status, 400) << body;
  }
  EXPECT_EQ(Stored(), R"({"Coins":{"gold":5}})");
  EXPECT_TRUE(standIns.Cloud().TablesOf("archive-2").is_null());
}

// An open line on which a request is never finished is let go, where a finished one is answered.
TEST(StandInTimeOut, AHalfSentRequestIsLetGoInTime) {
  // Port 0 lets the system pick a free port, which server.Port() then reports.
  LoopbackServer server(0,
                        {.answer =
                             [](const services::Request&, services::Respond respond) {
                               respond(services::Outcome::Of([] { return services::Answer("{}"); }));
                             },
                         .accept = nullptr,
                         .fault = [](const services::Request&) { return services::Fault::None; }},
                        {.largestBody = 1024, .requestSeconds = 0.3});
  const auto began = std::chrono::steady_clock::now();
  const RawReply half = Exchange(server.Port(), "POST / HTTP/1.1\r\nContent-Length: 10\r\n\r\nabc", 5);
  // Ten bytes were promised and three sent. The flag is set only when the server closes without
  // sending anything; if the client's own 5 second wait ran out instead, it would stay false.
  EXPECT_TRUE(half.closed);
  EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(3));
  EXPECT_EQ(Exchange(server.Port(), "GET / HTTP/1.1\r\n\r\n", 5).status, 200);
  // One byte over this server's cap of 1024, and again refused from the header alone.
  EXPECT_EQ(Exchange(server.Port(), "POST / HTTP/1.1\r\nContent-Length: 1025\r\n\r\n", 5).status, 413);
}

TEST_F(StandInRefusals, TheLiveLineSpeaksOnlyForAnArchiveThatExistsAndItsOwnApplication) {
  const std::string url = "ws://127.0.0.1:" + std::to_string(Port()) + "/document";
  EXPECT_FALSE(LiveLine().Open(url, CloudHeaders("no-such-archive")));

  LiveLine line;
  ASSERT_TRUE(line.Open(url, CloudHeaders()));
  const struct {
    std::string appId, key, json, code;
  } cases[] = {
      {"other-app", "Coins.gold", "7", "401"},
      {Settings::Get("cloud.app_id"), "Coins..gold", "7", "400"},
      {Settings::Get("cloud.app_id"), ".", "7", "400"},
      {Settings::Get("cloud.app_id"), "", "7", "400"},
      {Settings::Get("cloud.app_id"), "Coins.gold", "[7]", "400"},
      {Settings::Get("cloud.app_id"), "Coins.gold", R"({"":7})", "400"},
      {Settings::Get("cloud.app_id"), "Coins.gold", R"({"[]":[1]})", "400"},
      {Settings::Get("cloud.app_id"), "Coins.gold", "{broken", "400"},
  };
  for (const auto& [appId, key, json, code] : cases) {
    const wire::Response reply = line.Save(appId, key, json);
    // When no reply comes, Save returns an empty response whose result also differs from "0", so
    // it is this check of the code that catches a lost reply.
    EXPECT_EQ(reply.code(), code) << key << " " << json;
    EXPECT_NE(reply.result(), "0");
    // The wording of a JSON parser's error must not leak into the result. Only the rows with a
    // valid key are checked, as their fault lies in the value.
    if (code == "400" && key == "Coins.gold") EXPECT_THAT(reply.result(), testing::Not(testing::HasSubstr("parse")));
  }
  EXPECT_EQ(Stored(), R"({"Coins":{"gold":5}})");
  // The same line still works after the eight refusals, so a refused row doesn't close it.
  EXPECT_EQ(line.Save(Settings::Get("cloud.app_id"), "Coins.gold", "7").result(), "0");
  // An empty array under the name "[]" is accepted and kept, while the same name holding [1] was
  // refused above.
  EXPECT_EQ(line.Save(Settings::Get("cloud.app_id"), "Coins.bag", R"({"[]":[],"0":4})").result(), "0");
  EXPECT_EQ(Stored(), R"({"Coins":{"gold":7,"bag":{"[]":[],"0":4}}})");

  // A message beyond the cap closes the line with the code for that.
  line.SendAndWait(std::string(LoopbackServer::Limits().largestBody + 1, 'x'));
  // SendAndWait stops waiting once a close code is set, so no reply is needed here; 1009 is
  // WebSocket's code for a message too big to process.
  EXPECT_EQ(line.closeCode, 1009);
  EXPECT_EQ(Stored(), R"({"Coins":{"gold":7,"bag":{"[]":[],"0":4}}})");
}

}  // namespace
}  // namespace fern
