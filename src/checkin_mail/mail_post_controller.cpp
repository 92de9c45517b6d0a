/*
 * Collects goods into parcels by level and bundle id, and hands them to the listeners when a
 * level's mail is popped. The public send methods each wrap their goods in a content and end in
 * Send, which adds it to the parcel and syncs. PopMail empties the level first and then delivers
 * parcel by parcel. After loading, the claims kept in the same record are sent again.
 */
#include "checkin_mail/mail_post_controller.h"

#include "base/format.h"
#include "base/lists.h"
#include "core/time/scheduler.h"
#include "platform/app/log.h"

namespace fern {
namespace {

// The parcel has left the mailbox already, so one failure must not cost the player the rest of it.
template <class Listeners, class... Args>
void Tell(std::string_view name, const Listeners& listeners, const Args&... args) {
  // The guard covers one call, so Deliver goes on with the next content after a failure. Only a
  // std::exception is caught; anything else thrown gets through.
  try {
    listeners(args...);
  } catch (const std::exception& failure) {
    platform::Log::Write(
        {platform::LogType::Error, Format("There are something wrong in {0} delegate", name), failure.what()});
  }
}

}  // namespace

// Once the player's other stores, which settle the claims, have loaded and the web service knows who asks.
void MailPostController::ParseData() {
  // A claim made later needs no timer from here, because Claim sends it itself.
  if (data->Claims.empty()) return;
  Scheduler::GetInstance().Schedule(1000, {this, [this] { claims->SendOpenClaims(); }}, TimeType::LocalTimeIngorePause);
}

void MailPostController::SendMailBySprite(int levelId, int spriteId, int64_t spriteType, int count,
                                          std::string_view bundleId, int wrapId) {
  Send(levelId, bundleId, Make<MailSpriteContent>(spriteId, spriteType, count), wrapId);
}

void MailPostController::SendMailByArticle(int levelId, int articleId, std::string_view bundleId, int wrapId) {
  Send(levelId, bundleId, Make<MailArticleContent>(articleId), wrapId);
}

void MailPostController::SendMailByArticle(int levelId, int articleId, int amount, std::string_view bundleId,
                                           int wrapId) {
  // An amount of 3 adds three separate contents, each told on its own; zero or less adds none.
  for (int i = 0; i < amount; ++i) SendMailByArticle(levelId, articleId, bundleId, wrapId);
}

void MailPostController::SendMailByArticle(int levelId, const std::vector<int>& articleIds, std::string_view bundleId,
                                           int wrapId) {
  for (const int articleId : articleIds) SendMailByArticle(levelId, articleId, bundleId, wrapId);
}

void MailPostController::SendMailByDrop(int levelId, int dropId, std::string_view bundleId, int wrapId) {
  Send(levelId, bundleId, Make<MailDropContent>(dropId), wrapId);
}

void MailPostController::PopMail(int levelId) {
  // The parcels are out of the data before a listener runs. A listener that sends mail to this
  // level thus starts a new parcel, which waits for the next pop, and does not alter the one being
  // read.
  const std::vector<Ptr<MailData>> parcels = data->TryPopMail(levelId);
  if (parcels.empty()) return;
  for (const Ptr<MailData>& parcel : parcels) Deliver(*parcel);
  SyncData();
}

void MailPostController::Send(int levelId, std::string_view bundleId, const Ptr<MailContent>& content, int wrapId) {
  const Ptr<MailData> parcel = data->AcquiredMailData(levelId, bundleId);
  parcel->Contents.push_back(content);
  // The wrap belongs to the whole parcel and the last send decides it: goods sent with 3 and then
  // 5 under one bundle id all arrive with 5.
  parcel->WrapID = wrapId;
  SyncData();
}

void MailPostController::Deliver(const MailData& parcel) const {
  const int wrapId = parcel.WrapID;
  std::vector<int> articles;
  std::vector<SpriteMailData> sprites;
  // Articles 7 and 8 are told as 8, then 7, and the list event gets them in that reversed order
  // too.
  for (int i = Count(parcel.Contents) - 1; i >= 0; --i) {
    const Ptr<MailContent>& content = parcel.Contents[i];
    if (const auto article = content.As<MailArticleContent>()) {
      Tell("onMailArticle", _onMailArticle, article->Article, wrapId);
      articles.push_back(article->Article);
    } else if (const auto drop = content.As<MailDropContent>()) {
      Tell("onMailDrop", _onMailDrop, drop->DropID, wrapId);
    } else if (const auto sprite = content.As<MailSpriteContent>()) {
      Tell("onMailSprite", _onMailSprite, sprite->SpriteId, sprite->SpriteType, sprite->SpriteCount, wrapId);
      sprites.push_back({sprite->SpriteId, sprite->SpriteType, sprite->SpriteCount});
    }
  }
  // These events repeat goods already told one by one, so a handler on both kinds meets each
  // article or sprite twice. Drops have no list event.
  if (!articles.empty()) Tell("onMailArticles", _onMailArticles, articles, wrapId);
  if (!sprites.empty()) Tell("onMailSpriteDatas", _onMailSpriteDatas, sprites, wrapId);
}

}  // namespace fern
