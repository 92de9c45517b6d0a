#include <sys/resource.h>

#include <dirent.h>
#include <fcntl.h>
#include <gmock/gmock.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <nlohmann/json.hpp>

#include "cloudstore/database/sqlite_helper.h"
#include "platform/app/clock.h"
#include "platform/app/files.h"
#include "tests/services/raw_client.h"
#include "tests/support/services_fixture.h"

// What a client that means harm may send the stand-ins: each of them must leave the services up, their records
// readable, and everyone else answered.
namespace fern {
namespace {

using Json = nlohmann::json;
using platform::Clock;
using platform::Settings;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

class HostileClient : public ServicesFixture {
 protected:
  HostileClient() {
    // A ranking and a race, their runs beginning now and running 1000 seconds before 200 of rewards.
    Json activities = Json::array();
    for (const auto& [actId, type, lineId] : {std::tuple{3201, 2, 70}, std::tuple{3501, 5, 80}}) {
      activities.push_back({{"act_id", actId},
                            {"type", type},
                            {"line_id", lineId},
                            {"level_id", 9998},
                            {"anchor", Clock::UnixSeconds()},
                            {"period", 2000},
                            {"start", 0},
                            {"reward", 1000},
                            {"close", 1200}});
    }
    platform::Files::Write(standIns.Folder() / "activities.json", Json{{"activities", activities}}.dump());
  }

