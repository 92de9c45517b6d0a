#include "fuzz/targets.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <stdexcept>
#include <string>

#include "account/bridge/qx_login_result.h"
#include "activities/activity_reply.h"
#include "ads_analytics/vumads.h"
#include "ai/tree/behavior_data.h"
#include "assets/manifests.h"
#include "assets/proxies/prefab_tree_manager.h"
#include "assets/version/upgrade_response.h"
#include "base/errors.h"
#include "base/object.h"
#include "checkin_mail/check_in_reply.h"
#include "checkin_mail/mail_reply.h"
#include "cloudstore/database/upload_batch.h"
#include "cloudstore/nv_storage.h"
#include "cloudstore/nvs_remote_archive_info.h"
#include "cloudstore/sync/nvs_db2_remote_porter.h"
#include "cloudstore/sync/nvs_net_work_header.h"
#include "cloudstore/sync/nvs_websocket.h"
#include "cloudstore/sync/request.pb.h"
#include "cloudstore/tree/nvs_json.h"
#include "cloudstore/tree/nvs_node.h"
#include "config/game_assist.h"
#include "config/table.h"
#include "config/table_read.h"
#include "core/time/realtime.h"
#include "heroes/collect_tendency_config.h"
#include "net/signatures.h"
#include "platform/app/files.h"
#include "platform/app/settings.h"
#include "platform/net/http_request.h"
#include "ranking/level_rank_data.h"
#include "ranking/rank_reply.h"
#include "ranking/score_rank_server_data.h"
#include "services/stand_ins.h"
#include "specials/rain/output_rain_config.h"
#include "sprites/graphics/sprite_mount_config.h"

