#include "services/cloud_service.h"

#include <algorithm>
#include <future>
#include <nlohmann/json.hpp>
#include <set>

#include "base/errors.h"
#include "cloudstore/sync/request.pb.h"
#include "cloudstore/sync/response.pb.h"
#include "cloudstore/tree/nvs_json_serializer.h"
#include "net/signatures.h"
#include "platform/app/clock.h"
#include "platform/app/settings.h"

namespace fern::services {
namespace {

namespace wire = ZEQ::Pendula::Protocol;
using Json = NVSJsonValue;
using platform::Clock;
using platform::Settings;

constexpr char kArchives[] = "archives";
// Each archive's "@sys" is kept beside it too, so that a push or an info need not read a large archive whole. An
// archive stored before that column was there has it empty.
constexpr char kSystemColumn[] = "system";
constexpr char kSystem[] = "@sys";
constexpr std::string_view kInfoPath = "/document/info/";
constexpr std::string_view kCheckoutPath = "/info/";
// As deep as the archive's reader goes, counting the archive itself: what would be deeper could never be read back.
constexpr size_t kReadableDepth = 200;

// The production and the test service share this stand-in, so either key will do.
void Authenticate(const Request& request) {
  if (request.Header("app_id") != Settings::Get("cloud.app_id")) throw Refusal(kUnauthorized, "unknown application");
  const auto signWith = [&request](const char* key) {
    return SignValues({Settings::Get(key), request.Header("app_id"), request.Header("random"),
                       request.Header("device_id"), request.Header("archive_id"), request.Header("owner_id")});
  };
  if (request.Header("sign") != signWith("cloud.test_key")) RequireSign(request.Header("sign"), signWith("cloud.key"));
}

std::string Required(const Request& request, std::string_view header) {
  std::string value = request.Header(header);
  if (value.empty()) throw Refusal(kBadRequest, std::string(header) + " is missing");
  return value;
}

Json Schema() { return {{"public", Json::array({"*"})}, {"private", Json::array()}, {"protected", Json::array()}}; }

// How many objects deep a value goes, without going down its nesting on the stack.
size_t DepthOf(const Json& value) {
  size_t deepest = 0;
  std::vector<std::pair<const Json*, size_t>> waiting = {{&value, 0}};
  while (!waiting.empty()) {
    const auto [next, above] = waiting.back();
    waiting.pop_back();
    if (!next->is_structured()) continue;
    deepest = std::max(deepest, above + 1);
    for (const Json& child : *next) waiting.emplace_back(&child, above + 1);
  }
  return deepest;
}

// The game keeps a list as an object whose member "[]" is an empty array that marks it as one, and never names a node
// "" or "..", so nothing that it sends holds any other array or such a name.
void RequirePlainNodes(const Json& value) {
  if (value.is_array()) throw Refusal(kBadRequest, "arrays are not kept");
  if (!value.is_object()) return;
  for (const auto& [key, child] : value.items()) {
    if (key.empty() || key == "..") throw Refusal(kBadRequest, "no node may be called that");
    if (key == NVSJsonSerializer::NVSArrayKey && child.is_array() && child.empty()) continue;
    RequirePlainNodes(child);
  }
}

Json TablesIn(const Request& request) {
  Json tables = NVSJSON::ParseStrict(request.body);
  if (!tables.is_object()) throw ParseError("the body is no JSON object");
  // With "@sys" beside them, two deep.
  if (DepthOf(tables) > kReadableDepth) throw Refusal(kBadRequest, "the tables are nested too deeply");
  for (const char* reserved : {kSystem, "archive_id", "_id"}) tables.erase(reserved);
  RequirePlainNodes(tables);
  return tables;
}

// The place of a dotted path, with whatever objects must be made on the way.
Json& Reach(Json& root, std::string_view path) {
  Json* place = &root;
  for (const std::string_view name : Split(path, '.')) {
    if (!place->is_object()) *place = Json::object();
    place = &(*place)[std::string(name)];
  }
  return *place;
}

void Erase(Json& root, std::string_view path) {
  const size_t dot = path.rfind('.');
  if (dot != path.npos && !NVSJSON::At(root, path.substr(0, dot)).is_object()) return;
  Json& parent = dot == path.npos ? root : Reach(root, path.substr(0, dot));
  parent.erase(std::string(path.substr(dot + 1)));
}

// A row of a save, read and checked before it comes near the archive.
struct Update {
  std::string key;
  Json value;
};

const std::string& KeyOf(const wire::Row& row) {
  const std::vector<std::string_view> names = Split(row.key(), '.');
  if (names.front() == kSystem) throw Refusal(kForbidden, "reserved key");
  if (std::ranges::any_of(names, [](std::string_view name) { return name.empty(); })) {
    throw Refusal(kBadRequest, "no node may be called that");
  }
  // The archive, then one object for each name but the last, which holds the value.
  if (names.size() > kReadableDepth) throw Refusal(kBadRequest, "the key is nested too deeply");
  return row.key();
}

Update UpdateOf(const wire::Row& row) {
  Update change{KeyOf(row), NVSJSON::ParseStrict(row.json())};
  RequirePlainNodes(change.value);
  const size_t names = static_cast<size_t>(std::ranges::count(change.key, '.')) + 1;
  if (names + DepthOf(change.value) > kReadableDepth) throw Refusal(kBadRequest, "the value is nested too deeply");
  return change;
}

// The most changes written in one commit: the first of them is answered after the last is written. A disk that stalls
// holds each commit, so what piled up meanwhile goes in as few as can be.
constexpr size_t kMostTogether = 256;
// A change this large takes a while to write, so it is written apart from the ordinary ones that wait beside it.
constexpr size_t kLargeChange = kLargeWork;
// Enough of the file kept in memory that a large archive written again finds what it replaces there, rather than
// reading each part of it back before it lets it go.
constexpr char kWritersMemory[] = "PRAGMA cache_size = -16384";

// A new file is made of pages four times the usual size, so that a large archive spans a quarter as many, each written,
// freed and read once; a file made before keeps its own.
SQLiteHelper& WithLargerPages(SQLiteHelper& database) {
  database.ExecuteQuery("PRAGMA page_size = 16384");
  return database;
}
constexpr int kUnavailable = 503;
// Two, so that one costly request, a hostile one among them, holds up no player's large save by itself.
constexpr int kLargeWorkers = 2;
constexpr char kPatience[] = "PRAGMA busy_timeout = 10000";

}  // namespace

class CloudService::Hold {
 public:
  Hold(CloudService& cloud, const std::string& archiveId) : cloud(cloud), archiveId(archiveId) {
    {
      const std::lock_guard guard(cloud.holdsLock);
      held = &cloud.holds[archiveId];
      ++held->second;
    }
    held->first.lock();
  }
  ~Hold() {
    held->first.unlock();
    const std::lock_guard guard(cloud.holdsLock);
    if (--held->second == 0) cloud.holds.erase(archiveId);
  }
  Hold(const Hold&) = delete;
  Hold& operator=(const Hold&) = delete;

