#include "services/stand_ins.h"

#include <nlohmann/json.hpp>

#include "base/enums.h"
#include "base/errors.h"
#include "base/object.h"
#include "net/signatures.h"
#include "platform/app/files.h"
#include "platform/app/settings.h"

namespace fern::services {
namespace {

using platform::Files;
using platform::Settings;

// Where each service sits below the common address.
struct Mount {
  std::string_view root;
  Service service;
};

constexpr Mount kCloud = {"", Service::Cloud};
constexpr Mount kTestWeb = {"/web-test", Service::Web};
constexpr Mount kMounts[] = {
    {"/web", Service::Web},   kTestWeb, {"/version", Service::Version}, {"/content", Service::Content},
    {"/data", Service::Data},
};

StandIns* current = nullptr;

const Mount& MountOf(const Request& request) {
  for (const Mount& mount : kMounts) {
    if ((request.path + "/").starts_with(std::string(mount.root) + "/")) return mount;
  }
  return kCloud;
}

const std::filesystem::path& Made(const std::filesystem::path& folder) {
  if (!Files::MakeFolder(folder)) throw Error("cannot make " + folder.string());
  return folder;
}

// Every player is in the ordinary crowd.
std::string AnswerUserRank(const Request& request, std::string_view name) {
  if (name != "order/crowd") throw Refusal(kNotFound, "no such path");
  RequireSign(request.Header("sign"), SignValues({request.Header("timestamp"), request.Header("appid"),
                                                  request.Header("random"), Settings::Get("data.secret")}));
  return R"({"data":{"crowd_id":0,"config_id":0}})";
}

}  // namespace

// The check-in's days and the calendar are the operator's, and the same for both servers.
WebStandIns::WebStandIns(const std::filesystem::path& home, const std::filesystem::path& data, bool forTests)
    : database(Made(data) / "web.sqlite"),
      checkpoints(database.Writer(), data / "web.sqlite"),
      checkIn(database, home / "checkin.json"),
      mail(database, data / "mail"),
      activities(database, home / "activities.json"),
      rankings(database, activities),
      claims(database.Writer()) {
  checkIn.AddRoutes(web);
  mail.AddRoutes(web);
  activities.AddRoutes(web);
  rankings.AddRoutes(web);
  web.KeepClaims(claims);
  web.KeepIn(database);
  web.SetRoute("gamer/exchangeUid", [this](const RequestFields& fields) { return ExchangeUid(fields); });
  if (forTests) checkIn.AddTestRoutes(web);
}

StandIns::StandIns(const std::filesystem::path& folder, int port)
    : home(Made(folder)),
      production(home, home, false),
      test(home, home / "test", true),
      cloud(home / "cloud.sqlite"),
      server(port,
             {.answer = [this](const Request& request, Respond respond) { Answer(request, std::move(respond)); },
              .accept = [this](const Request& request, auto peer) { return cloud.Accept(request, peer); },
              .fault = [this](const Request& request) { return faults[ToNumber(MountOf(request).service)].load(); }}) {
  HandBackLargeBlocks();
  current = this;
}

// The web and cloud services' own threads stop first, so that nothing is answered once the server has gone.
StandIns::~StandIns() {
  if (current == this) current = nullptr;
  production.web.Stop();
  test.web.Stop();
  cloud.Stop();
}

StandIns& StandIns::Current() { return Require(current); }

std::string StandIns::Url() const { return "http://127.0.0.1:" + std::to_string(server.Port()); }

void StandIns::SetFault(Service service, Fault fault) { faults[ToNumber(service)] = fault; }

// The web and cloud services answer from threads of their own; the others at once.
void StandIns::Answer(const Request& request, Respond respond) {
  const Mount& mount = MountOf(request);
  if (mount.service == Service::Web) {
    const std::string name = request.path.substr(std::min(mount.root.size() + 1, request.path.size()));
    if (mount.root == kTestWeb.root) {
      return test.web.Answer(request, name, Settings::Get("web.test_salt"), std::move(respond));
    }
    return production.web.Answer(request, name, Settings::Get("web.salt"), std::move(respond));
  }
  if (mount.service == Service::Cloud) return cloud.Answer(request, std::move(respond));
  const std::string name = request.path.substr(std::min(mount.root.size() + 1, request.path.size()));
  respond(Outcome::Of([&] { return AnswerAtOnce(request, mount.service, name); }));
}

Answer StandIns::AnswerAtOnce(const Request& request, Service service, std::string_view name) const {
  if (service == Service::Version) return AnswerVersion(request);
  if (service == Service::Content) return AnswerContent(name);
  return AnswerUserRank(request, name);
}

// A guest who signs in with a platform takes the account's id, and the archive goes with them: so does what the web
// service keeps for the guest (the check-in's days, the mails and the welcome, the activities and boards), unless the
// account has a past of its own here, which it then keeps.
nlohmann::json WebStandIns::ExchangeUid(const RequestFields& fields) {
  const std::string guest = fields.GetOr("user_id_local");
  const std::string account = fields.GetOr("user_id_remote");
  if (guest.empty() || account.empty() || guest == "null" || account == "null") {
    throw Refusal(kBadRequest, "both ids are needed");
  }
  if (guest == account) return nlohmann::json::object();
  // Every table of a player names them in one of these columns.
  std::vector<std::pair<std::string, std::string>> columns;
  for (const SQLiteHelper::Row& table :
       database->ExecuteQuery("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'")) {
    const std::string name = SQLiteHelper::TextOf(table, "name").value_or("");
    for (const SQLiteHelper::Row& column : database->ExecuteQuery("PRAGMA table_info(\"" + name + "\")")) {
      const std::string field = SQLiteHelper::TextOf(column, "name").value_or("");
      if (field == "user_id" || field == "receiver_id") columns.emplace_back(name, field);
    }
  }
  database->ExecuteInTransaction([&] {
    for (const auto& [table, column] : columns) {
      const std::string from = "\"" + table + "\" WHERE \"" + column + "\" = ?";
      if (!database->ExecuteQuery("SELECT 1 FROM " + from + " LIMIT 1", {account}).empty()) return;
    }
    for (const auto& [table, column] : columns) {
      database->ExecuteQuery("UPDATE \"" + table + "\" SET \"" + column + "\" = ? WHERE \"" + column + "\" = ?",
                             {account, guest});
    }
  });
  return nlohmann::json::object();
}

std::string StandIns::AnswerVersion(const Request& request) const {
  RequireSign(request.Header("sign"), SignValues({request.Header("time"), Settings::Get("version.token")}));
  return Files::Read(home / "version.json").value_or(R"({"result":0})");
}

Answer StandIns::AnswerContent(std::string_view name) const {
  const std::optional<platform::Path> file = Files::Inside(home / "content", UrlDecode(name));
  std::optional<std::string> bytes = file ? Files::Read(*file) : std::nullopt;
  if (!bytes) throw Refusal(kNotFound, "no such file");
  return {std::move(*bytes), "application/octet-stream"};
}

}  // namespace fern::services
