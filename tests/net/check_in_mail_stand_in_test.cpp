#include <nlohmann/json.hpp>

#include "account/user.h"
#include "net/net_work_helper.h"
#include "platform/app/clock.h"
#include "platform/app/files.h"
#include "platform/app/settings.h"
#include "services/check_in_stand_in.h"
#include "services/mail_stand_in.h"
#include "tests/support/services_fixture.h"

namespace fern {
namespace {

using Json = nlohmann::json;
using services::CheckInStandIn;
using services::MailStandIn;

// The web service's check-in and mail, asked as the game asks, by one player.
class CheckInMailStandIn : public ServicesFixture {
 protected:
  CheckInMailStandIn() {
    User::SetPlatformType(User::ePlatformType::APPLE);
    User::SetUserID("player-1");
  }

  // The envelope of the answer.
  Json Ask(bool post, const std::string& path, RequestFields fields = {}) {
    std::optional<std::string> reply;
    const auto done = NetWorkHelper::Callback::Unowned([&](ConnectStage stage, const std::string& text, int64_t) {
      if (stage != ConnectStage::Wait) reply = stage == ConnectStage::Success ? text : "{}";
    });
    if (post) {
      NetWorkHelper::UserPostRequest(path, 5000, std::move(fields), done);
    } else {
      NetWorkHelper::UserGetRequest(path, 5000, std::move(fields), done);
    }
    RunUntil([&] { return reply.has_value(); });
    return Json::parse(*reply);
  }
  int Code(bool post, const std::string& path, RequestFields fields = {}) {
    return Ask(post, path, std::move(fields)).value("code", 0);
  }

  Json List(int type) { return Ask(false, "checkinNew/getList", {{"type", std::to_string(type)}}).at("result"); }

