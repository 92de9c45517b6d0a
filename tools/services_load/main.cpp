// A mixed load on the stand-in services, which it starts in a child process of its own on a free loopback port:
// ordinary players asking the web and cloud services, slow clients that trickle their requests, clients that send more
// than the cap and keep sending, large saves, and live lines that now and then send a save too deep to keep. It runs
// for the time given and stops by itself, then prints how fast the ordinary requests were answered and how the
// services' memory went. Every byte goes to 127.0.0.1.

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <new>
#include <numeric>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "base/text.h"
#include "cloudstore/sync/nvs_net_work_header.h"
#include "cloudstore/sync/request.pb.h"
#include "net/signatures.h"
#include "platform/app/files.h"
#include "platform/app/settings.h"
#include "platform/net/http_request.h"
#include "services/stand_ins.h"

namespace {

namespace wire = ZEQ::Pendula::Protocol;
using fern::RequestFields;
using fern::platform::Settings;
using Clock = std::chrono::steady_clock;

std::atomic<bool> running = true;
int port = 0;
const Clock::time_point started = Clock::now();
constexpr double kLateMs = 50;

struct Figures {
  std::mutex lock;
  std::vector<double> ordinaryMs;
  std::array<std::vector<double>, 6> byKind;  // in the order of a player's turns
  // Each ordinary request over 50 ms: when it was sent (seconds into the run), its kind, and how long it took.
  struct Late {
    double at;
    size_t kind;
    double ms;
  };
  std::vector<Late> late;
  size_t failed = 0;
  size_t refused = 0;  // of the hostile requests, answered with a refusal or closed on
  size_t saves = 0;
};
Figures figures;

// A connection to the services, blocking, with a time-out on every read and write.
int Connect(double seconds) {
  const int line = socket(AF_INET, SOCK_STREAM, 0);
  if (line < 0) return -1;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const timeval wait{static_cast<time_t>(seconds), static_cast<suseconds_t>(std::fmod(seconds, 1.0) * 1e6)};
  setsockopt(line, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  setsockopt(line, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
  if (connect(line, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(line);
    return -1;
  }
  return line;
}

bool SendAll(int line, std::string_view bytes) {
  for (size_t sent = 0; sent < bytes.size();) {
    const ssize_t part = send(line, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (part <= 0) return false;
    sent += static_cast<size_t>(part);
  }
  return true;
}

// The status of the reply, once it is whole; 0 when the server hung up or said nothing in time.
int Status(int line) {
  std::string text;
  char chunk[16384];
  while (true) {
    const size_t end = text.find("\r\n\r\n");
    if (end != text.npos) {
      const std::string head = fern::ToLower(text.substr(0, end));
      const size_t length = head.find("content-length: ");
      if (length != head.npos && text.size() >= end + 4 + std::stoul(head.substr(length + 16))) {
        return std::stoi(text.substr(9, 3));
      }
    }
    const ssize_t got = recv(line, chunk, sizeof chunk, 0);
    if (got <= 0) return 0;
    text.append(chunk, static_cast<size_t>(got));
  }
}

std::string Http(std::string_view method, std::string_view target, const RequestFields& headers,
                 std::string_view body) {
  std::string text = fmt::format("{} {} HTTP/1.1\r\nHost: 127.0.0.1\r\n", method, target);
  for (const auto& [name, value] : headers) text += name + ": " + value + "\r\n";
  return text + fmt::format("Content-Length: {}\r\n\r\n", body.size()) + std::string(body);
}

std::string WebGet(std::string_view path, RequestFields fields) {
  fields.Add("sign", fern::SignFields(fields, Settings::Get("web.salt")));
  std::vector<std::string> pairs;
  for (const auto& [name, value] : fields) pairs.push_back(name + "=" + value);
  return Http("GET", fmt::format("/web/{}?{}", path, fern::Join(pairs, "&")), {}, "");
}

std::string WebPost(std::string_view path, RequestFields fields) {
  fields.Add("sign", fern::SignFields(fields, Settings::Get("web.salt")));
  return Http("POST", fmt::format("/web/{}", path), {{"Content-Type", "application/x-www-form-urlencoded"}},
              fern::platform::EncodeForm(fern::platform::HttpFields(fields.begin(), fields.end())));
}

RequestFields CloudHeaders(const std::string& archiveId) {
  return fern::NVSNetWorkHeader::Header({Settings::Get("cloud.app_id"), Settings::Get("cloud.key"), "phone"}, archiveId,
                                        "owner-" + archiveId);
}

void Pause(std::mt19937& random, int fromMs, int toMs) {
  std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(fromMs, toMs)(random)));
}

// A player: now and then one of the requests that the game sends, timed from the connection to the whole reply.
void Player(int seat) {
  std::mt19937 random(seat);
  const std::string user = "load-" + std::to_string(seat);
  const std::string archive = "archive-" + user;
  {
    const int line = Connect(10);
    if (line >= 0 &&
        SendAll(line, Http("POST", "/document/sync/init", CloudHeaders(archive), R"({"Coins":{"gold":1}})"))) {
      Status(line);
    }
    if (line >= 0) close(line);
  }
  for (int turn = 0; running; ++turn) {
    Pause(random, 100, 1000);
    std::string request;
    switch (turn % 6) {
      case 0: request = WebGet("Time/getServerTimestamp", {{"user_id", user}}); break;
      case 1: request = WebGet("email/pullEmail", {{"user_id", user}}); break;
      case 2: request = WebGet("checkinNew/isCanCheckin", {{"user_id", user}}); break;
      case 3: request = WebGet("activityRankingStarNew/getActivityList", {{"user_id", user}, {"level", "12"}}); break;
      case 4:
        request = WebPost("gamer/setName", {{"user_id", user}, {"nickname", "Player" + std::to_string(seat)}});
        break;
      default:
        request =
            Http("POST", "/document/sync", CloudHeaders(archive),
                 fmt::format(R"({{"Coins":{{"gold":{}}},"Bag":{{"[]":[],"0":{{"id":20903,"n":{}}}}}}})", turn, seat));
    }
    const auto began = Clock::now();
    const int line = Connect(10);
    const int status = line >= 0 && SendAll(line, request) ? Status(line) : 0;
    if (line >= 0) close(line);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - began).count();
    const std::lock_guard guard(figures.lock);
    if (status == 200) {
      figures.ordinaryMs.push_back(ms);
      figures.byKind[static_cast<size_t>(turn % 6)].push_back(ms);
      if (ms > kLateMs) {
        figures.late.push_back(
            {std::chrono::duration<double>(began - started).count(), static_cast<size_t>(turn % 6), ms});
      }
    } else {
      ++figures.failed;
    }
  }
}

// A client that sends its request a byte a second, until the server lets it go.
void Slow(int seat) {
  std::mt19937 random(seat);
  const std::string request = WebGet("email/pullEmail", {{"user_id", "slow-" + std::to_string(seat)}});
  while (running) {
    const int line = Connect(2);
    if (line < 0) {
      Pause(random, 500, 1000);
      continue;
    }
    for (size_t sent = 0; running && sent < request.size(); ++sent) {
      if (send(line, request.data() + sent, 1, MSG_NOSIGNAL) <= 0) break;
      std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    close(line);
    const std::lock_guard guard(figures.lock);
    ++figures.refused;
  }
}

// A client that announces a body far beyond the cap and sends as fast as it can, whatever it is told.
void Oversized(int seat) {
  std::mt19937 random(seat);
  const std::string head =
      fmt::format("POST /document/sync HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n", size_t{1} << 40);
  const std::string chunk(1 << 16, 'x');
  while (running) {
    const int line = Connect(1);
    if (line < 0) {
      Pause(random, 500, 1000);
      continue;
    }
    SendAll(line, head);
    const auto began = Clock::now();
    while (running && Clock::now() - began < std::chrono::seconds(10) && SendAll(line, chunk)) {
    }
    close(line);
    {
      const std::lock_guard guard(figures.lock);
      ++figures.refused;
    }
    Pause(random, 200, 2000);
  }
}

// A large but allowed save of a whole archive, now and then.
void Large(int seat) {
  std::mt19937 random(seat);
  const std::string archive = "large-" + std::to_string(seat);
  std::string tables = R"({"Big":{)";
  for (int i = 0; tables.size() < (4 << 20); ++i) tables += fmt::format(R"("k{}":{},)", i, i);
  tables.back() = '}';
  tables += '}';
  bool made = false;
  while (running) {
    const int line = Connect(30);
    if (line >= 0 &&
        SendAll(line, Http("POST", made ? "/document/sync" : "/document/sync/init", CloudHeaders(archive), tables))) {
      made = Status(line) == 200 || made;
    }
    if (line >= 0) close(line);
    Pause(random, 2000, 5000);
  }
}

// A live line that saves a little, and now and then sends a key of 150,000 names.
void Live(int seat) {
  namespace asio = boost::asio;
  namespace websocket = boost::beast::websocket;
  std::mt19937 random(seat);
  const std::string archive = "live-" + std::to_string(seat);
  const int made = Connect(10);
  if (made >= 0 &&
      SendAll(made, Http("POST", "/document/sync/init", CloudHeaders(archive), R"({"Coins":{"gold":1}})"))) {
    Status(made);
  }
  if (made >= 0) close(made);
  std::string deep = "Coins";
  for (int i = 0; i < 150000; ++i) deep += ".a";
  while (running) {
    try {
      asio::io_context context;
      websocket::stream<asio::ip::tcp::socket> socket(context);
      socket.next_layer().connect({asio::ip::address_v4::loopback(), static_cast<uint16_t>(port)});
      const RequestFields headers = CloudHeaders(archive);
      socket.set_option(websocket::stream_base::decorator([&headers](websocket::request_type& request) {
        for (const auto& [name, value] : headers) request.set(name, value);
      }));
      socket.handshake("127.0.0.1", "/document");
      socket.binary(true);
      for (int turn = 0; running && turn < 50; ++turn) {
        wire::Request save;
        save.set_appid(Settings::Get("cloud.app_id"));
        save.set_id(archive);
        save.set_rid(fmt::format("{:032}", turn));
        save.set_type(wire::SAVE);
        wire::Row* row = save.add_update();
        row->set_key(turn % 10 == 9 ? deep : "Coins.gold");
        row->set_json(std::to_string(turn));
        socket.write(asio::buffer(save.SerializeAsString()));
        boost::beast::flat_buffer reply;
        socket.read(reply);
        {
          const std::lock_guard guard(figures.lock);
          ++figures.saves;
        }
        Pause(random, 200, 1000);
      }
      socket.close(websocket::close_code::normal);
    } catch (const std::exception&) {
      Pause(random, 500, 1000);
    }
  }
}

// What the services' allocations hold, as their own process counts it: the rest of their memory is what the allocator
// keeps free in its pools, and the program itself. A count that climbs under a steady load is a leak; one that stays
// while the rest climbs is the pools. The sanitizers' allocators keep no such count.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define FERN_OWN_ALLOCATOR 1
#endif
#endif
#if defined(__GLIBC__) && !defined(FERN_OWN_ALLOCATOR)
constexpr bool kCountsAllocations = true;
#else
constexpr bool kCountsAllocations = false;
#endif

// Shared by the services' process, which writes it every second, and the load, which reads it.
struct AllocatedCount {
  std::atomic<double> mb{0};
};

void CountAllocations([[maybe_unused]] AllocatedCount& count) {
#if defined(__GLIBC__) && !defined(FERN_OWN_ALLOCATOR)
  std::thread([&count] {
    while (true) {
      const struct mallinfo2 figures = mallinfo2();
      count.mb = static_cast<double>(figures.uordblks + figures.hblkhd) / (1 << 20);
      std::this_thread::sleep_for(std::chrono::seconds(1));
    }
  }).detach();
#endif
}

double RssMb(pid_t pid) {
  std::ifstream status(fmt::format("/proc/{}/status", pid));
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[std::min(values.size() - 1, static_cast<size_t>(fraction * static_cast<double>(values.size())))];
}

}  // namespace

int main(int argc, char** argv) {
  int seconds = 600;
  int connections = 500;
  CLI::App commandLine("A bounded mixed load on the stand-in services, on loopback only.", "services-load");
  commandLine.add_option("--seconds", seconds, "How long it runs")->check(CLI::Range(10, 1800))->capture_default_str();
  commandLine.add_option("--connections", connections, "How many clients at once")
      ->check(CLI::Range(10, 1000))
      ->capture_default_str();
  CLI11_PARSE(commandLine, argc, argv);

  // The services, in a process of their own, so that their memory is theirs alone.
  const std::filesystem::path folder = fern::platform::Files::MakeTemporaryFolder();
  int ports[2];
  if (pipe(ports) != 0) return EXIT_FAILURE;
  void* shared = mmap(nullptr, sizeof(AllocatedCount), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) return EXIT_FAILURE;
  AllocatedCount& allocated = *new (shared) AllocatedCount;
  const pid_t services = fork();
  if (services == 0) {
    // They go with the load, however it ends.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    close(ports[0]);
    const fern::services::StandIns standIns(folder);
    const int own = std::stoi(standIns.Url().substr(standIns.Url().rfind(':') + 1));
    if (write(ports[1], &own, sizeof own) != sizeof own) _exit(EXIT_FAILURE);
    CountAllocations(allocated);
    while (true) pause();
  }
  close(ports[1]);
  if (read(ports[0], &port, sizeof port) != sizeof port) return EXIT_FAILURE;
  std::printf("The services listen on 127.0.0.1:%d, process %d.\n", port, services);

  const int slow = connections / 10;
  const int oversized = connections / 20;
  const int live = connections / 20;
  const int large = 2;
  const int players = connections - slow - oversized - live - large;
  std::vector<std::thread> clients;
  for (int i = 0; i < players; ++i) clients.emplace_back(Player, i);
  for (int i = 0; i < slow; ++i) clients.emplace_back(Slow, i);
  for (int i = 0; i < oversized; ++i) clients.emplace_back(Oversized, i);
  for (int i = 0; i < live; ++i) clients.emplace_back(Live, i);
  for (int i = 0; i < large; ++i) clients.emplace_back(Large, i);
  std::printf("%d players, %d slow clients, %d oversized, %d live lines, %d large saves, for %d s.\n", players, slow,
              oversized, live, large, seconds);

  std::vector<double> rss;
  std::vector<double> inUse;
  const auto end = Clock::now() + std::chrono::seconds(seconds);
  size_t reported = 0;
  while (Clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::seconds(10));
    rss.push_back(RssMb(services));
    inUse.push_back(allocated.mb);
    const std::lock_guard guard(figures.lock);
    const std::vector<double> recent(figures.ordinaryMs.begin() + static_cast<long>(reported),
                                     figures.ordinaryMs.end());
    reported = figures.ordinaryMs.size();
    const std::string allocations = kCountsAllocations ? fmt::format(" ({:.1f} MB allocated)", inUse.back()) : "";
    std::printf("%4zu s: services %.1f MB%s; %zu ordinary answers in the last stretch, p99 %.1f ms, slowest %.1f ms\n",
                rss.size() * 10, rss.back(), allocations.c_str(), recent.size(), Percentile(recent, 0.99),
                Percentile(recent, 1.0));
    std::fflush(stdout);
  }
  running = false;
  for (std::thread& client : clients) client.join();
  kill(services, SIGKILL);
  waitpid(services, nullptr, 0);
  std::filesystem::remove_all(folder);

  const std::vector<double>& ms = figures.ordinaryMs;
  const size_t late = figures.late.size();
  std::printf(
      "\nOrdinary requests: %zu answered, %zu failed; median %.2f ms, p99 %.2f ms, p99.9 %.2f ms, slowest %.1f ms; "
      "%zu over 50 ms.\n",
      ms.size(), figures.failed, Percentile(ms, 0.5), Percentile(ms, 0.99), Percentile(ms, 0.999), Percentile(ms, 1.0),
      late);
  constexpr const char* kKinds[] = {"time", "mail", "check-in", "activities", "nick name", "cloud push"};
  for (size_t kind = 0; kind < figures.byKind.size(); ++kind) {
    std::printf("  %-10s median %.2f ms, p99 %.2f ms, slowest %.1f ms, %zu over 50 ms\n", kKinds[kind],
                Percentile(figures.byKind[kind], 0.5), Percentile(figures.byKind[kind], 0.99),
                Percentile(figures.byKind[kind], 1.0),
                static_cast<size_t>(std::ranges::count(figures.late, kind, &Figures::Late::kind)));
  }
  // When the late ones came, a second at a time, so that a stall of everyone can be told from a slow path: the forty
  // seconds that had the most, in their order.
  std::map<int, std::vector<const Figures::Late*>> bySecond;
  for (const Figures::Late& one : figures.late) bySecond[static_cast<int>(one.at)].push_back(&one);
  constexpr size_t kShownSeconds = 40;
  if (bySecond.size() > kShownSeconds) {
    std::vector<size_t> counts;
    for (const auto& [second, those] : bySecond) counts.push_back(those.size());
    std::ranges::nth_element(counts, counts.begin() + kShownSeconds - 1, std::greater());
    const size_t least = counts[kShownSeconds - 1];
    // Of the seconds that had as few as the fortieth, the earliest fill what is left.
    size_t evenRoom =
        kShownSeconds - static_cast<size_t>(std::ranges::count_if(counts, [&](size_t n) { return n > least; }));
    std::erase_if(bySecond, [&](const auto& entry) {
      if (entry.second.size() > least) return false;
      if (entry.second.size() < least || evenRoom == 0) return true;
      --evenRoom;
      return false;
    });
    std::printf("  (of %zu seconds with a late request, the %zu with the most)\n", counts.size(), bySecond.size());
  }
  for (const auto& [second, those] : bySecond) {
    std::string kinds;
    double slowest = 0;
    for (size_t kind = 0; kind < figures.byKind.size(); ++kind) {
      const auto count = std::ranges::count_if(those, [kind](const Figures::Late* one) { return one->kind == kind; });
      if (count > 0) kinds += fmt::format(", {} {}", count, kKinds[kind]);
    }
    for (const Figures::Late* one : those) slowest = std::max(slowest, one->ms);
    std::printf("  late at %4d s: %zu, slowest %.1f ms%s\n", second, those.size(), slowest, kinds.c_str());
  }
  std::printf("Hostile connections let go: %zu; live saves answered: %zu.\n", figures.refused, figures.saves);
  const size_t minute = std::min<size_t>(6, rss.size());
  const auto average = [](auto from, auto to) {
    return std::accumulate(from, to, 0.0) / static_cast<double>(to - from);
  };
  std::printf("Services' memory: %.1f MB over the first minute, %.1f MB over the last, %.1f MB at most.\n",
              average(rss.begin(), rss.begin() + static_cast<long>(minute)),
              average(rss.end() - static_cast<long>(minute), rss.end()), *std::ranges::max_element(rss));
  if (kCountsAllocations) {
    std::printf("What their allocations held: %.1f MB over the first minute, %.1f MB over the last, %.1f MB at most.\n",
                average(inUse.begin(), inUse.begin() + static_cast<long>(minute)),
                average(inUse.end() - static_cast<long>(minute), inUse.end()), *std::ranges::max_element(inUse));
  }
  return late == 0 && figures.failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
