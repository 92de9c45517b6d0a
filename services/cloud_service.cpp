#include "services/cloud_service.h"

#include <algorithm>
#include <nlohmann/json.hpp>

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
struct Change {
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

Change UpdateOf(const wire::Row& row) {
  Change change{KeyOf(row), NVSJSON::ParseStrict(row.json())};
  RequirePlainNodes(change.value);
  const size_t names = static_cast<size_t>(std::ranges::count(change.key, '.')) + 1;
  if (names + DepthOf(change.value) > kReadableDepth) throw Refusal(kBadRequest, "the value is nested too deeply");
  return change;
}

}  // namespace

CloudService::CloudService(const std::filesystem::path& file) : database(file), checkpoints(database, file) {
  database.CreateTableIfNotExist(kArchives, "id TEXT PRIMARY KEY, archive TEXT, system TEXT");
  const std::vector<SQLiteHelper::Row> columns = database.ExecuteQuery("PRAGMA table_info(archives)");
  if (std::ranges::none_of(columns, [](const SQLiteHelper::Row& column) {
        return SQLiteHelper::TextOf(column, "name") == kSystemColumn;
      })) {
    database.ExecuteQuery("ALTER TABLE archives ADD COLUMN system TEXT");
  }
}

std::mutex& CloudService::LockOf(const std::string& archiveId) {
  return archiveLocks[std::hash<std::string>()(archiveId) % archiveLocks.size()];
}

bool CloudService::Exists(const std::string& archiveId) {
  const std::lock_guard guard(databaseLock);
  return !database.ReadTable(kArchives, "id", archiveId).empty();
}

// The text is read under the database's lock, and parsed after it.
Json CloudService::Load(const std::string& archiveId) {
  std::optional<std::string> text;
  {
    const std::lock_guard guard(databaseLock);
    const std::vector<SQLiteHelper::Row> rows = database.ReadTable(kArchives, "id", archiveId);
    if (rows.empty()) throw Refusal(kNotFound, "no such archive");
    text = SQLiteHelper::TextOf(rows.front(), "archive");
  }
  NoteLargeWork(text ? text->size() : 0);
  return NVSJSON::Deserialize(text);
}

Json CloudService::SystemOf(const std::string& archiveId) {
  std::optional<std::string> text;
  {
    const std::lock_guard guard(databaseLock);
    const std::vector<SQLiteHelper::Row> rows =
        database.ExecuteQuery("SELECT system FROM archives WHERE id = ?", {archiveId});
    if (rows.empty()) throw Refusal(kNotFound, "no such archive");
    text = SQLiteHelper::TextOf(rows.front(), kSystemColumn);
  }
  if (!text) return Load(archiveId).at(kSystem);
  return NVSJSON::ParseStrict(*text);
}

void CloudService::Store(const std::string& archiveId, const Json& archive) {
  std::string text = archive.dump();
  std::string system = archive.at(kSystem).dump();
  const std::lock_guard guard(databaseLock);
  database.InsertOrReplaceCol(kArchives,
                              {{"id", archiveId}, {"archive", std::move(text)}, {kSystemColumn, std::move(system)}});
}

Json CloudService::TablesOf(const std::string& archiveId) {
  const std::lock_guard guard(LockOf(archiveId));
  if (!Exists(archiveId)) return nullptr;
  Json archive = Load(archiveId);
  archive.erase(kSystem);
  return archive;
}

// What comes with a request is read before the archives are locked, so that a large or broken body holds nobody else.
std::string CloudService::Answer(const Request& request) {
  Authenticate(request);
  const std::string& path = request.path;
  if (request.method == "POST") {
    if (path == "/document/sync") return Push(request, TablesIn(request)).dump();
    if (path == "/document/sync/init") return Create(request, TablesIn(request)).dump();
    if (path == "/document/sync/info") return Query(request, NVSJSON::ParseStrict(request.body)).dump();
  } else if (request.method == "GET") {
    if (path == "/schema") return Schema().dump();
    if (path == "/document/sync") return Pull(request).dump();
    if (path.starts_with(kInfoPath)) return Info(UrlDecode(path.substr(kInfoPath.size()))).dump();
    if (path.starts_with(kCheckoutPath)) {
      const std::string archiveId = UrlDecode(path.substr(kCheckoutPath.size()));
      const std::lock_guard guard(LockOf(archiveId));
      return Json{{"data", Load(archiveId).dump()}}.dump();
    }
  }
  const bool known = path == "/schema" || path.starts_with("/document/sync") || path.starts_with(kInfoPath) ||
                     path.starts_with(kCheckoutPath);
  if (known) throw Refusal(kMethodNotAllowed, "not with this method");
  throw Refusal(kNotFound, "no such path");
}

