#pragma once

#include <array>
#include <atomic>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "cloudstore/database/sqlite_helper.h"
#include "services/activity_stand_in.h"
#include "services/check_in_stand_in.h"
#include "services/checkpoints.h"
#include "services/cloud_service.h"
#include "services/grant_claims.h"
#include "services/loopback_server.h"
#include "services/mail_stand_in.h"
#include "services/ranking_stand_in.h"
#include "services/web_service.h"

namespace fern::services {

enum class Service { Web, Version, Content, Data, Cloud };

// A web service with the stand-ins behind it and the database that they keep. The test server's has one of its own,
// and the routes that only a test may use.
class WebStandIns {
 public:
  WebStandIns(const std::filesystem::path& home, const std::filesystem::path& data, bool forTests);
  // The routes stop before what they use goes.
  ~WebStandIns() { web.Stop(); }

  WebService web;

 private:
  nlohmann::json ExchangeUid(const RequestFields& fields);

  WebDatabase database;
  Checkpoints checkpoints;
  CheckInStandIn checkIn;
  MailStandIn mail;
  ActivityStandIn activities;
  RankingStandIn rankings;
  GrantClaims claims;
};

// Every outside service, pretended on one loopback port for as long as this exists. They read the same settings and
// the same clock as the game. What they keep lies in one folder:
//   cloud.sqlite   the cloud's archives
//   web.sqlite     each player's check-in, mail, activities and ranking boards
//   test/          the test server's own web.sqlite and mail/
//   checkin.json   what the check-in's days give and cost
//   activities.json  the calendar of the timed activities
//   mail/          the operator's outbox, and the mail sent from it
//   version.json   when there, what the version service answers in place of "up to date"
//   content/       what the content server serves
class StandIns {
 public:
  // Port 0 takes any that is free.
  explicit StandIns(const std::filesystem::path& folder, int port = 0);
  ~StandIns();
  // The ones in this process, for tests. Throws NullError when there are none.
  static StandIns& Current();

  std::string Url() const;

  // Holds from the next request or message on. Any thread may call.
  void SetFault(Service service, Fault fault);

  const std::filesystem::path& Folder() const { return home; }
  WebService& Web() { return production.web; }
  WebService& TestWeb() { return test.web; }
  CloudService& Cloud() { return cloud; }

 private:
  void Answer(const Request& request, Respond respond);
  // The version, content and data services.
  services::Answer AnswerAtOnce(const Request& request, Service service, std::string_view name) const;
  std::string AnswerVersion(const Request& request) const;
  services::Answer AnswerContent(std::string_view name) const;
  std::filesystem::path home;
  std::array<std::atomic<Fault>, static_cast<size_t>(Service::Cloud) + 1> faults{};
  WebStandIns production;
  WebStandIns test;
  CloudService cloud;
  LoopbackServer server;  // last, so that it stops before what it calls has gone
};

}  // namespace fern::services