namespace fern::fuzz {
namespace {

// A reader that broke its own promise, whatever the input was.
class Fault : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Runs a reader as the game does, which reports its errors and goes on; anything else escapes.
template <class Read>
void AsTheGameDoes(Read&& read) {
  try {
    read();
  } catch (const Error&) {
  }
  FreeReleasedObjects();
}

// Runs a reader of a web service's reply as the network does: whatever a feature's callback throws ends there.
template <class Read>
void AsTheNetworkDoes(Read&& read) {
  try {
    read();
  } catch (const Fault&) {
    throw;
  } catch (const std::exception&) {
  }
  FreeReleasedObjects();
}

// The first byte, and the rest.
std::pair<unsigned char, std::string_view> Split(std::string_view bytes) {
  if (bytes.empty()) return {0, bytes};
  return {static_cast<unsigned char>(bytes.front()), bytes.substr(1)};
}

}  // namespace

void ArchiveJson(std::string_view bytes) {
  AsTheGameDoes([bytes] {
    NVSJSON::Deserialize(bytes);
    const Ptr<NVSNode> table = NVStorage::NVSJson2Archive<NVSNode>("table", bytes);
    if (!table) return;
    // What was read is written as the archive writes it, and must read back the same.
    const std::string stored = NVSJSON::Serialize(*table);
    const Ptr<NVSNode> again = NVStorage::NVSJson2Archive<NVSNode>("table", stored);
    const std::string storedAgain = again ? NVSJSON::Serialize(*again) : "nothing";
    if (storedAgain != stored) throw Fault("a stored table " + stored + " reads back as " + storedAgain);
    NVStorage::Node2Json(table);
  });
}

void Csv(std::string_view bytes) {
  AsTheGameDoes([bytes] {
    for (size_t offset = 0; offset < bytes.size();) {
      const size_t before = offset;
      GameAssist::readCsvLine(bytes, offset);
      if (offset <= before) throw Fault("a line was read without moving on");
    }
    Table table("table");
    table.Load(bytes);
    for (const std::string& id : table.Ids()) {
      const int row = table.FindRow(id);
      if (row < 0) throw Fault("a row of the table cannot be found by its id");
      table.FieldsOf(row);
    }
    const TableData data(bytes);
    for (const int key : data.GetKeyList()) {
      for (const std::string& field : data.GetFieldList()) data.GetData(key, field);
    }
  });
}

void PackedFiles(std::string_view bytes) {
  const auto [kind, file] = Split(bytes);
  // The data load reports any exception from these readers as a damaged file.
  try {
    AsTheGameDoes([kind, file] {
      switch (kind % 5) {
        case 0: return Make<BehaviorData>()->LoadData(file);
        case 1: return Make<SpriteMountConfig>()->LoadData(file);
        case 2: return Make<OutputRainConfig>()->LoadData(file);
        case 3: return Make<CollectTendencyConfig>()->LoadData(file);
        default: PrefabTree::ParseAll(file);
      }
    });
  } catch (const Fault&) {
    throw;
  } catch (const std::exception&) {
  }
  FreeReleasedObjects();
}

void SyncFrames(std::string_view bytes) {
  // One porter listens to the socket for the whole run, as while the game synchronises. It never connects, so an
  // upload fails at once and leaves no acknowledgement awaited.
  static const Ptr<NVSDB2RemotePorter> porter = [] {
    const Ptr<NVSDB2RemotePorter> made = Make<NVSDB2RemotePorter>(NVSCredentials{"app", "key", "device"}, "archive",
                                                                  "ws://127.0.0.1:0/sync", "database");
    made->Alive(nullptr);
    NVSWebsocket::Shared().Finish();
    return made;
  }();
  AsTheGameDoes([bytes] {
    porter->SyncBatches({.entries = {{"Coins.gold", 5}}, .count = 1}, nullptr);
    NVSWebsocket::Shared().OnSocektRecMessage(std::string(bytes));
  });
}

void ServiceReplies(std::string_view bytes) {
  const auto [kind, reply] = Split(bytes);
  AsTheGameDoes([kind, reply] {
    switch (kind % 3) {
      case 0:
        if (const Ptr<UpgradeResponse> answer = UpgradeResponse::Parse(reply)) answer->Type();
        return;
      case 1: NVSRemoteArchiveInfo::FromJson(reply).ToString(); return;
      default: {
        const NVSJsonValue body = NVSJSON::ParseStrict(reply);
        for (const std::string_view path : {"data", "data.tables", "code", "result.0", "@sys.owner"}) {
          NVSJSON::At(body, path);
          NVSJSON::TextAt(body, path);
          NVSJSON::IntegerAt(body, path);
        }
      }
    }
  });
}

void ActivityReplies(std::string_view bytes) {
  const std::optional<activity_reply::Json> reply = activity_reply::Envelope(std::string(bytes));
  if (!reply) return;
  // Each request reads its own reply, so one that throws leaves the others to run.
  AsTheNetworkDoes([&reply] {
    if (activity_reply::CodeOf(*reply) != 200) activity_reply::MessageOf(*reply);
    activity_reply::List(reply->value("result", activity_reply::Json()));
  });
  AsTheNetworkDoes([&reply] { activity_reply::Record(*reply); });
}

void RankReplies(std::string_view bytes) {
  AsTheNetworkDoes([bytes] {
    if (const std::optional<ScoreRankServerData> scores = ScoreRankServerDataTool::GetData(bytes)) {
      if (scores->result && scores->result->rankingList) {
        for (const ScoreRank& row : *scores->result->rankingList) rank_reply::RankingType(row.group_id);
      }
    }
  });
  AsTheNetworkDoes([bytes] {
    if (const std::optional<LevelRankServerData> stars = LevelRankServerDataTool::GetData(bytes)) {
      if (stars->result && stars->result->rankingList) {
        for (const LevelRank& row : *stars->result->rankingList) rank_reply::RankingType(row.group_id);
      }
    }
  });
}

void CheckInReplies(std::string_view bytes) {
  using check_in_reply::Json;
  AsTheNetworkDoes([bytes] {
    const Json reply = check_in_reply::Envelope(std::string(bytes));
    check_in_reply::CodeOf(reply);
    for (const auto read : {+[](const Json& result) { check_in_reply::CanCheckIn(result); },
                            +[](const Json& result) { check_in_reply::List(result); },
                            +[](const Json& result) { check_in_reply::Missing(result); }}) {
      AsTheNetworkDoes([&] { read(reply.at("result")); });
    }
  });
}

void MailReplies(std::string_view bytes) {
  using mail_reply::Json;
  AsTheNetworkDoes([bytes] {
    const Json reply = mail_reply::Envelope(std::string(bytes));
    for (const auto read :
         {+[](const Json& at) { mail_reply::CodeOf(at); }, +[](const Json& at) { mail_reply::List(at); },
          +[](const Json& at) { mail_reply::Mail(at); }, +[](const Json& at) { mail_reply::Received(at); },
          +[](const Json& at) { mail_reply::ReceivedAll(at); }, +[](const Json& at) { mail_reply::Pulled(at); }}) {
      AsTheNetworkDoes([&] { read(reply); });
    }
  });
}

void OtherReplies(std::string_view bytes) {
  const auto [kind, reply] = Split(bytes);
  switch (kind % 6) {
    case 0:
      // The start-up reads each manifest as the network does its replies.
      AsTheNetworkDoes([reply] {
        std::vector<Asset> assets;
        ParseManifest(reply, assets);
      });
      AsTheNetworkDoes([reply] {
        std::vector<Bundle> bundles;
        ParseManifest(reply, bundles);
      });
      AsTheNetworkDoes([reply] {
        std::vector<RawAsset> files;
        ParseManifest(reply, files);
      });
      return AsTheNetworkDoes([reply] {
        ResourcesVersion version;
        ParseManifest(reply, version);
      });
    case 1:
      // The login reports only its own errors as a failed login, and logs the answer with the sessions hidden.
      QXLoginResult::Redacted(reply);
      return AsTheGameDoes([reply] { QXLoginResult::Parse(reply); });
    case 5: {
      // The server's clock, read as its reply arrives; one clock for the whole run, as in the game.
      static const Ptr<Realtime> clock = Make<Realtime>();
      return clock->OnReqHeadDate(ConnectStage::Success, std::string(reply), 200);
    }
    default:
      // An advert's report reaches no handler that could catch anything.
      VumAd::FromJson(reply).ToString();
      VumRewardItem::FromJson(reply);
  }
}

namespace {

using platform::Settings;

struct Route {
  std::string_view name;
  std::string_view method;  // of a web path
};

constexpr Route kRoutes[] = {
    {"web/activityRankingStarNew/getActivityList", "GET"},
    {"web/activityRankingStarNew/getRankList", "GET"},
    {"web/activityRankingStarNew/getStarRankingList", "GET"},
    {"web/checkinNew/getList", "GET"},
    {"web/checkinNew/isCanCheckin", "GET"},
    {"web/checkinNew/showCheckinMissingItem", "GET"},
    {"web/email/getList", "GET"},
    {"web/email/pullEmail", "GET"},
    {"web/email/readEmail", "GET"},
    {"web/Time/getServerTimestamp", "GET"},
    {"web/activity/recordGamerCurrentActivity", "POST"},
    {"web/activity/recordUserDeletedAct", "POST"},
    {"web/ActivityNew/alreadyShowReward", "POST"},
    {"web/activityRankingStarNew/acceptReward", "POST"},
    {"web/activityRankingStarNew/setScore", "POST"},
    {"web/activityRankingStarNew/setStar", "POST"},
    {"web/checkinNew/checkinMissing", "POST"},
    {"web/checkinNew/doCheckinAndGetItem", "POST"},
    {"web/checkinNew/open", "POST"},
    {"web/checkinNew/paid", "POST"},
    {"web/email/delete", "POST"},
    {"web/email/deleteRead", "POST"},
    {"web/email/receiveAllItems", "POST"},
    {"web/email/receiveItem", "POST"},
    {"web/feedback/send", "POST"},
    {"web/gamer/add", "POST"},
    {"web/gamer/setGrayscale", "POST"},
    {"web/Gamer/setHeadIcon", "POST"},
    {"web/gamer/setName", "POST"},
    {"web/gamer/choseUseUidFromStorage", "POST"},
    {"web/gamer/exchangeAgree", "POST"},
    {"web/gamer/exchangeUid", "POST"},
    {"web-test/checkin/clearForTest", "GET"},
    {"cloud/document/sync", "POST"},
    {"cloud/document/sync/init", "POST"},
    {"cloud/document/sync/info", "POST"},
    {"live/save", ""},
};

constexpr char kRun = '\xfe';

// A live save whose rows' keys and values are expanded; the bytes as they stand when they are no save.
std::string ExpandedSave(std::string_view bytes) {
  ZEQ::Pendula::Protocol::Request save;
  if (!save.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) return std::string(bytes);
  for (auto* rows : {save.mutable_update(), save.mutable_delete_()}) {
    for (ZEQ::Pendula::Protocol::Row& row : *rows) {
      row.set_key(Expand(row.key()));
      row.set_json(Expand(row.json()));
    }
  }
  return save.SerializeAsString();
}

std::string Run(size_t count, std::string_view piece) {
  std::string run(1, kRun);
  for (const int shift : {16, 8, 0}) run += static_cast<char>((count >> shift) & 0xff);
  return run + std::string(piece) + kRun;
}

// As deep as the services keep, just beyond, far beyond, and as deep as broke them once.
size_t Count(std::mt19937& random) {
  constexpr std::array<size_t, 8> kTelling = {63, 64, 65, 198, 199, 200, 201, 150000};
  if (random() % 2 == 0) return kTelling[random() % kTelling.size()];
  return 1 + random() % (random() % 4 == 0 ? 1 << 17 : 300);
}

// Wraps the text from one place to another in a pair of runs, of objects or of lists.
std::string Nested(std::string_view text, size_t from, size_t to, size_t count, bool list) {
  return std::string(text.substr(0, from)) + Run(count, list ? "[" : R"({"a":)") +
         std::string(text.substr(from, to - from)) + Run(count, list ? "]" : "}") + std::string(text.substr(to));
}

// Where the nesting goes in a body of text: around the whole of it, around one field's value, or anywhere.
std::pair<size_t, size_t> Span(std::string_view text, std::mt19937& random) {
  switch (random() % 3) {
    case 0: return {0, text.size()};
    case 1: {
      std::vector<size_t> values;
      for (size_t equals = text.find('='); equals != text.npos; equals = text.find('=', equals + 1)) {
        values.push_back(equals + 1);
      }
      if (values.empty()) return {0, text.size()};
      const size_t from = values[random() % values.size()];
      return {from, std::min(text.find('&', from), text.size())};
    }
    default: {
      const size_t from = random() % (text.size() + 1);
      return {from, from + random() % (text.size() - from + 1)};
    }
  }
}

constexpr std::string_view kArchive = "archive-1";
// How many requests the stand-ins answer before they are made anew, so that what they keep on disk stays small.
constexpr int kRequestsPerStandIns = 20000;

RequestFields CloudHeaders(std::string_view archiveId) {
  RequestFields headers;
  for (const auto& [name, value] : NVSNetWorkHeader::Header(
           {Settings::Get("cloud.app_id"), Settings::Get("cloud.key"), "phone"}, archiveId, "phone-db")) {
    headers.Add(ToLower(name), value);
  }
  return headers;
}

// Counts what the live line sends back, which may come from another thread, and discards it.
class Sink : public services::Peer {
 public:
  void Send(std::string) override {
    {
      const std::lock_guard guard(lock);
      ++sent;
    }
    arrived.notify_all();
  }
  // Waits for the answer to a message, as a client does.
  void WaitBeyond(size_t before) {
    std::unique_lock guard(lock);
    if (!arrived.wait_for(guard, std::chrono::seconds(60), [&] { return sent > before; })) {
      throw Fault("a live save that was never answered");
    }
  }
  size_t Sent() {
    const std::lock_guard guard(lock);
    return sent;
  }