  // Today's day of a track, with its items as the day gives them.
  RequestFields TakeToday(const Json& list, int type, std::string multiple = "1") {
    const int today = list.at("today_day_num");
    const Json& day = list.at("list").at(today - 1);
    Json drops = day.at("items");
    if (drops.size() > 1) drops = Json::array({drops.at(0)});
    return {{"day_num", std::to_string(today)},
            {"day_id", std::to_string(day.at("day_id").get<int>())},
            {"version", std::to_string(list.at("version").get<int64_t>())},
            {"type", std::to_string(type)},
            {"multiple", multiple},
            {"multiple_desc", ""},
            {"drops", drops.dump()}};
  }
};

// A cycle starts when check-in opens; today's day of each track is taken once; a day later the next is offered, and
// the day between that was skipped is there to make up, once.
TEST_F(CheckInMailStandIn, ADayIsTakenOnceAndASkippedDayIsMadeUpOnce) {
  EXPECT_EQ(Ask(false, "checkinNew/isCanCheckin").at("result"), (Json{{"normal", false}, {"paid", false}}));
  EXPECT_EQ(Code(true, "checkinNew/open"), 200);
  EXPECT_EQ(Ask(false, "checkinNew/isCanCheckin").at("result"), (Json{{"normal", true}, {"paid", false}}));

  Json free = List(0);
  EXPECT_EQ(free.at("today_day_num"), 1);
  EXPECT_EQ(free.at("list").size(), 28u);
  EXPECT_EQ(free.at("list").at(0).at("status"), 1);
  EXPECT_EQ(List(1).at("list").at(0).at("status"), 2) << "the paid track is locked";
  const RequestFields take = TakeToday(free, 0);
  EXPECT_EQ(Code(true, "checkinNew/doCheckinAndGetItem", take), 200);
  EXPECT_EQ(Code(true, "checkinNew/doCheckinAndGetItem", take), CheckInStandIn::kTaken);
  EXPECT_EQ(Code(true, "checkinNew/doCheckinAndGetItem", TakeToday(List(1), 1)), CheckInStandIn::kNotPaid);
  EXPECT_EQ(Ask(false, "checkinNew/isCanCheckin").at("result").at("normal"), false);

  platform::Clock::Advance(2 * 86400);
  EXPECT_EQ(Code(true, "checkinNew/doCheckinAndGetItem", take), CheckInStandIn::kChanged) << "yesterday's request";
  free = List(0);
  EXPECT_EQ(free.at("today_day_num"), 3);
  EXPECT_EQ(free.at("list").at(0).at("status"), 3);
  EXPECT_EQ(free.at("list").at(1).at("status"), 4) << "day 2 was missed";
  const Json missing = Ask(false, "checkinNew/showCheckinMissingItem",
                           {{"version", std::to_string(free.at("version").get<int64_t>())}, {"type", "0"}})
                           .at("result");
  ASSERT_EQ(missing.at("cant_select_items").size() + missing.at("can_select_items").size(), 1u);
  EXPECT_EQ(missing.at("price"), 5);
  const RequestFields makeUp = {{"version", std::to_string(free.at("version").get<int64_t>())},
                                {"type", "0"},
                                {"drops", missing.at("cant_select_items").dump()}};
  EXPECT_EQ(Code(true, "checkinNew/checkinMissing", makeUp), 200);
  EXPECT_EQ(Code(true, "checkinNew/checkinMissing", makeUp), CheckInStandIn::kMadeUp);
  EXPECT_EQ(List(0).at("list").at(1).at("status"), 3);
}

// Bought, the paid track opens its earlier days to make up, and its today; goods other than the day's are refused.
TEST_F(CheckInMailStandIn, ThePaidTrackIsBoughtOnceAndOnlyTheDaysOwnGoodsAreTaken) {
  Code(true, "checkinNew/open");
  EXPECT_EQ(Code(true, "checkinNew/paid"), 200);
  EXPECT_EQ(Code(true, "checkinNew/paid"), CheckInStandIn::kTaken);
  Json paid = List(1);
  EXPECT_EQ(paid.at("is_paid"), true);
  RequestFields forged = TakeToday(paid, 1);
  forged.Set("drops",
             Json::array({{{"id_type", 2}, {"type", 1002}, {"drop_id", 1002}, {"num", 9999}, {"send_location", 9998}}})
                 .dump());
  EXPECT_EQ(Code(true, "checkinNew/doCheckinAndGetItem", forged), 400);
  EXPECT_EQ(Code(true, "checkinNew/doCheckinAndGetItem", TakeToday(paid, 1)), 200);
}

// The state of each player stays across a restart of the stand-ins.
TEST_F(CheckInMailStandIn, ACheckInAndAMailboxOutliveARestart) {
  Code(true, "checkinNew/open");
  Code(true, "checkinNew/doCheckinAndGetItem", TakeToday(List(0), 0));
  Code(true, "email/receiveAllItems");
  services::StandIns restarted(standIns.Folder(), 0);
  platform::Settings::Set("web.url", restarted.Url() + "/web");
  EXPECT_EQ(List(0).at("list").at(0).at("status"), 3);
  EXPECT_EQ(Code(true, "email/receiveAllItems"), MailStandIn::kNothingToTake);
}

// A new player finds the welcome mail, whose goods come once; read and taken, it can go.
TEST_F(CheckInMailStandIn, TheWelcomeMailPaysOnceAndThenMayBeDeleted) {
  EXPECT_EQ(Ask(false, "email/pullEmail").at("result").at("have_redpoint"), 1);
  const Json list = Ask(false, "email/getList", {{"language", "1"}}).at("result").at("data");
  ASSERT_EQ(list.size(), 1u);
  const std::string id = std::to_string(list.at(0).at("email_id").get<int>());
  EXPECT_EQ(list.at(0).at("title"), "Welcome to Fernhollow!");
  EXPECT_EQ(Ask(false, "email/getList", {{"language", "3"}}).at("result").at("data").at(0).at("title"),
            "欢迎来到蕨谷！");
  EXPECT_EQ(Code(true, "email/delete", {{"email_id", id}}), MailStandIn::kHoldsGoods);

  const Json read = Ask(false, "email/readEmail", {{"email_id", id}, {"language", "1"}}).at("result");
  EXPECT_EQ(read.at("items").size(), 3u);
  EXPECT_EQ(read.at("term_of_validity"), 30);
  const Json taken = Ask(true, "email/receiveItem", {{"email_id", id}});
  EXPECT_EQ(taken.at("code"), 200);
  EXPECT_EQ(taken.at("result").at("items"), read.at("items"));
  EXPECT_EQ(Code(true, "email/receiveItem", {{"email_id", id}}), MailStandIn::kNothingToTake);
  EXPECT_EQ(Code(true, "email/receiveAllItems"), MailStandIn::kNothingToTake);
  EXPECT_EQ(Ask(false, "email/pullEmail").at("result").at("have_redpoint"), 0);

  EXPECT_EQ(Code(true, "email/deleteRead"), 200);
  EXPECT_EQ(Code(true, "email/deleteRead"), MailStandIn::kGone);
  EXPECT_EQ(Code(false, "email/readEmail", {{"email_id", id}, {"language", "1"}}), MailStandIn::kGone);
  EXPECT_TRUE(Ask(false, "email/getList", {{"language", "1"}}).at("result").at("data").empty());
}

// Mail that the operator posts arrives at the next request, once, for its player or for everyone; a file that is no
// mail is set aside.
TEST_F(CheckInMailStandIn, TheOperatorsMailArrivesAtTheNextRequestOnce) {
  Ask(false, "email/pullEmail");
  Code(true, "email/receiveAllItems");
  MailStandIn::Post(standIns.Folder(),
                    {{"to", "player-1"}, {"title", "Yours"}, {"items", {{{"type", 1002}, {"num", 5}}}}});
  MailStandIn::Post(standIns.Folder(), {{"to", "*"}, {"title", "Everyone's"}});
  MailStandIn::Post(standIns.Folder(), {{"to", "player-2"}, {"title", "Not yours"}});
  platform::Files::Write(standIns.Folder() / "mail/outbox/broken.json", "{");
  EXPECT_EQ(Ask(false, "email/pullEmail").at("result").at("have_redpoint"), 1);
  Json list = Ask(false, "email/getList", {{"language", "1"}}).at("result").at("data");
  ASSERT_EQ(list.size(), 3u) << list.dump();
  EXPECT_EQ(list.at(0).at("title"), "Everyone's");
  EXPECT_EQ(list.at(1).at("title"), "Yours");
  const Json all = Ask(true, "email/receiveAllItems").at("result").at("items");
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all.at(0).at("data").at(0).at("num"), 5);
  EXPECT_TRUE(platform::Files::Exists(standIns.Folder() / "mail/refused/broken.json"));
  EXPECT_TRUE(platform::Files::List(standIns.Folder() / "mail/outbox").empty());

