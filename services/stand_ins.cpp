#include "services/stand_ins.h"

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

StandIns::StandIns(const std::filesystem::path& folder, int port)
    : home(Made(folder)),
      cloud(home / "cloud.sqlite"),
      webDatabase(home / "web.sqlite"),
      checkIn(webDatabase, home / "checkin.json"),
      mail(webDatabase, home / "mail"),
      activities(webDatabase, home / "activities.json"),
      rankings(webDatabase, activities),
      claims(webDatabase),
      server(port,
             {.answer = [this](const Request& request) { return Answer(request); },
              .accept = [this](const Request& request, auto peer) { return cloud.Accept(request, peer); },
              .fault = [this](const Request& request) { return faults[ToNumber(MountOf(request).service)].load(); }}) {
  checkIn.AddRoutes(web);
  mail.AddRoutes(web);
  activities.AddRoutes(web);
  rankings.AddRoutes(web);
  web.KeepClaims(claims);
  current = this;
}

StandIns::~StandIns() {
  if (current == this) current = nullptr;
}

StandIns& StandIns::Current() { return Require(current); }

std::string StandIns::Url() const { return "http://127.0.0.1:" + std::to_string(server.Port()); }

void StandIns::SetFault(Service service, Fault fault) { faults[ToNumber(service)] = fault; }

Answer StandIns::Answer(const Request& request) {
  const Mount& mount = MountOf(request);
  const std::string name = request.path.substr(std::min(mount.root.size() + 1, request.path.size()));
  switch (mount.service) {
    case Service::Web:
      return web.Answer(request, name, Settings::Get(mount.root == kTestWeb.root ? "web.test_salt" : "web.salt"));
    case Service::Version: return AnswerVersion(request);
    case Service::Content: return AnswerContent(name);
    case Service::Data: return AnswerUserRank(request, name);
    case Service::Cloud: break;
  }
  return cloud.Answer(request);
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
