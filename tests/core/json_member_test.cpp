// Reading the numbers of a web service's reply: a number that the integer cannot hold makes the reply unreadable, as a
// member of the wrong kind does, instead of being cast to some other number.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "checkin_mail/check_in_reply.h"
#include "core/util/json_member.h"

namespace fern {
namespace {

using Json = nlohmann::json;

TEST(JsonMember, ReadsWhatFitsAndRefusesWhatDoesNot) {
  struct Case {
    const char* reply;
    std::optional<int> code;  // nothing where the reply cannot be read
  };
  const Case cases[] = {
      {R"({"code":200})", 200},
      {R"({})", -1},
      {R"({"code":-2147483648})", -2147483648},
      {R"({"code":2147483647})", 2147483647},
      {R"({"code":199.9})", 199},  // cut to its whole part, as before
      {R"({"code":-0.5})", 0},
      {R"({"code":2147483647.9})", 2147483647},
      {R"({"code":2147483648})", std::nullopt},
      {R"({"code":-2147483649})", std::nullopt},
      {R"({"code":4294967496})", std::nullopt},  // 2^32 + 200, which a cast made an accepted 200
      {R"({"code":18446744073709551615})", std::nullopt},
      {R"({"code":1e300})", std::nullopt},  // undefined to cast
      {R"({"code":-1e300})", std::nullopt},
      {R"({"code":2147483648.0})", std::nullopt},
      {R"({"code":"200"})", std::nullopt},  // the wrong kind, refused as before
      {R"({"code":null})", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    const Json reply = Json::parse(c.reply);
    if (c.code) {
      EXPECT_EQ(JsonMember(reply, "code", -1), *c.code);
    } else {
      EXPECT_ANY_THROW(JsonMember(reply, "code", -1));
    }
  }
  EXPECT_ANY_THROW(JsonMember(Json::array(), "code", -1)) << "a member of no object";
  EXPECT_EQ(JsonMember(Json::parse(R"({"v":9007199254740993})"), "v", int64_t{0}), int64_t{9007199254740993});
  EXPECT_ANY_THROW(JsonGet<uint32_t>(Json(-1)));
  EXPECT_EQ(JsonGet<uint32_t>(Json(4294967295u)), 4294967295u);
  EXPECT_EQ(JsonMember(Json::parse(R"({"t":"x"})"), "t", std::string()), "x");
}

TEST(JsonMember, AReplyNestedDeeperThanAnyServiceSendsIsRefused) {
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_EQ(ParseReply(nested(kReplyDepth)).dump(), nested(kReplyDepth));
  const std::string deepest = std::string(kReplyDepth - 1, '[') + R"({"a":1})" + std::string(kReplyDepth - 1, ']');
  EXPECT_EQ(ParseReply(deepest).dump(), deepest);
  EXPECT_ANY_THROW(ParseReply(nested(kReplyDepth + 1)));
  EXPECT_TRUE(ParseReply(nested(kReplyDepth + 1), false).is_discarded());
  EXPECT_TRUE(ParseReply("{\"code\":", false).is_discarded()) << "an unreadable text, as before";
  EXPECT_EQ(ParseReply(R"({"code":200,"result":{"list":[{"items":[{"num":1}]}]}})").at("code"), 200);
}

TEST(JsonMember, ACheckInTrackWithANumberOutOfRangeIsUnreadable) {
  const Json reply = check_in_reply::Envelope(
      R"({"code":200,"result":{"version":1,"list":[{"day_num":1,"items":[{"id_type":2,"num":1e12}]}]}})");
  EXPECT_EQ(check_in_reply::CodeOf(reply), 200);
  EXPECT_THROW(check_in_reply::List(reply.at("result")), Json::out_of_range);
}

}  // namespace
}  // namespace fern