 private:
  std::mutex lock;
  std::condition_variable arrived;
  size_t sent = 0;
};

class FuzzedStandIns {
 public:
  FuzzedStandIns() { MakeAnew(); }
  ~FuzzedStandIns() { Drop(); }

  void Answer(const Route& route, std::string_view given) {
    if (++answered % kRequestsPerStandIns == 0) MakeAnew();
    const std::string_view name = route.name;
    if (name == "live/save") {
      const size_t before = sink->Sent();
      live(ExpandedSave(given));
      return sink->WaitBeyond(before);
    }
    // A web request beyond its cap is refused before it is read, so a little beyond is as telling as far beyond.
    const std::string body =
        Expand(given, name.starts_with("cloud/") ? 4 << 20 : services::WebService::kLargestRequest + 1024);
    if (name.starts_with("cloud/")) {
      services::Request request{"POST", std::string(name.substr(5)), "", CloudHeaders(kArchive), body};
      // A new archive each time, or there would be only the one.
      if (name == "cloud/document/sync/init") request.headers.Set("archive_id", "new-" + std::to_string(answered));
      standIns->Cloud().Answer(request);
      return;
    }
    const bool test = name.starts_with("web-test/");
    const std::string path(name.substr(name.find('/') + 1));
    services::Request request{std::string(route.method), "/" + std::string(name), "", {}, Signed(route, body, test)};
    if (route.method == "GET") std::swap(request.query, request.body);
    services::WebService& web = test ? standIns->TestWeb() : standIns->Web();
    const nlohmann::json reply = nlohmann::json::parse(web.Answer(request, path, Salt(test)));
    if (!reply.contains("code")) throw Fault("a web reply without its code");
  }