 private:
  CloudService& cloud;
  std::string archiveId;
  std::pair<std::mutex, int>* held;
};

CloudService::CloudService(const std::filesystem::path& file)
    : file(file), database(file), checkpoints(WithLargerPages(database), file) {
  database.CreateTableIfNotExist(kArchives, "id TEXT PRIMARY KEY, archive TEXT, system TEXT");
  const std::vector<SQLiteHelper::Row> columns = database.ExecuteQuery("PRAGMA table_info(archives)");
  if (std::ranges::none_of(columns, [](const SQLiteHelper::Row& column) {
        return SQLiteHelper::TextOf(column, "name") == kSystemColumn;
      })) {
    database.ExecuteQuery("ALTER TABLE archives ADD COLUMN system TEXT");
  }
  database.ExecuteQuery(kWritersMemory);
  writer = std::thread([this] { Run(); });
  for (int i = 0; i < kLargeWorkers; ++i) largeWorkers.emplace_back([this] { RunLarge(); });
}

CloudService::~CloudService() { Stop(); }

void CloudService::Stop() {
  // The large requests that wait are worked out first, since what they change is written after them.
  {
    const std::lock_guard guard(largeLock);
    largeStopping = true;
  }
  largeCame.notify_all();
  for (std::thread& worker : largeWorkers) {
    if (worker.joinable()) worker.join();
  }
  {
    const std::lock_guard guard(changesLock);
    if (stopping) return;
    stopping = true;
  }
  changed.notify_all();
  writer.join();
}

std::unique_ptr<SQLiteHelper> CloudService::Reader() {
  {
    const std::lock_guard guard(readersLock);
    if (!readers.empty()) {
      std::unique_ptr<SQLiteHelper> reader = std::move(readers.back());
      readers.pop_back();
      return reader;
    }
  }
  auto reader = std::make_unique<SQLiteHelper>(file);
  reader->ExecuteQuery(kPatience);
  return reader;
}

void CloudService::GiveBack(std::unique_ptr<SQLiteHelper> reader) {
  const std::lock_guard guard(readersLock);
  readers.push_back(std::move(reader));
}

// What the database holds of an archive. A connection whose read failed is not given back.
std::optional<CloudService::Stored> CloudService::Read(const std::string& archiveId, bool systemOnly) {
  std::unique_ptr<SQLiteHelper> reader = Reader();
  std::vector<SQLiteHelper::Row> rows = reader->ExecuteQuery(
      systemOnly ? "SELECT system FROM archives WHERE id = ?" : "SELECT archive, system FROM archives WHERE id = ?",
      {archiveId});
  // An archive stored before its "@sys" had a column of its own is read whole.
  if (systemOnly && !rows.empty() && !SQLiteHelper::TextOf(rows.front(), kSystemColumn)) {
    rows = reader->ExecuteQuery("SELECT archive, system FROM archives WHERE id = ?", {archiveId});
  }
  GiveBack(std::move(reader));
  if (rows.empty()) return std::nullopt;
  const auto text = [&](const char* column) -> std::shared_ptr<const std::string> {
    const auto found = rows.front().Find(column);
    if (!found || !std::holds_alternative<std::string>(*found)) return nullptr;
    return std::make_shared<const std::string>(std::move(std::get<std::string>(*found)));
  };
  return Stored{.archive = text("archive"), .system = text(kSystemColumn)};
}

bool CloudService::Exists(const std::string& archiveId, std::shared_ptr<Change>& waitFor) {
  {
    const std::lock_guard guard(changesLock);
    if (const auto change = unkept.find(archiveId); change != unkept.end()) {
      waitFor = change->second;
      return true;
    }
  }
  return Read(archiveId, /*systemOnly=*/true).has_value();
}

// The text is read beside the others' reads and writes, and parsed after.
Json CloudService::Load(const std::string& archiveId, std::shared_ptr<Change>& waitFor) {
  std::shared_ptr<const std::string> text;
  {
    const std::lock_guard guard(changesLock);
    if (const auto change = unkept.find(archiveId); change != unkept.end()) {
      waitFor = change->second;
      text = change->second->stored.archive;
    }
  }
  if (!text) {
    const std::optional<Stored> stored = Read(archiveId, /*systemOnly=*/false);
    if (!stored) throw Refusal(kNotFound, "no such archive");
    text = stored->archive;
  }
  NoteLargeWork(text ? text->size() : 0);
  return NVSJSON::Deserialize(text ? MaybeText(*text) : std::nullopt);
}

Json CloudService::SystemOf(const std::string& archiveId, std::shared_ptr<Change>& waitFor) {
  std::shared_ptr<const std::string> text;
  {
    const std::lock_guard guard(changesLock);
    if (const auto change = unkept.find(archiveId); change != unkept.end()) {
      waitFor = change->second;
      text = change->second->stored.system;
    }
  }
  if (!text) {
    const std::optional<Stored> stored = Read(archiveId, /*systemOnly=*/true);
    if (!stored) throw Refusal(kNotFound, "no such archive");
    if (!stored->system)
      return NVSJSON::Deserialize(stored->archive ? MaybeText(*stored->archive) : std::nullopt).at(kSystem);
    text = stored->system;
  }
  return NVSJSON::ParseStrict(*text);
}

void CloudService::Store(const std::string& archiveId, const Json& archive,
                         std::function<void(std::exception_ptr)> then) {
  auto change = std::make_shared<Change>();
  change->archiveId = archiveId;
  change->stored = {.archive = std::make_shared<const std::string>(archive.dump()),
                    .system = std::make_shared<const std::string>(archive.at(kSystem).dump())};
  change->ownerId = NVSJSON::TextAt(archive, "@sys.owner_id").value_or("");
  bool taken = false;
  {
    const std::lock_guard guard(changesLock);
    if (!stopping) {
      change->kept.push_back(std::move(then));
      unkept[archiveId] = change;
      toWrite.push_back(change);
      taken = true;
    }
  }
  if (!taken) return then(std::make_exception_ptr(Refusal(kUnavailable, "the service is stopping")));
  changed.notify_all();
}

void CloudService::AfterKept(const std::shared_ptr<Change>& change, std::function<void(std::exception_ptr)> then) {
  if (change) {
    std::unique_lock guard(changesLock);
    if (!change->done) return change->kept.push_back(std::move(then));
  }
  then(change ? change->failure : nullptr);
}

void CloudService::Run() {
  std::unique_lock guard(changesLock);
  while (true) {
    changed.wait(guard, [this] { return stopping || !toWrite.empty(); });
    // What waits when the service stops is written still.
    if (toWrite.empty()) return;
    std::vector<std::shared_ptr<Change>> together = NextTogether();
    guard.unlock();
    Write(together);
    guard.lock();
  }
}

// An archive goes with every change of its that waits, and is written as the latest of them stands, so that what it
// was before is never written after it. The archives whose latest change is ordinary go first, together; one whose
// latest change is large goes alone, once no ordinary one waits, so that it holds up only those that come while it is
// written.
std::vector<std::shared_ptr<CloudService::Change>> CloudService::NextTogether() {
  const auto large = [this](const std::string& archiveId) {
    const auto latest = unkept.find(archiveId);
    return latest != unkept.end() && latest->second->stored.archive->size() >= kLargeChange;
  };
  std::set<std::string> chosen;
  for (const std::shared_ptr<Change>& change : toWrite) {
    if (chosen.size() == kMostTogether) break;
    if (!large(change->archiveId)) chosen.insert(change->archiveId);
  }
  if (chosen.empty()) chosen.insert(toWrite.front()->archiveId);
  std::vector<std::shared_ptr<Change>> together;
  for (const std::shared_ptr<Change>& change : toWrite) {
    if (chosen.contains(change->archiveId)) together.push_back(change);
  }
  std::erase_if(toWrite, [&](const std::shared_ptr<Change>& change) { return chosen.contains(change->archiveId); });
  return together;
}

// The changes that came together are committed at once; an archive changed twice among them is written once, as it
// stands after the second. Each is answered once the commit is done, or fails with it.
void CloudService::Write(std::vector<std::shared_ptr<Change>>& changes) {
  std::exception_ptr failure;
  try {
    database.ExecuteInTransaction([&] {
      for (size_t i = 0; i < changes.size(); ++i) {
        const Change& change = *changes[i];
        const bool changedAgain =
            std::any_of(changes.begin() + static_cast<std::ptrdiff_t>(i) + 1, changes.end(),
                        [&](const std::shared_ptr<Change>& later) { return later->archiveId == change.archiveId; });
        if (changedAgain) continue;
        database.InsertOrReplaceCol(
            kArchives,
            {{"id", change.archiveId}, {"archive", *change.stored.archive}, {kSystemColumn, *change.stored.system}});
      }
    });
  } catch (...) {
    failure = std::current_exception();
  }
  std::vector<std::function<void(std::exception_ptr)>> answers;
  {
    const std::lock_guard guard(changesLock);
    for (const std::shared_ptr<Change>& change : changes) {
      change->done = true;
      change->failure = failure;
      if (const auto latest = unkept.find(change->archiveId); latest != unkept.end() && latest->second == change) {
        unkept.erase(latest);
      }
      for (auto& then : change->kept) answers.push_back(std::move(then));
      change->kept.clear();
    }
  }
  if (!failure) {
    size_t written = 0;
    for (const std::shared_ptr<Change>& change : changes) {
      written += change->stored.archive->size() + change->stored.system->size();
    }
    checkpoints.Wrote(written);
    for (const std::shared_ptr<Change>& change : changes) TellTheOthers(change->archiveId, change->ownerId);
  }
  for (const auto& then : answers) then(failure);
}

Json CloudService::TablesOf(const std::string& archiveId) {
  const Hold hold(*this, archiveId);
  std::shared_ptr<Change> unkeptChange;
  if (!Exists(archiveId, unkeptChange)) return nullptr;
  Json archive = Load(archiveId, unkeptChange);
  archive.erase(kSystem);
  return archive;
}

namespace {

// Answers with the text once the change that it depends on is kept, or with the change's failure.
std::function<void(std::exception_ptr)> Answering(Respond respond, std::string text, bool large) {
  return [respond = std::move(respond), text = std::move(text), large](std::exception_ptr failure) {
    respond(failure ? Outcome::Failed(failure) : Outcome::Of([&] { return services::Answer(text); }, large));
  };
}

}  // namespace

void CloudService::Answer(const Request& request, Respond respond) {
  if (request.body.size() < kLargeChange) return AnswerHere(request, std::move(respond));
  {
    const std::lock_guard guard(largeLock);
    if (!largeStopping) {
      large.push_back(
          [this, request, respond = std::move(respond)]() mutable { AnswerHere(request, std::move(respond)); });
      largeCame.notify_one();
      return;
    }
  }
  respond(Outcome::Failed(std::make_exception_ptr(Refusal(kUnavailable, "the service is stopping"))));
}

void CloudService::RunLarge() {
  std::unique_lock guard(largeLock);
  while (true) {
    largeCame.wait(guard, [this] { return largeStopping || !large.empty(); });
    if (large.empty()) return;
    std::function<void()> next = std::move(large.front());
    large.pop_front();
    guard.unlock();
    next();
    next = nullptr;
    guard.lock();
  }
}

// What comes with a request is read before its archive is held, so that a large or broken body holds nobody else. A
// request that changes nothing is answered at once, unless it read a change that is still to be kept.
void CloudService::AnswerHere(const Request& request, Respond respond) {
  try {
    Authenticate(request);
    const std::string& path = request.path;
    std::shared_ptr<Change> waitFor;
    std::optional<Json> answer;
    if (request.method == "POST") {
      if (path == "/document/sync") return Push(request, TablesIn(request), std::move(respond));
      if (path == "/document/sync/init") return Create(request, TablesIn(request), std::move(respond));
      if (path == "/document/sync/info") answer = Query(request, NVSJSON::ParseStrict(request.body), waitFor);
    } else if (request.method == "GET") {
      if (path == "/schema") answer = Schema();
      if (path == "/document/sync") return Pull(request, std::move(respond));
      if (path.starts_with(kInfoPath)) answer = Info(UrlDecode(path.substr(kInfoPath.size())), waitFor);
      if (path.starts_with(kCheckoutPath)) {
        const std::string archiveId = UrlDecode(path.substr(kCheckoutPath.size()));
        const Hold hold(*this, archiveId);
        answer = Json{{"data", Load(archiveId, waitFor).dump()}};
      }
    }
    if (!answer) {
      const bool known = path == "/schema" || path.starts_with("/document/sync") || path.starts_with(kInfoPath) ||
                         path.starts_with(kCheckoutPath);
      if (known) throw Refusal(kMethodNotAllowed, "not with this method");
      throw Refusal(kNotFound, "no such path");
    }
    std::string text = answer->dump();
    const bool large = TakeLargeWork();
    AfterKept(waitFor, Answering(std::move(respond), std::move(text), large));
  } catch (...) {
    // Push, Create and Pull throw only before they have handed the outcome over.
    respond(Outcome::Failed(std::current_exception()));
  }
}

std::string CloudService::Answer(const Request& request) {
  std::promise<Outcome> promise;
  std::future<Outcome> outcome = promise.get_future();
  Answer(request, [&promise](Outcome given) { promise.set_value(std::move(given)); });
  return outcome.get().Take().body;
}

Json CloudService::Info(const std::string& archiveId, std::shared_ptr<Change>& waitFor) {
  const Hold hold(*this, archiveId);
  Json info = SystemOf(archiveId, waitFor);
  info.update(Schema());
  return info;
}

void CloudService::Create(const Request& request, Json archive, Respond respond) {
  const std::string archiveId = Required(request, "archive_id");
  const Hold hold(*this, archiveId);
  std::shared_ptr<Change> unkeptChange;
  if (Exists(archiveId, unkeptChange)) throw Refusal(kConflict, "the archive exists");
  archive[kSystem] = {{"create_time", Clock::UnixSeconds()}, {"last_time", Clock::UnixSeconds()}};
  Own(archive, request);
  std::string text = archive[kSystem].dump();
  const bool large = TakeLargeWork();
  Store(archiveId, archive, Answering(std::move(respond), std::move(text), large));
}

void CloudService::Pull(const Request& request, Respond respond) {
  const std::string archiveId = Required(request, "archive_id");
  const Hold hold(*this, archiveId);
  std::shared_ptr<Change> unkeptChange;
  Json archive = Load(archiveId, unkeptChange);
  Own(archive, request);
  Json pulled = archive;
  pulled["_id"] = archiveId;
  pulled["archive_id"] = archiveId;
  std::string text = pulled.dump();
  pulled = nullptr;
  const bool large = TakeLargeWork();
  Store(archiveId, archive, Answering(std::move(respond), std::move(text), large));
}

void CloudService::Push(const Request& request, Json archive, Respond respond) {
  const std::string archiveId = Required(request, "archive_id");
  const Hold hold(*this, archiveId);
  std::shared_ptr<Change> unkeptChange;
  archive[kSystem] = SystemOf(archiveId, unkeptChange);
  archive[kSystem]["last_time"] = Clock::UnixSeconds();
  Own(archive, request);
  std::string text = Json{{"last_time", archive[kSystem]["last_time"]}}.dump();
  const bool large = TakeLargeWork();
  Store(archiveId, archive, Answering(std::move(respond), std::move(text), large));
}

Json CloudService::Query(const Request& request, const Json& question, std::shared_ptr<Change>& waitFor) {
  const std::string archiveId = Required(request, "archive_id");
  const Hold hold(*this, archiveId);
  const Json archive = Load(archiveId, waitFor);
  Json found = Json::object();
  for (const std::string& path : question.at("fields").get<std::vector<std::string>>()) {
    if (const Json& value = NVSJSON::At(archive, path); !value.is_null()) Reach(found, path) = value;
  }
  return found;
}

void CloudService::Own(Json& archive, const Request& request) {
  archive[kSystem]["owner_id"] = Required(request, "owner_id");
  archive[kSystem]["device_id"] = request.Header("device_id");
}

// Once an archive has changed hands, the live lines of its other owners are told that they are out.
void CloudService::TellTheOthers(const std::string& archiveId, const std::string& ownerId) {
  wire::Response notice;
  notice.set_type(wire::OUT);
  notice.set_result("another device has taken the archive");
  const std::lock_guard guard(connectionsLock);
  for (const Connection& connection : connections) {
    if (connection.archiveId != archiveId || connection.ownerId == ownerId) continue;
    if (const std::shared_ptr<Peer> peer = connection.peer.lock()) peer->Send(notice.SerializeAsString());
  }
}

LoopbackServer::MessageHandler CloudService::Accept(const Request& handshake, std::weak_ptr<Peer> peer) {
  if (handshake.path != "/document") throw Refusal(kNotFound, "no such path");
  Authenticate(handshake);
  const Connection connection = {Required(handshake, "archive_id"), Required(handshake, "owner_id"), std::move(peer)};
  std::shared_ptr<Change> unkeptChange;
  if (!Exists(connection.archiveId, unkeptChange)) throw Refusal(kNotFound, "no such archive");
  const std::lock_guard guard(connectionsLock);
  std::erase_if(connections, [](const Connection& old) { return old.peer.expired(); });
  connections.push_back(connection);
  return [this, connection](const std::string& message) { Save(connection, message); };
}

// Each row is read and checked before the archive is held, and the archive is written only when all of them hold. The
// answer goes back on the line once the save is kept.
void CloudService::Save(const Connection& from, const std::string& message) {
  const auto reply = [peer = from.peer](const wire::Response& response) {
    if (const std::shared_ptr<Peer> line = peer.lock()) line->Send(response.SerializeAsString());
  };
  wire::Response response;
  response.set_type(wire::SAVE);
  try {
    wire::Request request;
    if (!request.ParseFromString(message) || request.type() != wire::SAVE) throw ParseError("no save request");
    response.set_rid(request.rid());
    std::vector<Update> updates;
    updates.reserve(static_cast<size_t>(request.update_size()));
    for (const wire::Row& row : request.update()) updates.push_back(UpdateOf(row));
    for (const wire::Row& row : request.delete_()) KeyOf(row);

    const Hold hold(*this, from.archiveId);
    std::shared_ptr<Change> unkeptChange;
    Json archive = Load(from.archiveId, unkeptChange);
    if (request.appid() != Settings::Get("cloud.app_id")) throw Refusal(kUnauthorized, "unknown application");
    if (request.id() != from.archiveId || NVSJSON::TextAt(archive, "@sys.owner_id") != from.ownerId) {
      throw Refusal(kForbidden, "not the owner");
    }

    for (Update& update : updates) Reach(archive, update.key) = std::move(update.value);
    for (const wire::Row& row : request.delete_()) Erase(archive, row.key());
    response.set_timestamp(Clock::UnixSeconds());
    archive[kSystem]["last_time"] = response.timestamp();
    Store(from.archiveId, archive, [reply, response](std::exception_ptr failure) mutable {
      if (!failure) {
        response.set_result("0");
      } else {
        response.set_result("bad request");
        response.set_code(std::to_string(kBadRequest));
      }
      reply(response);
    });
    return;
  } catch (const Refusal& refusal) {
    response.set_result(refusal.what());
    response.set_code(std::to_string(refusal.status));
  } catch (const std::exception&) {
    response.set_result("bad request");
    response.set_code(std::to_string(kBadRequest));
  }
  reply(response);
}

}  // namespace fern::services