  int Port() const { return std::stoi(standIns.Url().substr(standIns.Url().rfind(':') + 1)); }
  RawReply Send(std::string_view bytes) { return Exchange(Port(), bytes); }
  RawReply Cloud(std::string_view method, std::string_view path, std::string_view body = {}) {
    return Send(Http(method, path, CloudHeaders(), body));
  }
  // The envelope of a web reply; null when the reply was no 200.
  Json Web(std::string_view method, std::string_view path, const RequestFields& fields, bool testServer = false) {
    const RawReply reply =
        Send(testServer ? WebCall(method, path, fields, "/web-test", "web.test_salt") : WebCall(method, path, fields));
    return reply.status == 200 ? Json::parse(reply.body) : Json();
  }
  int Code(std::string_view method, std::string_view path, const RequestFields& fields, bool testServer = false) {
    const Json envelope = Web(method, path, fields, testServer);
    return envelope.is_object() ? envelope.value("code", 0) : 0;
  }
  std::string LiveUrl() const { return "ws://127.0.0.1:" + std::to_string(Port()) + "/document"; }
};

std::string Dotted(std::string_view first, int names) {
  std::string key(first);
  for (int i = 1; i < names; ++i) key += ".a";
  return key;
}

TEST_F(HostileClient, ASaveIsKeptOnlyWhenItCanBeReadBack) {
  ASSERT_EQ(Cloud("POST", "/document/sync/init", R"({"Coins":{"gold":5}})").status, 200);
  LiveLine line;
  ASSERT_TRUE(line.Open(LiveUrl(), CloudHeaders()));
  const std::string app = Settings::Get("cloud.app_id");

  // A key of 150,000 names is turned away, and every service is still there to say so.
  EXPECT_EQ(line.Save(app, Dotted("Coins", 150'000), "1").code(), "400");
  // The deepest that the archive's reader takes: the archive, and one object for each name but the last.
  EXPECT_EQ(line.Save(app, Dotted("Deep", 200), "1").result(), "0");
  EXPECT_EQ(line.Save(app, Dotted("Deeper", 201), "1").code(), "400");
  EXPECT_EQ(line.Save(app, Dotted("Deeper", 300), "1").code(), "400");
  std::string nested = "1";
  for (int i = 0; i < 200; ++i) nested = R"({"a":)" + nested + "}";
  EXPECT_EQ(line.Save(app, "Nested", nested).code(), "400");

  EXPECT_EQ(Cloud("GET", "/document/sync").status, 200);
  EXPECT_EQ(Cloud("GET", "/document/info/" + kArchive).status, 200);
  EXPECT_EQ(line.Save(app, "Coins.gold", "6").result(), "0");
  EXPECT_EQ(standIns.Cloud().TablesOf(kArchive).at("Coins").dump(), R"({"gold":6})");
  EXPECT_EQ(Code("GET", "Time/getServerTimestamp", {{"user_id", "p1"}}), 200);
}

// The console's reset is the test server's alone, and that server keeps its own players.
TEST_F(HostileClient, TheTestResetIsOnlyOnTheTestServerWithItsOwnData) {
  const RequestFields player = {{"user_id", "p1"}};
  for (const bool testServer : {false, true}) {
    ASSERT_EQ(Code("POST", "checkinNew/open", player, testServer), 200);
    const Json list = Web("GET", "checkinNew/getList", {{"user_id", "p1"}, {"type", "0"}}, testServer).at("result");
    const Json& today = list.at("list").at(0);
    ASSERT_EQ(Code("POST", "checkinNew/doCheckinAndGetItem",
                   {{"user_id", "p1"},
                    {"day_num", "1"},
                    {"day_id", std::to_string(today.at("day_id").get<int>())},
                    {"version", std::to_string(list.at("version").get<int64_t>())},
                    {"type", "0"},
                    {"multiple", "1"},
                    {"multiple_desc", ""},
                    {"drops", today.at("items").dump()}},
                   testServer),
              200);
  }
  EXPECT_EQ(Send(WebCall("GET", "checkin/clearForTest", player)).status, 404);
  EXPECT_EQ(Code("GET", "checkin/clearForTest", player, true), 200);
  EXPECT_EQ(Web("GET", "checkinNew/isCanCheckin", player, true).at("result").at("normal"), true);
  EXPECT_EQ(Web("GET", "checkinNew/isCanCheckin", player).at("result").at("normal"), false);
}

TEST_F(HostileClient, RankingsTakeOnlyWhatTheGameCouldPostWhileTheyRun) {
  const auto score = [](std::string user, std::string score, std::string grading, std::string level) {
    return RequestFields{{"user_id", std::move(user)}, {"pool_id", "70"},
                         {"act_id", "3201"},           {"score", std::move(score)},
                         {"rank", std::move(grading)}, {"level", std::move(level)}};
  };
  const auto star = [](std::string user) {
    return RequestFields{{"user_id", std::move(user)}, {"pool_id", "80"}, {"act_id", "3501"}, {"star", "30"},
                         {"play_time_long", "100"},    {"level", "12"}};
  };
  Pass(100);
  ASSERT_EQ(Code("POST", "activityRankingStarNew/setScore", score("p1", "300", "1", "12")), 200);
  const struct {
    std::string path;
    RequestFields fields;
    int code;
  } refused[] = {
      {"setScore", score("p2", "300", "2147483647", "12"), 400},
      {"setScore", score("p2", "300", "-2147411649", "12"), 400},
      {"setScore", score("p2", "300", "100", "12"), 400},
      {"setScore", score("p2", "300", "1", "0"), 400},
      {"setScore", score("rival-3", "2000", "1", "12"), 403},
      {"setStar", star("rival-3"), 403},
  };
  for (const auto& [path, fields, code] : refused) {
    EXPECT_EQ(Code("POST", "activityRankingStarNew/" + path, fields), code) << path << " " << fields.GetOr("rank");
  }
  EXPECT_EQ(Code("POST", "gamer/setName", {{"user_id", "rival-3"}, {"nickname", "Me"}}), 403);

  const auto board = [this](const std::string& path, const std::string& pool, const std::string& act) {
    return Web("GET", "activityRankingStarNew/" + path, {{"user_id", "p1"}, {"pool_id", pool}, {"act_id", act}})
        .at("result")
        .at("rankingList");
  };
  for (const Json& list : {board("getRankList", "70", "3201"), board("getStarRankingList", "80", "3501")}) {
    std::set<std::string> ids;
    for (const Json& row : list) EXPECT_TRUE(ids.insert(row.at("user_id")).second) << row.dump();
    EXPECT_EQ(ids.size(), 50u);
  }
  // Once the rewards are being handed out, the boards stand: the game still posts, and is answered, but nothing moves.
  Pass(1000);
  EXPECT_EQ(Code("POST", "activityRankingStarNew/setScore", score("p1", "2147483647", "1", "12")), 200);
  EXPECT_EQ(Code("POST", "activityRankingStarNew/setStar", star("p1")), 200);
  for (const Json& row : board("getRankList", "70", "3201")) {
    if (row.at("user_id") == "p1") EXPECT_EQ(row.at("score"), 300);
  }
  for (const Json& row : board("getStarRankingList", "80", "3501")) {
    if (row.at("user_id") == "p1") EXPECT_EQ(row.at("star_num"), 0);
  }
}

TEST_F(HostileClient, WhatIsRememberedOfRequestsIsBoundedInBytes) {
  for (int i = 0; i < 12; ++i) {
    const RequestFields feedback = {{"user_id", "p1"}, {"content", std::string(200'000, 'a' + i)}};
    ASSERT_EQ(Code("POST", "feedback/send", feedback), 200);
  }
  const std::vector<RequestFields> kept = standIns.Web().Received("feedback/send");
  size_t bytes = 0;
  for (const RequestFields& fields : kept) bytes += fields.GetOr("content").size();
  EXPECT_LE(bytes, 256u << 10);
  ASSERT_FALSE(kept.empty());
  EXPECT_EQ(kept.back().GetOr("content").front(), 'a' + 11);
}

TEST_F(HostileClient, TextsThatOthersSeeOrThatAreKeptAreBounded) {
  const std::string huge(1 << 20, 'n');
  EXPECT_EQ(Send(WebCall("POST", "gamer/setName", {{"user_id", "p1"}, {"nickname", huge}})).status, 413);
  EXPECT_EQ(Send(WebCall("POST", "activityRankingStarNew/acceptReward",
                         {{"user_id", "p1"}, {"act_id", "3201"}, {"group_id", huge}}))
                .status,
            413);
  EXPECT_EQ(Send(WebCall("GET", "email/pullEmail", {{"user_id", std::string(200, 'u')}})).status, 400);
  const struct {
    std::string path;
    RequestFields fields;
    int code;
  } cases[] = {
      {"gamer/setName", {{"user_id", "p1"}, {"nickname", std::string(65, 'n')}}, 400},
      {"gamer/setName", {{"user_id", "p1"}, {"nickname", "Moss\x01"}}, 400},
      {"gamer/setName", {{"user_id", "p1"}, {"nickname", "Moss\xff"}}, 400},
      {"gamer/setName", {{"user_id", "p1"}, {"nickname", "Mossbrook"}}, 200},
      {"gamer/setName", {{"user_id", "p2"}, {"nickname", "Zoë"}}, 200},
      {"activityRankingStarNew/acceptReward",
       {{"user_id", "p1"}, {"act_id", "3201"}, {"group_id", std::string(100, '7')}},
       400},
      {"activityRankingStarNew/acceptReward", {{"user_id", "p1"}, {"act_id", "3201"}, {"group_id", "72001:70"}}, 200},
  };
  for (const auto& [path, fields, code] : cases) {
    EXPECT_EQ(Code(path.starts_with("email") ? "GET" : "POST", path, fields), code) << path << fields.GetOr("nickname");
  }
  const RawReply list = Send(
      WebCall("GET", "activityRankingStarNew/getRankList", {{"user_id", "p1"}, {"pool_id", "70"}, {"act_id", "3201"}}));
  EXPECT_LT(list.body.size(), 16u << 10);
  EXPECT_THAT(list.body, testing::HasSubstr("Mossbrook"));
}

// Writes as fast as the line takes it; gives how long the server kept taking the bytes.
double SecondsUntilShut(int port, std::string_view head, double atMost) {
  const int line = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  EXPECT_EQ(connect(line, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  timeval wait{0, 200'000};
  setsockopt(line, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
  send(line, head.data(), head.size(), MSG_NOSIGNAL);
  const std::string chunk(1 << 16, 'x');
  const auto began = steady_clock::now();
  double seconds = 0;
  while ((seconds = std::chrono::duration<double>(steady_clock::now() - began).count()) < atMost) {
    if (send(line, chunk.data(), chunk.size(), MSG_NOSIGNAL) < 0 && errno != EAGAIN && errno != EWOULDBLOCK) break;
  }
  close(line);
  return seconds;
}

TEST_F(HostileClient, AClientThatKeepsSendingAfterItsRefusalIsClosedOn) {
  const std::string head =
      fmt::format("POST /document/sync HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n", size_t{1} << 40);
  EXPECT_LT(SecondsUntilShut(Port(), head, 8), 4);
  EXPECT_EQ(Code("GET", "Time/getServerTimestamp", {{"user_id", "p1"}}), 200);
}

size_t OpenFiles() {
  size_t count = 0;
  DIR* folder = opendir("/proc/self/fd");
  while (readdir(folder)) ++count;
  closedir(folder);
  return count;
}

double ProcessSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// With no file left to open, the waiting connections wait, and nothing spins meanwhile.
TEST_F(HostileClient, TheAcceptingRestsWhileNoFileIsLeft) {
  // Every thread of the server is under way before the files run out.
  EXPECT_EQ(Code("GET", "Time/getServerTimestamp", {{"user_id", "p1"}}), 200);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  const rlimit lowered = {OpenFiles() + 8, limit.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
  std::vector<int> lines;
  for (int line; lines.size() < 64 && (line = socket(AF_INET, SOCK_STREAM, 0)) >= 0;) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(Port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connect(line, reinterpret_cast<sockaddr*>(&address), sizeof address);
    lines.push_back(line);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const double before = ProcessSeconds();
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const double busy = ProcessSeconds() - before;
  for (const int line : lines) close(line);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
  EXPECT_LT(busy, 0.3);
  EXPECT_EQ(Code("GET", "Time/getServerTimestamp", {{"user_id", "p1"}}), 200);
}

// What the server's end of a loopback connection has received and not yet read, from the kernel's table.
size_t UnreadByServer(int serverPort, int clientPort) {
  const std::string table = platform::Files::Read("/proc/net/tcp").value_or("");
  for (const std::string_view line : Split(table, '\n')) {
    const std::vector<std::string_view> columns = SplitNonEmpty(line, ' ');
    if (columns.size() < 5) continue;
    const auto port = [](std::string_view address) {
      return std::stoi(std::string(address.substr(address.find(':') + 1)), nullptr, 16);
    };
    if (columns[1].find(':') == columns[1].npos || port(columns[1]) != serverPort || port(columns[2]) != clientPort) {
      continue;
    }
    return std::stoul(std::string(columns[4].substr(columns[4].find(':') + 1)), nullptr, 16);
  }
  return 0;
}

// A large archive is read and written while an ordinary request is answered beside it.
TEST_F(HostileClient, OneCostlyRequestHoldsNobodyElse) {
  ASSERT_EQ(Cloud("POST", "/document/sync/init", R"({"Coins":{"gold":5}})").status, 200);
  std::string tables = R"({"Big":{)";
  for (int i = 0; tables.size() < (8 << 20); ++i) tables += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  tables.back() = '}';
  tables += '}';
  const std::string push = Http("POST", "/document/sync", CloudHeaders(), tables);

  const int line = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(Port()));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(connect(line, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  std::promise<void> sent;
  std::future<steady_clock::time_point> pushed = std::async(std::launch::async, [&] {
    for (size_t offset = 0; offset < push.size();) {
      const ssize_t part = send(line, push.data() + offset, push.size() - offset, MSG_NOSIGNAL);
      if (part <= 0) break;
      offset += static_cast<size_t>(part);
    }
    sent.set_value();
    char reply[256];
    EXPECT_GT(recv(line, reply, sizeof reply, 0), 0);
    close(line);
    return steady_clock::now();
  });
  // Once the server has read the whole body, it is at work on it.
  sent.get_future().wait();
  sockaddr_in own{};
  socklen_t size = sizeof own;
  getsockname(line, reinterpret_cast<sockaddr*>(&own), &size);
  const auto deadline = steady_clock::now() + std::chrono::seconds(20);
  while (UnreadByServer(Port(), ntohs(own.sin_port)) > 0 && steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  const auto asked = steady_clock::now();
  EXPECT_EQ(Code("GET", "Time/getServerTimestamp", {{"user_id", "p1"}}), 200);
  const auto answered = steady_clock::now();
  EXPECT_LT(answered, pushed.get()) << "the ordinary request waited for the large one";
  EXPECT_LT(answered - asked, std::chrono::milliseconds(500));
}

// A large save holds up only the changes that come while it is written: the ordinary pushes that wait beside it for the
// disk are written and answered first, and it after them. Everything is kept.
TEST_F(HostileClient, OrdinaryPushesThatWaitBesideALargeSaveAreNotAnsweredAfterIt) {
  // One long text, quick to read, so that the disk is held for no more than a moment.
  const std::string text(2 << 20, 'x');
  const std::string big = R"({"Big":{"text":")" + text + "\"}}";
  const std::vector<std::string> archives = {"archive-1", "large", "archive-2", "archive-3"};
  for (const std::string& archive : archives) {
    ASSERT_EQ(Send(Http("POST", "/document/sync/init", CloudHeaders(archive), R"({"Coins":{"gold":1}})")).status, 200);
  }
  std::mutex lock;
  std::condition_variable done;
  std::vector<std::string> answered;
  const auto push = [&](const std::string& archive, std::string body) {
    services::Request request{.method = "POST", .path = "/document/sync", .body = std::move(body)};
    for (const auto& [name, value] : CloudHeaders(archive)) request.headers.Set(ToLower(name), value);
    // The push is read and its change handed to the writing before this returns.
    standIns.Cloud().Answer(request, [&, archive](services::Outcome outcome) {
      const std::lock_guard guard(lock);
      answered.push_back(outcome.Answered() ? archive : archive + " failed");
      done.notify_all();
    });
  };

  SQLiteHelper holder(standIns.Folder() / "cloud.sqlite");
  holder.ExecuteQuery("PRAGMA busy_timeout = 5000");
  holder.ExecuteQuery("BEGIN IMMEDIATE");
  // The first change is taken to be written and waits for the disk; the others come while it waits.
  push("archive-1", R"({"Coins":{"gold":2}})");
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  push("large", big);
  push("archive-2", R"({"Coins":{"gold":2}})");
  push("archive-3", R"({"Coins":{"gold":2}})");
  holder.ExecuteQuery("COMMIT");
  {
    std::unique_lock guard(lock);
    ASSERT_TRUE(done.wait_for(guard, std::chrono::seconds(30), [&] { return answered.size() == archives.size(); }));
  }
  EXPECT_THAT(answered, testing::ElementsAre("archive-1", "archive-2", "archive-3", "large"));
  for (const char* archive : {"archive-1", "archive-2", "archive-3"}) {
    EXPECT_EQ(standIns.Cloud().TablesOf(archive), Json::parse(R"({"Coins":{"gold":2}})")) << archive;
  }
  EXPECT_TRUE(standIns.Cloud().TablesOf("large").at("Big").at("text") == text);
}

// A disk that takes its time over the services' writes holds the requests whose changes wait for it, and nothing else:
// here another connection holds each database's writing while sixteen changes wait, and a read of the cloud, a read
// of the web service and the other service are answered meanwhile. The changes are answered, and kept, once it lets go.
TEST_F(HostileClient, AStalledDiskHoldsOnlyTheChangesThatWaitForIt) {
  for (int archive = 0; archive <= 16; ++archive) {
    ASSERT_EQ(Send(Http("POST", "/document/sync/init", CloudHeaders("archive-" + std::to_string(archive)),
                        R"({"Coins":{"gold":1}})"))
                  .status,
              200);
  }
  for (const bool cloud : {true, false}) {
    SCOPED_TRACE(cloud ? "the cloud's disk" : "the web service's disk");
    SQLiteHelper holder(standIns.Folder() / (cloud ? "cloud.sqlite" : "web.sqlite"));
    holder.ExecuteQuery("PRAGMA busy_timeout = 5000");
    holder.ExecuteQuery("BEGIN IMMEDIATE");
    std::vector<std::future<RawReply>> changes;
    for (int i = 1; i <= 16; ++i) {
      const std::string request =
          cloud
              ? Http("POST", "/document/sync", CloudHeaders("archive-" + std::to_string(i)), R"({"Coins":{"gold":2}})")
              : WebCall("POST", "gamer/setName", {{"user_id", "p" + std::to_string(i)}, {"nickname", "Fern"}});
      changes.push_back(std::async(std::launch::async, [this, request] { return Exchange(Port(), request, 30); }));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const auto asked = steady_clock::now();
    EXPECT_EQ(Send(Http("GET", "/document/info/archive-0", CloudHeaders("archive-0"))).status, 200);
    EXPECT_EQ(Code("GET", "Time/getServerTimestamp", {{"user_id", "p0"}}, /*testServer=*/true), 200);
    EXPECT_EQ(Code(cloud ? "GET" : "POST", cloud ? "Time/getServerTimestamp" : "gamer/setName",
                   {{"user_id", "p0"}, {"nickname", "Fern"}}, /*testServer=*/!cloud),
              200);
    EXPECT_LT(steady_clock::now() - asked, std::chrono::seconds(2));
    for (const std::future<RawReply>& change : changes) {
      EXPECT_EQ(change.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout) << "answered unkept";
    }
    holder.ExecuteQuery("COMMIT");
    for (std::future<RawReply>& change : changes) EXPECT_EQ(change.get().status, 200);
  }
  EXPECT_EQ(standIns.Cloud().TablesOf("archive-16"), Json::parse(R"({"Coins":{"gold":2}})"));
  EXPECT_EQ(standIns.Web().Received("gamer/setName").size(), 16);
}

// A read is answered from what is kept while the changes of other players wait for a stalled disk; the read of a
// player whose own change waits is answered after it, and sees it, and so is a read that finds something to write (a
// new player's welcome mail). The test server, whose database nothing holds, answers the same reads beside them, so
// that how long they may take is measured on the machine as it is at that moment.
TEST_F(HostileClient, AReadWaitsOnlyForItsOwnPlayersChanges) {
  for (const bool testServer : {false, true}) {
    for (const char* player : {"p0", "p1"}) {
      ASSERT_EQ(Code("GET", "email/pullEmail", {{"user_id", player}}, testServer), 200);
    }
    ASSERT_EQ(Code("POST", "checkinNew/open", {{"user_id", "p0"}}, testServer), 200);
  }
  SQLiteHelper holder(standIns.Folder() / "web.sqlite");
  holder.ExecuteQuery("PRAGMA busy_timeout = 5000");
  holder.ExecuteQuery("BEGIN IMMEDIATE");
  std::vector<std::future<RawReply>> changes;
  for (int i = 1; i <= 16; ++i) {
    const std::string request = WebCall(
        "POST", "gamer/setName", {{"user_id", "p" + std::to_string(i)}, {"nickname", "Fern" + std::to_string(i)}});
    changes.push_back(std::async(std::launch::async, [this, request] { return Exchange(Port(), request, 30); }));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const RequestFields ranking = {{"act_id", "3201"}, {"pool_id", "70"}};
  const auto asked = [&](const char* player, const RequestFields& more = {}) {
    RequestFields fields = more;
    fields.Add("user_id", player);
    return fields;
  };
  const auto late = [&](std::string_view path, const RequestFields& fields) {
    const std::string request = WebCall("GET", path, fields);
    return std::async(std::launch::async, [this, request] { return Exchange(Port(), request, 30); });
  };
  std::future<RawReply> ownBoard = late("activityRankingStarNew/getRankList", asked("p1", ranking));
  std::future<RawReply> welcome = late("email/pullEmail", asked("p99"));

  steady_clock::duration held{};
  steady_clock::duration free{};
  for (const auto& [path, fields, code] : {
           std::tuple{"Time/getServerTimestamp", asked("p0"), 200},
           std::tuple{"email/pullEmail", asked("p0"), 200},
           std::tuple{"email/getList", asked("p0", {{"language", "1"}}), 200},
           std::tuple{"checkinNew/isCanCheckin", asked("p0"), 200},
           std::tuple{"checkinNew/getList", asked("p0", {{"type", "0"}}), 200},
           std::tuple{"checkinNew/getList", asked("p17", {{"type", "0"}}), services::CheckInStandIn::kChanged},
           std::tuple{"activityRankingStarNew/getActivityList", asked("p0", {{"level", "12"}}), 200},
           std::tuple{"activityRankingStarNew/getRankList", asked("p0", ranking), 200},
           std::tuple{"activityRankingStarNew/getStarRankingList", asked("p0", {{"act_id", "3501"}, {"pool_id", "80"}}),
                      200},
       }) {
    SCOPED_TRACE(path);
    for (const bool testServer : {false, true}) {
      const auto sent = steady_clock::now();
      EXPECT_EQ(Code("GET", path, fields, testServer), code) << (testServer ? "on the test server" : "");
      (testServer ? free : held) += steady_clock::now() - sent;
    }
  }
  // A read that waited for the others' changes would be answered only once the holder lets go, after these, or once
  // the writer's patience with the lock (ten seconds) ran out.
  EXPECT_LT(held, 2 * free + std::chrono::seconds(1))
      << "the reads waited for others' changes: " << std::chrono::duration_cast<milliseconds>(held).count()
      << " ms, on a database that nothing holds " << std::chrono::duration_cast<milliseconds>(free).count() << " ms";
  for (const std::future<RawReply>* waiting : {&ownBoard, &welcome}) {
    EXPECT_EQ(waiting->wait_for(std::chrono::milliseconds(0)), std::future_status::timeout) << "read before its turn";
  }
  for (const std::future<RawReply>& change : changes) {
    EXPECT_EQ(change.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout) << "answered unkept";
  }

  holder.ExecuteQuery("COMMIT");
  for (std::future<RawReply>& change : changes) EXPECT_EQ(change.get().status, 200);
  const Json board = Json::parse(ownBoard.get().body);
  const Json& list = board.at("result").at("rankingList");
  const auto own = std::ranges::find_if(list, [](const Json& row) { return row.at("user_id") == "p1"; });
  ASSERT_NE(own, list.end());
  EXPECT_EQ(own->at("nick_name"), "Fern1") << "the read did not see its player's change before it";
  EXPECT_EQ(Json::parse(welcome.get().body).at("result").at("have_redpoint"), 1);
}

// The answers of the check-in carry a text as their result, as the game reads them: the plain ones, and the grants,
// which carry what they handed out beside it, and on a repeat of their claim the mark of one.
TEST_F(HostileClient, TheCheckInsAnswersCarryAText) {
  const RequestFields player = {{"user_id", "p1"}};
  for (const auto& [method, path, testServer] :
       {std::tuple{"POST", "checkinNew/open", false}, std::tuple{"POST", "checkinNew/open", false},
        std::tuple{"POST", "checkinNew/open", true}, std::tuple{"GET", "checkin/clearForTest", true}}) {
    const Json reply = Web(method, path, player, testServer);
    EXPECT_EQ(reply.value("code", 0), 200) << path;
    EXPECT_TRUE(reply.value("result", Json()).is_string()) << path << reply.dump();
  }
  const Json list = Web("GET", "checkinNew/getList", {{"user_id", "p1"}, {"type", "0"}}).at("result");
  const Json& today = list.at("list").at(0);
  const std::string version = std::to_string(list.at("version").get<int64_t>());
  const RequestFields day = {{"user_id", "p1"},
                             {"day_num", "1"},
                             {"day_id", std::to_string(today.at("day_id").get<int>())},
                             {"version", version},
                             {"type", "0"},
                             {"multiple", "2"},
                             {"drops", today.at("items").dump()},
                             {"claim_id", "day-1"}};
  const RequestFields makeUp = {
      {"user_id", "p1"}, {"version", version}, {"type", "0"}, {"drops", "[]"}, {"claim_id", "make-up"}};
  const RequestFields buy = {{"user_id", "p1"}, {"claim_id", "buy"}};
  for (const bool repeat : {false, true}) {
    SCOPED_TRACE(repeat ? "asked again" : "asked first");
    const Json taken = Web("POST", "checkinNew/doCheckinAndGetItem", day);
    EXPECT_EQ(taken.value("code", 0), 200) << taken.dump();
    EXPECT_EQ(taken.value("result", Json()), "") << taken.dump();
    EXPECT_EQ(taken.value("drops", Json()), today.at("items"));
    EXPECT_EQ(taken.value("multiple", 0), 2);
    const Json madeUp = Web("POST", "checkinNew/checkinMissing", makeUp);
    EXPECT_EQ(madeUp.value("result", Json()), "") << madeUp.dump();
    EXPECT_EQ(madeUp.value("drops", Json()), Json::array());
    const Json bought = Web("POST", "checkinNew/paid", buy);
    EXPECT_EQ(bought.value("result", Json()), "") << bought.dump();
    for (const Json& reply : {taken, madeUp, bought}) {
      EXPECT_EQ(reply.value("repeat", 0), repeat ? 1 : 0) << reply.dump();
    }
  }
}

// The goods that a check-in names come back in its answer and are kept with its claim, so a list that nests deeper than
// any the game writes, however well its goods match the day's, is refused before it is taken: written out again, it
// would go down its nesting on the stack.
TEST_F(HostileClient, ACheckInsGoodsNestedDeeperThanTheGameWritesAreRefused) {
  ASSERT_EQ(Code("POST", "checkinNew/open", {{"user_id", "p1"}}), 200);
  const Json list = Web("GET", "checkinNew/getList", {{"user_id", "p1"}, {"type", "0"}}).at("result");
  const Json& today = list.at("list").at(0);
  const std::string deep = std::string(40000, '[') + std::string(40000, ']');
  std::string drops = today.at("items").dump();
  drops.insert(drops.rfind('}'), R"(,"more":)" + deep);
  RequestFields day = {{"user_id", "p1"},
                       {"day_num", "1"},
                       {"day_id", std::to_string(today.at("day_id").get<int>())},
                       {"version", std::to_string(list.at("version").get<int64_t>())},
                       {"type", "0"},
                       {"multiple", "1"},
                       {"drops", drops},
                       {"claim_id", "day-1"}};
  EXPECT_EQ(Code("POST", "checkinNew/doCheckinAndGetItem", day), 400);
  EXPECT_EQ(Code("POST", "checkinNew/checkinMissing",
                 {{"user_id", "p1"},
                  {"version", day.GetOr("version")},
                  {"type", "0"},
                  {"drops", "[{\"day_num\":1,\"more\":" + deep + "}]"}}),
            400);
  // Nothing was taken: the day is there to take as the game sends it.
  day.Set("drops", today.at("items").dump());
  EXPECT_EQ(Code("POST", "checkinNew/doCheckinAndGetItem", day), 200);
}

}  // namespace
}  // namespace fern