 private:
  static std::string Salt(bool test) { return Settings::Get(test ? "web.test_salt" : "web.salt"); }

  // The body as a client that knows the salt would send it: signed, when it can be read as fields at all.
  static std::string Signed(const Route& route, std::string_view body, bool test) {
    // Refused for its size before its sign is looked at.
    if (body.size() > services::WebService::kLargestRequest) return std::string(body);
    RequestFields fields;
    try {
      fields = route.method == "GET" ? services::RawQuery(body) : services::DecodeForm(body);
    } catch (const std::exception&) {
      return std::string(body);
    }
    fields.Remove("sign");
    fields.Add("sign", SignFields(fields, Salt(test)));
    if (route.method != "GET") return platform::EncodeForm(platform::HttpFields(fields.begin(), fields.end()));
    std::string query;
    for (const auto& [name, value] : fields) query += (query.empty() ? "" : "&") + name + "=" + value;
    return query;
  }

  void MakeAnew() {
    Drop();
    folder = platform::Files::MakeTemporaryFolder();
    standIns = std::make_unique<services::StandIns>(folder);
    standIns->Cloud().Answer(
        {"POST", "/document/sync/init", "", CloudHeaders(kArchive), R"({"Coins":{"gold":5},"Bag":{"[]":[]}})"});
    for (services::WebService* web : {&standIns->Web(), &standIns->TestWeb()}) {
      RequestFields open = {{"user_id", "p1"}};
      open.Add("sign", SignFields(open, Salt(web == &standIns->TestWeb())));
      web->Answer({"POST", "", "", {}, platform::EncodeForm(platform::HttpFields(open.begin(), open.end()))},
                  "checkinNew/open", Salt(web == &standIns->TestWeb()));
    }
    services::Request handshake{"GET", "/document", "", CloudHeaders(kArchive), ""};
    live = standIns->Cloud().Accept(handshake, sink);
  }

