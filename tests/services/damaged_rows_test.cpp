#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <string>

#include "cloudstore/database/sqlite_helper.h"
#include "platform/app/settings.h"
#include "services/check_in_stand_in.h"
#include "services/mail_stand_in.h"
#include "tests/services/raw_client.h"
#include "tests/support/services_fixture.h"

// The grants of the stand-ins when a row they keep has been spoilt, as a bad disk or a write cut off leaves it, and
// when a request is not one that the game would send: what cannot be read or is not the player's is refused with a
// code, nothing is handed out twice, and everyone else is answered as before.
namespace fern {
namespace {

using Json = nlohmann::json;
using services::CheckInStandIn;
using services::MailStandIn;

class DamagedRows : public ServicesFixture {
 protected:
  DamagedRows() { platform::Settings::Load("content/settings/services.ini"); }

  int Port() const { return std::stoi(standIns.Url().substr(standIns.Url().rfind(':') + 1)); }
  // The reply's code: the envelope's, or the line's status when there was no envelope.
  int Code(std::string_view path, const RequestFields& fields) {
    const RawReply reply = Exchange(Port(), WebCall("POST", path, fields));
    if (reply.status != 200) return reply.status;
    const Json envelope = Json::parse(reply.body, nullptr, false);
    EXPECT_FALSE(envelope.is_discarded()) << path << " answered what cannot be read: " << reply.body;
    return envelope.is_object() ? envelope.value("code", 0) : 0;
  }
  Json Result(std::string_view method, std::string_view path, const RequestFields& fields) {
    const RawReply reply = Exchange(Port(), WebCall(method, path, fields));
    return reply.status == 200 ? Json::parse(reply.body).value("result", Json()) : Json();
  }

