#include "base/crypto.h"
#include "net/net_work_helper.h"
#include "net/signatures.h"
#include "platform/app/files.h"
#include "tests/support/services_fixture.h"

namespace fern {
namespace {

using services::Fault;
using services::Service;

class WebRequest : public ServicesFixture {
 protected:
  NetWorkHelper::Callback Listen() {
    // Resetting here, before the request goes out, keeps Outcome() from returning at once with the
    // previous request's stage.
    stage = ConnectStage::Wait;
    return NetWorkHelper::Callback::Unowned([this](ConnectStage now, const std::string& text, int64_t code) {
      std::tie(stage, reply, status) = std::tuple(now, text, code);
    });
  }
  ConnectStage Outcome() {
    RunUntil([this] { return stage != ConnectStage::Wait; });
    return stage;
  }

  ConnectStage stage{};
  std::string reply;
  int64_t status = 0;
};

TEST_F(WebRequest, SignsSortedLowerCasedValues) {
  // Values are lower-cased before they are escaped, so É becomes é and then %c3%a9; the salt
  // follows the last value, here an empty one, with no separator.
  EXPECT_EQ(SignFields({{"type", ""}, {"content", "Hi There!~'+É"}}, "salt"),
            Md5Hex("content=hi+there!%7e%27%2b%c3%a9&type=salt"));
  // The sort ignores case but the values keep theirs: plain byte order would give 1Zab.
  EXPECT_EQ(SignValues({"b", "Z", "a", "1"}), Md5Hex("1abZ"));
}

// A form carries any text; a GET writes its values into the address as they stand, which suits the ids it carries.
TEST_F(WebRequest, AwkwardValuesArriveUnchangedOnBothServers) {
  const RequestFields form = {{"content", "A&b=c #d+é%"}, {"user_id", "Guest-7_x.y"}};
  NetWorkHelper::PostRequest("feedback/send", 5000, form, Listen());
  EXPECT_EQ(Outcome(), ConnectStage::Success);
  // From here on requests go to the test server, the later GET included.
  NetWorkHelper::SetServerStatus("0");
  NetWorkHelper::PostRequest("feedback/send", 5000, form, Listen());
  EXPECT_EQ(Outcome(), ConnectStage::Success);
  // Exactly one form on each server shows that the switch neither repeated nor misdirected a post.
  EXPECT_EQ(standIns.Web().Received("feedback/send"), std::vector<RequestFields>(1, form));
  EXPECT_EQ(standIns.TestWeb().Received("feedback/send"), std::vector<RequestFields>(1, form));

  const RequestFields query = {{"level", "12"}, {"user_id", "Guest-7_x.y"}};
  NetWorkHelper::GetRequest("email/pullEmail", 5000, query, Listen());
  EXPECT_EQ(Outcome(), ConnectStage::Success);
  EXPECT_EQ(standIns.TestWeb().Received("email/pullEmail"), std::vector<RequestFields>(1, query));
}

TEST_F(WebRequest, ServicesRefuseABadSignAndAPathOutsideTheirContent) {
  platform::Files::Write(standIns.Folder() / "content/a.txt", "hello");
  const std::pair<std::string, int> cases[] = {{"/web/email/pullEmail?user_id=p&sign=0", 401},
                                               {"/version", 401},
                                               {"/data/order/crowd", 401},
                                               {"/schema", 401},
                                               {"/content/a.txt", 200},
                                               {"/content/..%2Fcloud.sqlite", 404}};
  for (const auto& [path, expected] : cases) {
    NetworkConnect::Instance()->GetRequest(standIns.Url() + path, 5000, Listen());
    EXPECT_EQ(Outcome(), expected == 200 ? ConnectStage::Success : ConnectStage::Error) << path;
    EXPECT_EQ(status, expected) << path;
  }
}

TEST_F(WebRequest, RefusalAndSilenceEndInError) {
  standIns.SetFault(Service::Web, Fault::Refuse);
  NetWorkHelper::UserGetRequest("email/pullEmail", 5000, {}, Listen());
  EXPECT_EQ(Outcome(), ConnectStage::Error);

  standIns.SetFault(Service::Web, Fault::Hang);
  NetWorkHelper::UserGetRequest("email/pullEmail", 5000, {}, Listen());
  // Outcome() would run on to the error and hide when it came; stepping by hand shows the 5000 ms
  // limit still holding at 5 seconds and passed just after.
  Pass(5);
  EXPECT_EQ(stage, ConnectStage::Wait);
  Pass(0.01);
  EXPECT_EQ(stage, ConnectStage::Error);
}

}  // namespace
}  // namespace fern