  void Drop() {
    live = nullptr;
    standIns.reset();
    if (!folder.empty()) std::filesystem::remove_all(folder);
  }

  std::filesystem::path folder;
  std::unique_ptr<services::StandIns> standIns;
  std::shared_ptr<Sink> sink = std::make_shared<Sink>();
  services::LoopbackServer::MessageHandler live;
  int answered = 0;
};

}  // namespace

std::string Expand(std::string_view body, size_t largest) {
  std::string expanded;
  size_t at = 0;
  while (at < body.size()) {
    const size_t mark = body.find(kRun, at);
    expanded.append(body.substr(at, mark == body.npos ? body.npos : mark - at));
    if (mark == body.npos || mark + 4 > body.size()) {
      if (mark != body.npos) expanded.append(body.substr(mark));
      break;
    }
    size_t count = 0;
    for (size_t i = 1; i <= 3; ++i) count = count << 8 | static_cast<unsigned char>(body[mark + i]);
    const size_t end = std::min(body.find(kRun, mark + 4), body.size());
    const std::string_view piece = body.substr(mark + 4, end - mark - 4);
    for (size_t i = 0; i < count && !piece.empty() && expanded.size() + piece.size() <= largest; ++i) {
      expanded.append(piece);
    }
    at = end + 1;
  }
  return expanded;
}

size_t NestDeeper(std::string_view route, uint8_t* data, size_t size, size_t largest, unsigned seed) {
  std::mt19937 random(seed);
  const std::string_view given(reinterpret_cast<const char*>(data), size);
  std::string nested;
  if (route == "live/save") {
    ZEQ::Pendula::Protocol::Request save;
    if (!save.ParseFromArray(given.data(), static_cast<int>(given.size()))) return 0;
    if (save.update_size() == 0) {
      ZEQ::Pendula::Protocol::Row* row = save.add_update();
      row->set_key("Coins.gold");
      row->set_json("1");
    }
    ZEQ::Pendula::Protocol::Row& row = *save.mutable_update(static_cast<int>(random() % save.update_size()));
    if (random() % 2 == 0) {
      row.set_key(row.key() + Run(Count(random), ".a"));
    } else {
      row.set_json(Nested(row.json(), 0, row.json().size(), Count(random), random() % 2 == 0));
    }
    nested = save.SerializeAsString();
  } else {
    const auto [from, to] = Span(given, random);
    nested = Nested(given, from, to, Count(random), random() % 2 == 0);
  }
  if (nested.size() > largest) return 0;
  std::copy(nested.begin(), nested.end(), data);
  return nested.size();
}

std::span<const std::string_view> StandInRouteNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> all;
    for (const Route& route : kRoutes) all.push_back(route.name);
    return all;
  }();
  return names;
}

void StandInRoute(std::string_view route, std::string_view body) {
  // Kept for the whole run, as a server is.
  static FuzzedStandIns& standIns = *new FuzzedStandIns;
  for (const Route& known : kRoutes) {
    if (known.name != route) continue;
    // A refusal is how the services answer what they cannot take.
    AsTheNetworkDoes([&] { standIns.Answer(known, body); });
    return;
  }
}

void StandInRoutes(std::string_view bytes) {
  const size_t end = bytes.find('\n');
  if (end == bytes.npos) return;
  StandInRoute(bytes.substr(0, end), bytes.substr(end + 1));
}

std::span<const Target> Targets() {
  static constexpr Target kTargets[] = {
      {"archive_json", &ArchiveJson},       {"csv", &Csv},
      {"packed_files", &PackedFiles},       {"sync_frames", &SyncFrames},
      {"service_replies", &ServiceReplies}, {"activity_replies", &ActivityReplies},
      {"rank_replies", &RankReplies},       {"check_in_replies", &CheckInReplies},
      {"mail_replies", &MailReplies},       {"stand_in_routes", &StandInRoutes},
  };
  return kTargets;
}

}  // namespace fern::fuzz
