#include <gtest/gtest.h>

#include <string>

#include "account/feedback_sender.h"

namespace fern {
namespace {

// Only an envelope whose code is exactly 200 says that the words were taken; a code that an int would cut down to
// 200 (2^32 + 200) or that is not a whole number is a refusal.
TEST(FeedbackReply, OnlyACodeOfTwoHundredIsTaken) {
  struct Case {
    const char* reply;
    bool taken;
  };
  const Case cases[] = {
      {R"({"code":200})", true},
      {R"({"code":200,"msg":"ok"})", true},
      {R"({"code":4294967496})", false},
      {R"({"code":18446744073709551816})", false},
      {R"({"code":-4294967096})", false},
      {R"({"code":200.0})", false},
      {R"({"code":"200"})", false},
      {R"({"code":500})", false},
      {R"({})", false},
      {R"([200])", false},
      {"not json", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(FeedbackSender::Accepted(c.reply), c.taken) << c.reply;
}

}  // namespace
}  // namespace fern