  // Today's day of the free track, as the game asks for it.
  RequestFields Day(const std::string& player, const std::string& claimId) {
    EXPECT_EQ(Code("checkinNew/open", {{"user_id", player}}), 200);
    const Json list = Result("GET", "checkinNew/getList", {{"user_id", player}, {"type", "0"}});
    const Json& today = list.at("list").at(0);
    return {{"user_id", player},
            {"day_num", "1"},
            {"day_id", std::to_string(today.at("day_id").get<int>())},
            {"version", std::to_string(list.at("version").get<int64_t>())},
            {"type", "0"},
            {"multiple", "1"},
            {"drops", today.at("items").dump()},
            {"claim_id", claimId}};
  }
  // A mail with goods for the player, and its id.
  std::string Mail(const std::string& player) {
    MailStandIn::Post(standIns.Folder(),
                      {{"to", player}, {"title", "Gift"}, {"items", {{{"type", 1002}, {"id", 1002}, {"num", 5}}}}});
    const Json list = Result("GET", "email/getList", {{"user_id", player}, {"language", "1"}});
    for (const Json& mail : list.at("data")) {
      if (mail.at("title") == "Gift") return std::to_string(mail.at("email_id").get<int>());
    }
    ADD_FAILURE() << "the mail did not arrive";
    return "0";
  }
  void Spoil(const std::string& statement, const std::string& player) {
    SQLiteHelper disk(standIns.Folder() / "web.sqlite");
    disk.ExecuteQuery("PRAGMA busy_timeout = 5000");
    disk.ExecuteQuery(statement, {player});
  }
};

TEST_F(DamagedRows, ASpoiltRowIsRefusedAndHandsNothingOutTwice) {
  const struct {
    const char* what;
    bool mail;
    bool takenFirst;  // whether the grant was handed out before the row was spoilt
    std::string spoil;
  } cases[] = {
      {"a check-in day taken, its days cut off", false, true,
       "UPDATE checkin_players SET received = substr(received, 1, 4) WHERE user_id = ?"},
      {"a check-in day taken, its days not numbers", false, true,
       "UPDATE checkin_players SET received = '[[\"1\"],[]]' WHERE user_id = ?"},
      {"a check-in's cycle a text", false, false, "UPDATE checkin_players SET version = 'x' WHERE user_id = ?"},
      {"a check-in's track gone", false, false, "UPDATE checkin_players SET paid = NULL WHERE user_id = ?"},
      {"a claim's answer cut off", false, true,
       "UPDATE grant_claims SET result = substr(result, 1, 9) WHERE user_id = ?"},
      {"a claim's answer a number", false, true, "UPDATE grant_claims SET result = 7 WHERE user_id = ?"},
      {"a mail taken, its mark a text", true, true, "UPDATE mails SET is_receive_items = 'yes' WHERE receiver_id = ?"},
      {"a mail taken, its mark gone", true, true, "UPDATE mails SET is_receive_items = NULL WHERE receiver_id = ?"},
      {"a mail's goods cut off", true, false, "UPDATE mails SET items = substr(items, 1, 6) WHERE receiver_id = ?"},
      {"a mail's goods a number", true, false, "UPDATE mails SET items = 3 WHERE receiver_id = ?"},
  };
  int n = 0;
  for (const auto& [what, mail, takenFirst, spoil] : cases) {
    SCOPED_TRACE(what);
    const std::string player = "spoilt-" + std::to_string(++n);
    const std::string path = mail ? "email/receiveItem" : "checkinNew/doCheckinAndGetItem";
    RequestFields first =
        mail ? RequestFields{{"user_id", player}, {"email_id", Mail(player)}, {"claim_id", "c1"}} : Day(player, "c1");
    if (takenFirst) ASSERT_EQ(Code(path, first), 200);
    Spoil(spoil, player);
    // Asked again under its claim, as after a lost answer, and under a new one, as a game that lost its claim would.
    RequestFields again = first;
    again.Set("claim_id", "c2");
    for (const RequestFields& asked : {first, again, first}) {
      const int code = Code(path, asked);
      if (takenFirst && asked.GetOr("claim_id") == "c1" && code == 200) continue;  // the first answer, kept whole
      EXPECT_NE(code, 200) << asked.GetOr("claim_id") << " handed out again";
    }
    // Whoever else asks is answered as before.
    const std::string other = "whole-" + std::to_string(n);
    EXPECT_EQ(Code("checkinNew/doCheckinAndGetItem", Day(other, "c1")), 200);
    EXPECT_EQ(Code("email/receiveItem", {{"user_id", other}, {"email_id", Mail(other)}, {"claim_id", "m1"}}), 200);
  }
}

// Requests that the game would never send to a grant: each is refused with a code, and the grant is still there for
// the request that the game does send.
TEST_F(DamagedRows, ARequestThatIsNotTheGamesGrantsNothing) {
  const RequestFields day = Day("p1", "day");
  const std::string mailId = Mail("p1");
  const RequestFields mail = {{"user_id", "p1"}, {"email_id", mailId}, {"claim_id", "mail"}};
  const auto but = [](RequestFields fields, const std::string& name, const std::string& value) {
    if (value == "-") {
      RequestFields without;
      for (const auto& [field, kept] : fields) {
        if (field != name) without.Add(field, kept);
      }
      return without;
    }
    fields.Set(name, value);
    return fields;
  };
  const std::string huge = "99999999999999999999999999";
  const struct {
    const char* what;
    std::string path;
    RequestFields fields;
  } cases[] = {
      {"no player", "checkinNew/doCheckinAndGetItem", but(day, "user_id", "-")},
      {"another player", "checkinNew/doCheckinAndGetItem", but(day, "user_id", "p2")},
      {"no day", "checkinNew/doCheckinAndGetItem", but(day, "day_num", "-")},
      {"a day of text", "checkinNew/doCheckinAndGetItem", but(day, "day_num", "one")},
      {"a huge day", "checkinNew/doCheckinAndGetItem", but(day, "day_num", huge)},
      {"a huge version", "checkinNew/doCheckinAndGetItem", but(day, "version", huge)},
      {"a track of its own", "checkinNew/doCheckinAndGetItem", but(day, "type", "7")},
      {"three times the goods", "checkinNew/doCheckinAndGetItem", but(day, "multiple", "3")},
      {"goods not the day's", "checkinNew/doCheckinAndGetItem",
       but(day, "drops", R"([{"id_type":2,"type":1002,"drop_id":1002,"num":99999,"send_location":9998}])")},
      {"goods of the wrong type", "checkinNew/doCheckinAndGetItem", but(day, "drops", R"({"num":1})")},
      {"goods cut off", "checkinNew/doCheckinAndGetItem", but(day, "drops", R"([{"id_type":)")},
      {"a make-up of a day to come",
       "checkinNew/checkinMissing",
       {{"user_id", "p1"},
        {"version", day.GetOr("version")},
        {"type", "0"},
        {"drops", R"([{"day_num":9,"items":[]}])"}}},
      {"a make-up of a huge day",
       "checkinNew/checkinMissing",
       {{"user_id", "p1"},
        {"version", day.GetOr("version")},
        {"type", "0"},
        {"drops", "[{\"day_num\":" + huge + "}]"}}},
      {"a claim id too long", "checkinNew/doCheckinAndGetItem", but(day, "claim_id", std::string(65, 'c'))},
      {"no mail", "email/receiveItem", but(mail, "email_id", "-")},
      {"a mail of text", "email/receiveItem", but(mail, "email_id", "first")},
      {"a huge mail", "email/receiveItem", but(mail, "email_id", huge)},
      {"a mail that is not there", "email/receiveItem", but(mail, "email_id", "987654")},
      {"another player's mail", "email/receiveItem", but(mail, "user_id", "p2")},
      {"a claim of another path", "email/receiveItem", but(mail, "claim_id", "day")},
      {"a ranking prize of no activity",
       "activityRankingStarNew/acceptReward",
       {{"user_id", "p1"}, {"act_id", "x"}, {"group_id", "g"}}},
  };
  // The day is claimed first under its own id, so that another path's claim of that id is one.
  for (const auto& [what, path, fields] : cases) {
    SCOPED_TRACE(what);
    if (std::string_view(what) == "a claim of another path")
      ASSERT_EQ(Code("checkinNew/doCheckinAndGetItem", day), 200);
    EXPECT_NE(Code(path, fields), 200);
  }
  // The mail was handed nothing: the game's own request takes it, once.
  EXPECT_EQ(Code("email/receiveItem", but(mail, "claim_id", "mail-2")), 200);
  EXPECT_EQ(Code("email/receiveItem", but(mail, "claim_id", "mail-3")), MailStandIn::kNothingToTake);
  EXPECT_EQ(Code("checkinNew/doCheckinAndGetItem", but(day, "claim_id", "day-2")), CheckInStandIn::kTaken);
}

}  // namespace
}  // namespace fern
