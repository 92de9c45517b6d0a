// The stand-in services killed without warning while players save, claim goods and check in, and started again on the
// same folder, as `fernhollow-services` is after a crash: whatever a client was answered is still there, and no grant
// is handed out a second time, however the kill fell between the routes, the commits and the replies.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/app/files.h"
#include "services/mail_stand_in.h"
#include "services/stand_ins.h"
#include "tests/services/raw_client.h"

namespace fern {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using namespace std::chrono_literals;

// The stand-ins in a process of their own, as `fernhollow-services` runs them; with FERN_SERVICES_PROGRAM, that
// program itself, which writes its address on its first line.
class Services {
 public:
  explicit Services(const fs::path& folder) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    const char* program = std::getenv("FERN_SERVICES_PROGRAM");
    std::fflush(nullptr);
    pid = fork();
    if (pid < 0) throw std::runtime_error("cannot fork");
    if (pid == 0) {
      // They go with the test, however it ends.
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      close(ends[0]);
      if (program) {
        dup2(ends[1], STDOUT_FILENO);
        execl(program, program, "--data-dir", folder.c_str(), "--port", "0", nullptr);
        _exit(EXIT_FAILURE);
      }
      const services::StandIns standIns(folder);
      const std::string line = standIns.Url() + "\n";
      if (write(ends[1], line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(EXIT_FAILURE);
      while (true) pause();
    }
    close(ends[1]);
    std::string line;
    char c = 0;
    while (read(ends[0], &c, 1) == 1 && c != '\n') line += c;
    close(ends[0]);
    const size_t colon = line.rfind(':');
    port = colon == line.npos ? 0 : std::atoi(line.c_str() + colon + 1);
  }
  ~Services() { Kill(); }
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  void Kill() {
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    pid = 0;
  }

  int port = 0;

 private:
  pid_t pid = 0;
};

// One exchange, or status 0 when the line failed: the services may be gone at any moment.
RawReply Ask(int port, std::string_view bytes) {
  RawReply reply;
  const int line = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const timeval wait{5, 0};
  setsockopt(line, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  if (connect(line, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(line);
    return reply;
  }
  for (size_t sent = 0; sent < bytes.size();) {
    const ssize_t part = send(line, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (part <= 0) break;
    sent += static_cast<size_t>(part);
  }
  std::string text;
  char chunk[4096];
  while (true) {
    const size_t end = text.find("\r\n\r\n");
    if (end != text.npos) {
      const std::string head = ToLower(text.substr(0, end));
      const size_t length = head.find("content-length: ");
      if (length != head.npos && text.size() >= end + 4 + std::stoul(head.substr(length + 16))) {
        reply.status = std::stoi(text.substr(9, 3));
        reply.body = text.substr(end + 4);
        break;
      }
    }
    const ssize_t got = recv(line, chunk, sizeof chunk, 0);
    if (got <= 0) break;
    text.append(chunk, static_cast<size_t>(got));
  }
  close(line);
  return reply;
}

// The envelope of a web reply; null when there was no whole reply.
Json Web(int port, std::string_view method, std::string_view path, const RequestFields& fields) {
  const RawReply reply = Ask(port, WebCall(method, path, fields));
  return reply.status == 200 ? Json::parse(reply.body, nullptr, false) : Json();
}

constexpr int kPlayers = 6;
constexpr int kMailsEach = 30;

// What one player was answered, over every run of the services.
struct Player {
  std::string id;
  std::string archive;
  bool made = false;  // the archive
  int pushed = 0;     // the gold of the last push sent
  int kept = 0;       // and of the last one answered
  std::string name;   // the last nick name answered
  int names = 0;
  bool opened = false;  // the check-in
  // A grant's claim, once it is sent, with its answer once one came: each is asked again under its claim until then.
  std::map<std::string, Json> claims;
  std::map<std::string, RequestFields> asked;
};

RequestFields With(const Player& player, RequestFields fields) {
  fields.Add("user_id", player.id);
  return fields;
}

// Today's day of a track, as the list names it: the fields that take it.
std::optional<RequestFields> DayOf(int port, const Player& player, int type) {
  const Json list = Web(port, "GET", "checkinNew/getList", With(player, {{"type", std::to_string(type)}}));
  if (!list.is_object() || list.value("code", 0) != 200) return std::nullopt;
  const Json& result = list.at("result");
  const int today = result.at("today_day_num").get<int>();
  const Json& day = result.at("list").at(today - 1);
  return RequestFields{{"type", std::to_string(type)},
                       {"day_num", std::to_string(today)},
                       {"version", std::to_string(result.at("version").get<int64_t>())},
                       {"day_id", std::to_string(day.at("day_id").get<int64_t>())},
                       {"drops", Json::array({day.at("items").at(0)}).dump()},
                       {"multiple", "1"}};
}

// Sends a grant under its claim, again and again until it is answered; what it was answered with is kept.
void Claim(int port, Player& player, const std::string& claimId, const std::string& path, const RequestFields& fields) {
  if (player.claims.contains(claimId)) return;
  RequestFields& asked = player.asked.try_emplace(claimId, fields).first->second;
  asked.Set("claim_id", claimId);
  const Json answer = Web(port, "POST", path, With(player, asked));
  if (answer.is_object() && answer.value("code", 0) == 200) player.claims[claimId] = answer;
}

// One turn of a player's play on the web service: a name, the check-in's day, the paid track and its day, a mail's
// goods.
void PlayWeb(int port, Player& player, std::mt19937& random) {
  switch (random() % 4) {
    case 0: {
      const std::string name = "n" + std::to_string(++player.names);
      const Json answer = Web(port, "POST", "gamer/setName", With(player, {{"nickname", name}}));
      if (answer.is_object() && answer.value("code", 0) == 200) player.name = name;
      return;
    }
    case 1: {
      if (!player.opened) {
        const Json answer = Web(port, "POST", "checkinNew/open", With(player, {}));
        player.opened = answer.is_object() && answer.value("code", 0) == 200;
        return;
      }
      for (const int type : {0, 1}) {
        const std::string claimId = "day-" + std::to_string(type);
        if (player.claims.contains(claimId)) continue;
        if (type == 1) {
          Claim(port, player, "paid", "checkinNew/paid", {});
          if (!player.claims.contains("paid")) return;
        }
        if (!player.asked.contains(claimId)) {
          const std::optional<RequestFields> day = DayOf(port, player, type);
          if (!day) return;
          player.asked.emplace(claimId, *day);
        }
        return Claim(port, player, claimId, "checkinNew/doCheckinAndGetItem", player.asked.at(claimId));
      }
      return;
    }
    default: {
      // A mail claim that was sent and not answered is asked again first, as the game does.
      for (const auto& [claimId, fields] : player.asked) {
        if (claimId.starts_with("mail-") && !player.claims.contains(claimId)) {
          return Claim(port, player, claimId, "email/receiveItem", fields);
        }
      }
      const Json list = Web(port, "GET", "email/getList", With(player, {{"language", "1"}}));
      if (!list.is_object() || list.value("code", 0) != 200) return;
      for (const Json& mail : list.at("result").at("data")) {
        if (mail.at("is_have_items") != 1 || mail.at("is_receive_items") != 0) continue;
        const std::string emailId = std::to_string(mail.at("email_id").get<int>());
        return Claim(port, player, "mail-" + emailId, "email/receiveItem", {{"email_id", emailId}});
      }
    }
  }
}

void PlayCloud(int port, Player& player) {
  if (!player.made) {
    player.made =
        Ask(port, Http("POST", "/document/sync/init", CloudHeaders(player.archive), R"({"Coins":{"gold":0}})"))
            .status == 200;
    return;
  }
  const int gold = ++player.pushed;
  const std::string tables = R"({"Coins":{"gold":)" + std::to_string(gold) + "}}";
  if (Ask(port, Http("POST", "/document/sync", CloudHeaders(player.archive), tables)).status == 200) player.kept = gold;
}

// What the services hold of the player, as a client finds it after the restart.
void ExpectKept(int port, const Player& player) {
  SCOPED_TRACE(player.id);
  if (player.made) {
    const RawReply pulled = Ask(port, Http("GET", "/document/sync", CloudHeaders(player.archive)));
    ASSERT_EQ(pulled.status, 200);
    const int gold = Json::parse(pulled.body).at("Coins").at("gold").get<int>();
    EXPECT_GE(gold, player.kept) << "an answered save was lost";
    EXPECT_LE(gold, player.pushed);
  }
  for (const auto& [claimId, answer] : player.claims) {
    SCOPED_TRACE(claimId);
    const std::string path = claimId.starts_with("mail-") ? "email/receiveItem"
                             : claimId == "paid"          ? "checkinNew/paid"
                                                          : "checkinNew/doCheckinAndGetItem";
    // Under its claim, a grant is answered as it was; under another, it is not handed out again.
    Json repeat = Web(port, "POST", path, With(player, player.asked.at(claimId)));
    ASSERT_TRUE(repeat.is_object());
    EXPECT_EQ(repeat.value("repeat", 0), 1);
    repeat.erase("repeat");
    Json first = answer;
    first.erase("repeat");
    EXPECT_EQ(repeat, first);
    RequestFields again = player.asked.at(claimId);
    again.Set("claim_id", claimId + "-again");
    const int refused =
        claimId.starts_with("mail-") ? services::MailStandIn::kNothingToTake : services::CheckInStandIn::kTaken;
    EXPECT_EQ(Web(port, "POST", path, With(player, again)).value("code", 0), refused) << "granted twice";
  }
}

TEST(ServicesKilled, EveryAnswerAClientWasGivenIsKeptAndNoGrantIsHandedOutTwice) {
  const fs::path folder = platform::Files::MakeTemporaryFolder();
  std::vector<Player> players(kPlayers);
  for (int i = 0; i < kPlayers; ++i) {
    players[i].id = "killed-" + std::to_string(i);
    players[i].archive = "killed-archive-" + std::to_string(i);
    for (int mail = 0; mail < kMailsEach; ++mail) {
      services::MailStandIn::Post(folder, {{"to", players[i].id},
                                           {"title", "Gift " + std::to_string(mail)},
                                           {"items", {{{"type", 1002}, {"id", 1002}, {"num", 1 + mail}}}}});
    }
  }
  std::mt19937 random(29);
  std::uniform_int_distribution<int> moment(100, 1500);
  // Eight kills in the suite; FERN_KILLS asks for another number, such as a long run by hand.
  const char* wanted = std::getenv("FERN_KILLS");
  const int kKills = wanted ? std::max(1, std::atoi(wanted)) : 8;
  int answeredGrants = 0;
  for (int kill = 0; kill <= kKills; ++kill) {
    SCOPED_TRACE("after kill " + std::to_string(kill));
    Services services(folder);
    ASSERT_GT(services.port, 0);
    for (const Player& player : players) ExpectKept(services.port, player);
    if (kill == kKills) break;
    std::atomic<bool> playing = true;
    // The cloud's clients work on a copy, taken back once the line is still.
    std::vector<Player> cloud = players;
    std::vector<std::thread> clients;
    for (int i = 0; i < kPlayers; ++i) {
      clients.emplace_back([&, i, seed = random()] {
        std::mt19937 own(seed);
        while (playing) PlayWeb(services.port, players[i], own);
      });
    }
    for (int i = 0; i < kPlayers; ++i) {
      clients.emplace_back([&, i] {
        while (playing) PlayCloud(services.port, cloud[i]);
      });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
    services.Kill();
    playing = false;
    for (std::thread& client : clients) client.join();
    for (int i = 0; i < kPlayers; ++i) {
      players[i].made = cloud[i].made;
      players[i].pushed = cloud[i].pushed;
      players[i].kept = cloud[i].kept;
    }
  }
  for (const Player& player : players) {
    answeredGrants += static_cast<int>(player.claims.size());
    EXPECT_GT(player.kept, 0) << player.id << " saved nothing";
  }
  // Grants were handed out between the kills, some of them cut off by one and asked for again.
  EXPECT_GE(answeredGrants, kPlayers);
  std::printf("%d kills, %d grants answered\n", kKills, answeredGrants);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace fern