Json CloudService::Info(const std::string& archiveId) {
  const std::lock_guard guard(LockOf(archiveId));
  Json info = SystemOf(archiveId);
  info.update(Schema());
  return info;
}

Json CloudService::Create(const Request& request, Json archive) {
  const std::lock_guard guard(LockOf(Required(request, "archive_id")));
  if (Exists(Required(request, "archive_id"))) throw Refusal(kConflict, "the archive exists");
  archive[kSystem] = {{"create_time", Clock::UnixSeconds()}, {"last_time", Clock::UnixSeconds()}};
  HandOver(archive, request);
  return archive[kSystem];
}

Json CloudService::Pull(const Request& request) {
  const std::string archiveId = Required(request, "archive_id");
  const std::lock_guard guard(LockOf(archiveId));
  Json archive = Load(archiveId);
  HandOver(archive, request);
  archive["_id"] = archiveId;
  archive["archive_id"] = archiveId;
  return archive;
}

Json CloudService::Push(const Request& request, Json archive) {
  const std::lock_guard guard(LockOf(Required(request, "archive_id")));
  archive[kSystem] = SystemOf(Required(request, "archive_id"));
  archive[kSystem]["last_time"] = Clock::UnixSeconds();
  HandOver(archive, request);
  return {{"last_time", archive[kSystem]["last_time"]}};
}

Json CloudService::Query(const Request& request, const Json& question) {
  const std::lock_guard guard(LockOf(Required(request, "archive_id")));
  const Json archive = Load(Required(request, "archive_id"));
  Json found = Json::object();
  for (const std::string& path : question.at("fields").get<std::vector<std::string>>()) {
    if (const Json& value = NVSJSON::At(archive, path); !value.is_null()) Reach(found, path) = value;
  }
  return found;
}

void CloudService::HandOver(Json& archive, const Request& request) {
  const std::string archiveId = Required(request, "archive_id");
  const std::string ownerId = Required(request, "owner_id");
  archive[kSystem]["owner_id"] = ownerId;
  archive[kSystem]["device_id"] = request.Header("device_id");
  Store(archiveId, archive);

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
  if (!Exists(connection.archiveId)) throw Refusal(kNotFound, "no such archive");
  const std::lock_guard guard(connectionsLock);
  std::erase_if(connections, [](const Connection& old) { return old.peer.expired(); });
  connections.push_back(connection);
  return [this, connection](const std::string& message) { connection.peer.lock()->Send(Save(connection, message)); };
}

// Each row is read and checked before the archives are locked, and the archive is written only when all of them hold.
std::string CloudService::Save(const Connection& from, const std::string& message) {
  wire::Response response;
  response.set_type(wire::SAVE);
  try {
    wire::Request request;
    if (!request.ParseFromString(message) || request.type() != wire::SAVE) throw ParseError("no save request");
    response.set_rid(request.rid());
    std::vector<Change> updates;
    updates.reserve(static_cast<size_t>(request.update_size()));
    for (const wire::Row& row : request.update()) updates.push_back(UpdateOf(row));
    for (const wire::Row& row : request.delete_()) KeyOf(row);

    const std::lock_guard guard(LockOf(from.archiveId));
    Json archive = Load(from.archiveId);
    if (request.appid() != Settings::Get("cloud.app_id")) throw Refusal(kUnauthorized, "unknown application");
    if (request.id() != from.archiveId || NVSJSON::TextAt(archive, "@sys.owner_id") != from.ownerId) {
      throw Refusal(kForbidden, "not the owner");
    }

    for (Change& update : updates) Reach(archive, update.key) = std::move(update.value);
    for (const wire::Row& row : request.delete_()) Erase(archive, row.key());
    response.set_timestamp(Clock::UnixSeconds());
    archive[kSystem]["last_time"] = response.timestamp();
    Store(from.archiveId, archive);
    response.set_result("0");
  } catch (const Refusal& refusal) {
    response.set_result(refusal.what());
    response.set_code(std::to_string(refusal.status));
  } catch (const std::exception&) {
    response.set_result("bad request");
    response.set_code(std::to_string(kBadRequest));
  }
  return response.SerializeAsString();
}

}  // namespace fern::services
