#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/format.h"
#include "checkin_mail/mail_post_controller.h"
#include "core/game_server.h"
#include "platform/app/files.h"
#include "tests/support/another_run.h"
#include "tests/support/map_game.h"

namespace fern {
namespace {

using platform::Files;

// A map that the test never opens, so its parcels wait.
constexpr int kFarMap = 9997;

// What the listeners hear, in order.
struct Delivery : Object {
  explicit Delivery(MailPostController& mail) {
    mail._onMailArticle.Add({this, [this](int id, int wrap) { heard.push_back(Format("a{0}/{1}", id, wrap)); }});
    mail._onMailDrop.Add({this, [this](int id, int wrap) { heard.push_back(Format("d{0}/{1}", id, wrap)); }});
    mail._onMailSprite.Add({this, [this](int id, int64_t, int count, int wrap) {
                              heard.push_back(Format("s{0}x{1}/{2}", id, count, wrap));
                            }});
    mail._onMailArticles.Add({this, [this](std::vector<int> ids, int) {
                                std::string line = "articles";
                                for (const int id : ids) line += Format(" {0}", id);
                                heard.push_back(line);
                              }});
  }
  std::vector<std::string> heard;
};

void SendParcel(MailPostController& mail) {
  mail.SendMailByArticle(kFarMap, 501, "gift", 1);
  mail.SendMailBySprite(kFarMap, 40101, 524288, 2, "gift", 1);
  mail.SendMailByDrop(kFarMap, 77, "gift", 3);
  mail.SendMailByArticle(kFarMap, 502, "gift", 3);
}

TEST(MailPost, AParcelIsDeliveredOnceLastContentFirstAndWithTheLastWrap) {
  MapGame game;
  MailPostController& mail = *GameServer::GetInstance().mailPost;
  SendParcel(mail);
  EXPECT_TRUE(mail.IsMailThere(kFarMap));
  // Drops wait unrolled: they are counted by their drop id, and only as drops.
  EXPECT_EQ(mail.CountDropsWaiting(kFarMap, 77), 1);
  EXPECT_EQ(mail.CountDropsWaiting(kFarMap, 501), 0);
  EXPECT_EQ(mail.CountWaiting(kFarMap, 77), 0);
  const Delivery delivery(mail);
  mail.PopMail(kFarMap);
  const std::vector<std::string> expected = {"a502/3", "d77/3", "s40101x2/3", "a501/3", "articles 502 501"};
  EXPECT_EQ(delivery.heard, expected);
  EXPECT_FALSE(mail.IsMailThere(kFarMap));
  EXPECT_EQ(mail.CountDropsWaiting(kFarMap, 77), 0);
  mail.PopMail(kFarMap);
  EXPECT_EQ(delivery.heard.size(), expected.size());
}

TEST(MailPost, ParcelsOutlastARestartSortedByKind) {
  const std::filesystem::path folder = Files::MakeTemporaryFolder();
  InAnotherRun([&] {
    MapGame game({.dataFolder = folder});
    SendParcel(*GameServer::GetInstance().mailPost);
    game.Wait(1);
  });

  MapGame game({.dataFolder = folder});
  MailPostController& mail = *GameServer::GetInstance().mailPost;
  ASSERT_TRUE(mail.IsMailThere(kFarMap));
  const Delivery delivery(mail);
  mail.PopMail(kFarMap);
  // The archive keeps articles, drops and sprites apart.
  const std::vector<std::string> expected = {"s40101x2/3", "d77/3", "a502/3", "a501/3", "articles 502 501"};
  EXPECT_EQ(delivery.heard, expected);
}

// A parcel kept with a wrap that names no bubble comes in the reward bubble, where its goods would have gone nowhere.
TEST(MailPost, AParcelKeptWithoutABubbleComesInTheRewardBubble) {
  const std::filesystem::path folder = Files::MakeTemporaryFolder();
  InAnotherRun([&] {
    MapGame game({.dataFolder = folder});
    MailPostController& mail = *GameServer::GetInstance().mailPost;
    mail.SendMailByArticle(kFarMap, 501, "old", 0);
    mail.SendMailByArticle(kFarMap, 502, "shop", 1);
    game.Wait(1);
  });

  MapGame game({.dataFolder = folder});
  MailPostController& mail = *GameServer::GetInstance().mailPost;
  const Delivery delivery(mail);
  mail.PopMail(kFarMap);
  const std::vector<std::string> expected = {"a501/3", "articles 501", "a502/1", "articles 502"};
  EXPECT_EQ(delivery.heard, expected);
}

// A repair of a parcel in which one sprite was sent more than once keeps the last of each, for the delivery that
// follows it in the same run and for the runs after it.
TEST(MailPost, ARepairOfRepeatedSpritesKeepsTheLastOfEach) {
  const std::filesystem::path folder = Files::MakeTemporaryFolder();
  InAnotherRun([&] {
    MapGame game({.dataFolder = folder});
    MailPostController& mail = *GameServer::GetInstance().mailPost;
    mail.SendMailBySprite(kFarMap, 40101, 524288, 2, "gift", 1);
    mail.SendMailByArticle(kFarMap, 501, "gift", 1);
    mail.SendMailBySprite(kFarMap, 40102, 524288, 1, "gift", 1);
    mail.SendMailBySprite(kFarMap, 40101, 524288, 5, "gift", 1);
    game.Wait(1);
  });
  const std::vector<std::string> expected = {"s40101x5/1", "s40102x1/1", "a501/1", "articles 501"};
  InAnotherRun([&] {
    MapGame game({.dataFolder = folder});
    MailPostController& mail = *GameServer::GetInstance().mailPost;
    mail.TryWipeOffRepeatMails(kFarMap);
    game.Wait(1);
    mail.SendMailByArticle(kFarMap + 1, 502, "other", 1);  // a save of the mailbox after the repair
    game.Wait(1);
  });

  MapGame game({.dataFolder = folder});
  MailPostController& mail = *GameServer::GetInstance().mailPost;
  const Delivery delivery(mail);
  mail.PopMail(kFarMap);
  EXPECT_EQ(delivery.heard, expected);

  mail.SendMailBySprite(kFarMap, 40103, 524288, 1, "again", 1);
  mail.SendMailBySprite(kFarMap, 40103, 524288, 4, "again", 1);
  mail.TryWipeOffRepeatMails(kFarMap);
  const Delivery sameRun(mail);
  mail.PopMail(kFarMap);
  EXPECT_EQ(sameRun.heard, std::vector<std::string>{"s40103x4/1"});
}

}  // namespace
}  // namespace fern
