/*
 * Checks what the analytics code sends to its reporting plug-in by putting a recorder in the
 * plug-in's place. Events enter through the message bus or straight through the helper and
 * listener classes, and come out as texts that Taken hands over and clears. The fixture installs
 * the recorder first, then initialises the SDK and binds the listeners, and throws away what that
 * setup recorded. The last test runs outside the fixture and reads the files in the data folder
 * instead.
 */
#include <gmock/gmock.h>

#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/bi_event_listeners.h"
#include "ads_analytics/bi_user_rank.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "ads_analytics/qxd_sdk.h"
#include "base/errors.h"
#include "platform/app/files.h"
#include "platform/app/log.h"
#include "platform/plugins/pretend_reports.h"

namespace fern {
namespace {

using platform::Files;
using platform::ReportService;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Each call becomes one text, the method and then its arguments after single spaces, so a test can
// match a call by how it begins.
class RecordingPlugin : public Object, public platform::IReportPlugin {
 public:
  std::string Call(ReportService, std::string_view method, Arguments arguments) override {
    std::string& call = calls.emplace_back(method);
    for (const FormatArgument& argument : arguments) call += ' ' + argument.ToText();
    // Thrown only after the call was recorded, so a failing call still shows up in Taken.
    if (broken) throw Error("the plug-in is broken");
    return "";
  }
  // Answers before it returns, with text that does not parse as JSON.
  void Request(ReportService, std::string_view, const Answer& answer) override { answer("no JSON"); }

  std::vector<std::string> calls;
  bool broken = false;
};

class Analytics : public testing::Test {
 protected:
  Analytics() {
    platform::IReportPlugin::Install(plugin);
    QXDSdk::init("1", "secret", "avst");
    BIEventListeners::BindListener();
    Taken();
  }

  std::vector<std::string> Taken() { return std::exchange(plugin->calls, {}); }

  Ptr<RecordingPlugin> plugin = Make<RecordingPlugin>();
};

TEST_F(Analytics, AnEventGoesToBothServicesAndItsOwnKeysWin) {
  // The byte 0xFF never occurs in valid UTF-8, yet the event must still reach both services.
  Notify(MSG_BI_EVENT, "order", {{"sumspace", "7"}, {"name", "\xFF"}});
  const auto content =
      AllOf(HasSubstr(R"("sumspace":"7")"), HasSubstr(R"("diamond":"")"), HasSubstr(R"("user_rank":"0")"));
  EXPECT_THAT(Taken(),
              ElementsAre(AllOf(StartsWith("logCustomEvent order order"), content), StartsWith("afSendEvent order")));
}

TEST_F(Analytics, FrequentEventsAreForGrayUsersAndReasonlessChangesForNobody) {
  BIEventHelper::SendMergeEvent(1, 2, 3, 0, 0, 0);
  Notify(MSG_BI_EVENT_CURRENCY, 1002, 5, BI::ObtainPath::空, 5);
  EXPECT_THAT(Taken(), IsEmpty());
  Notify(MSG_BI_EVENT_GRAY, true);
  // The same event that gave nothing above now gives two calls, one for each service.
  BIEventHelper::SendMergeEvent(1, 2, 3, 0, 0, 0);
  EXPECT_EQ(Taken().size(), 2u);
}

TEST_F(Analytics, OnlyRealSuccessfulPurchasesReachTheMarketers) {
  PurchaseReport purchase{"Android", "pack", "Pack", 499, "4.99", "USD", true};
  purchase.shopGoodsID = 9005;
  BIEventListeners::SendTrackrEvenueEvent(purchase);
  EXPECT_THAT(Taken(), ElementsAre(StartsWith("logEventPurchase Android pack Pack 499 499 USD False True False")));
  purchase.isTest = false;
  BIEventListeners::SendTrackrEvenueEvent(purchase);
  EXPECT_THAT(Taken(), ElementsAre(StartsWith("logEventPurchase"), StartsWith("logPurchase 4.99"),
                                   StartsWith("afSendEvent af_purchase_4.99")));
}

TEST_F(Analytics, AFailureToReportAnErrorIsNotReportedWithoutEnd) {
  // Every log entry sends one more event. If the failure of that event were logged and reported in
  // turn, the chain would never end; the recorded calls, at most 3, show that it stops.
  platform::Log::OnEntry().Add([](const platform::LogEntry&) { BIEventHelper::SendPureEvent("log_error"); });
  plugin->broken = true;
  BIEventHelper::SendEvent("order");
  EXPECT_LE(Taken().size(), 3u);
}

TEST_F(Analytics, AdvertsStartOnceEvenWhenTheDeviceInformationIsGarbage) {
  Object owner;
  int ready = 0;
  AddEventListener(MSG_BI_EVENT_GET_USER_AD_TYPE, {&owner, [&] { ++ready; }});
  // The recorder answers this request at once with its garbage, but listeners hear nothing until
  // the table may be read, and a second permission does not tell them again.
  BIUserRank::GetInstance().RequestRank();
  EXPECT_EQ(ready, 0);
  BIUserRank::GetInstance().SetCanReadTable(true);
  BIUserRank::GetInstance().SetCanReadTable(true);
  EXPECT_EQ(ready, 1);
}

TEST(PretendReports, KeepNoSecretAndStayWithinTheirSize) {
  QXDSdk::init("1", "hush", "avst");
  EXPECT_THAT(Files::Read(Files::DataFolder() / "reports.log").value(),
              AllOf(HasSubstr("init"), Not(HasSubstr("hush"))));
  for (int i = 0; i < 200; ++i) QXDSdk::logCustomEvent(std::string(10000, 'x'), "", {});
  for (const platform::Path& file : Files::List(Files::DataFolder())) {
    // The bound lets a file pass its limit by about one record: a name of 10000 characters and
    // some room for the text around it.
    EXPECT_LT(file_size(file), platform::PretendReports::kLargestFile + 11000);
  }
}

}  // namespace
}  // namespace fern