  User::SetUserID("player-2");
  list = Ask(false, "email/getList", {{"language", "1"}}).at("result").at("data");
  EXPECT_EQ(list.size(), 3u) << "the welcome, everyone's and their own";
  User::SetUserID("player-1");
  EXPECT_EQ(Ask(false, "email/getList", {{"language", "1"}}).at("result").at("data").size(), 3u);
}

}  // namespace
}  // namespace fern

namespace fern {
namespace {

// A grant asked for again under the claim that it was given to is answered as it was, marked as a repeat beside its
// result, even after a restart and a day later; without the claim, or under another, it is refused as taken, as it
// always was. A day's result is text, as the game reads it, with what it handed out beside it.
TEST_F(CheckInMailStandIn, AGrantAskedAgainUnderItsClaimIsAnsweredAsBeforeAndMarkedAsARepeat) {
  Code(true, "checkinNew/open");
  RequestFields day = TakeToday(List(0), 0, "2");
  day.Set("claim_id", "day-1");
  const Json taken = Ask(true, "checkinNew/doCheckinAndGetItem", day);
  ASSERT_EQ(taken.at("code"), 200);
  EXPECT_EQ(taken.at("result"), "");
  EXPECT_EQ(taken.at("drops"), Json::parse(day.GetOr("drops")));
  EXPECT_EQ(taken.at("multiple"), 2);
  EXPECT_FALSE(taken.contains("repeat"));

  const std::string mail = std::to_string(
      Ask(false, "email/getList", {{"language", "1"}}).at("result").at("data").at(0).at("email_id").get<int>());
  const Json goods = Ask(true, "email/receiveItem", {{"email_id", mail}, {"claim_id", "mail-1"}});
  ASSERT_EQ(goods.at("code"), 200);
  MailStandIn::Post(standIns.Folder(),
                    {{"to", "player-1"}, {"title", "More"}, {"items", {{{"type", 1002}, {"num", 5}}}}});
  const Json all = Ask(true, "email/receiveAllItems", {{"claim_id", "all-1"}});
  ASSERT_EQ(all.at("code"), 200);
  ASSERT_EQ(all.at("result").at("items").size(), 1u);

  services::StandIns restarted(standIns.Folder(), 0);
  platform::Settings::Set("web.url", restarted.Url() + "/web");
  platform::Clock::Advance(86400);
  const Json again = Ask(true, "checkinNew/doCheckinAndGetItem", day);
  EXPECT_EQ(again.at("code"), 200) << again.dump();
  EXPECT_EQ(again.at("result"), "");
  EXPECT_EQ(again.at("drops"), taken.at("drops"));
  EXPECT_EQ(again.at("multiple"), 2);
  EXPECT_EQ(again.at("repeat"), 1);
  const Json goodsAgain = Ask(true, "email/receiveItem", {{"email_id", mail}, {"claim_id", "mail-1"}});
  EXPECT_EQ(goodsAgain.at("result").at("items"), goods.at("result").at("items"));
  EXPECT_EQ(goodsAgain.at("repeat"), 1);
  const Json allAgain = Ask(true, "email/receiveAllItems", {{"claim_id", "all-1"}});
  EXPECT_EQ(allAgain.at("result").at("items"), all.at("result").at("items"));
  EXPECT_EQ(allAgain.at("repeat"), 1);

  EXPECT_EQ(Code(true, "email/receiveItem", {{"email_id", mail}}), MailStandIn::kNothingToTake);
  EXPECT_EQ(Code(true, "email/receiveItem", {{"email_id", mail}, {"claim_id", "mail-2"}}), MailStandIn::kNothingToTake);
  EXPECT_EQ(Code(true, "email/receiveAllItems", {{"claim_id", "all-2"}}), MailStandIn::kNothingToTake);
  EXPECT_EQ(Code(true, "email/receiveAllItems", {{"claim_id", "mail-1"}}), 400) << "another path's claim";
  User::SetUserID("player-2");
  EXPECT_EQ(Code(true, "email/receiveAllItems", {{"claim_id", "all-1"}}), 200) << "another player's claim id is theirs";
}

// A refused claim was handed nothing: asked again once it can be granted, it is.
TEST_F(CheckInMailStandIn, ARefusedClaimIsAnsweredAfreshWhenAskedAgain) {
  Code(true, "checkinNew/open");
  RequestFields paidDay = TakeToday(List(1), 1);
  paidDay.Set("claim_id", "paid-day");
  EXPECT_EQ(Code(true, "checkinNew/doCheckinAndGetItem", paidDay), CheckInStandIn::kNotPaid);
  EXPECT_EQ(Code(true, "checkinNew/paid", {{"claim_id", "buy"}}), 200);
  const Json bought = Ask(true, "checkinNew/paid", {{"claim_id", "buy"}});
  EXPECT_EQ(bought.at("result"), "");
  EXPECT_EQ(bought.at("repeat"), 1);
  EXPECT_EQ(Code(true, "checkinNew/doCheckinAndGetItem", paidDay), 200);
}

// The services stopped after a mail from the outbox was written and before its file left: the mail is sent once, and
// the file moves on.
TEST_F(CheckInMailStandIn, AMailWhoseFileDidNotLeaveTheOutboxIsSentOnce) {
  Ask(false, "email/pullEmail");
  // Where the file would go is taken, as by a service stopped before it could move the file.
  const std::filesystem::path sent = standIns.Folder() / "mail/sent";
  platform::Files::Delete(sent);
  platform::Files::Write(sent, "in the way");
  MailStandIn::Post(standIns.Folder(),
                    {{"to", "player-1"}, {"title", "Once"}, {"items", {{{"type", 1002}, {"num", 5}}}}});
  Ask(false, "email/pullEmail");
  Ask(false, "email/pullEmail");
  platform::Files::Delete(sent);
  Ask(false, "email/pullEmail");
  const Json list = Ask(false, "email/getList", {{"language", "1"}}).at("result").at("data");
  EXPECT_EQ(list.size(), 2u) << "the welcome and the operator's, once: " << list.dump();
  EXPECT_TRUE(platform::Files::List(standIns.Folder() / "mail/outbox").empty());
  EXPECT_EQ(platform::Files::List(sent).size(), 1u);
}

}  // namespace
}  // namespace fern
