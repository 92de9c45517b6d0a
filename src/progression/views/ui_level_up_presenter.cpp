#include "progression/views/ui_level_up_presenter.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "ads_analytics/obtain_path.h"
#include "base/routine.h"
#include "checkin_mail/mail_post_controller.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/util/game_coroutine_util.h"
#include "level/bubble_item.h"
#include "level/messages.h"
#include "map/map_transfer.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/player_data_helper.h"
#include "persistence/player/player_score_proxy.h"
#include "platform/app/random.h"
#include "platform/draw/camera.h"
#include "progression/messages.h"
#include "progression/views/ui_level_up_model.h"
#include "progression/views/ui_level_up_view.h"
#include "shop/grant_save.h"
#include "specials/bubbles/bubble_landing.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kArticle = 1;
constexpr int kCreature = 524288;
constexpr int kLevelUpBubble = 10;

bool IsSprite(int type) { return type == kArticle || type == kCreature; }

bool IsGranted(int type) {
  return type == GAMEOBJECT_FIGURE_DIAMOND || type == GAMEOBJECT_FIGURE_HEROIC_MAGIC_VALUE ||
         type == GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT || type == GAMEOBJECT_FIGURE_HEROIC_PHYSICAL_VALUE;
}

// Awards that wait for their second; each is granted once, by its routine or by SendPendingAwards.
struct PendingAward {
  int levelId = 0;  // the home map that they are for
  int level = 0;    // the highest level announced, recorded as rewarded once they are granted
  UILevelUpPresenter::Awards awards;
  bool sent = false;
};

std::vector<std::shared_ptr<PendingAward>>& Pending() {
  static std::vector<std::shared_ptr<PendingAward>> pending;
  return pending;
}

// An article drops in a bubble somewhere in the cell in the middle of the view, or in the nearest one where the player
// finds it.
void DropArticle(const ScoreSystem_TableData::Award& award) {
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  const Ref<platform::Camera> camera = platform::Camera::Main();
  const Cell cell = MapTransfer::ConvertWorldToCell(camera->GetNode().Position());
  const float x = static_cast<float>(cell.x) + platform::Random::Value();
  const float y = static_cast<float>(cell.y) + platform::Random::Value();
  const BubbleItem item{
      .tableId = award.articleID, .count = award.count, .articleState = 1, .toLevelId = map->LevelId()};
  Notify(MSG_DROP_BUBBLE_ITEM, kLevelUpBubble, std::vector<BubbleItem>{item},
         BubbleLanding::Near(kLevelUpBubble, MapTransfer::ConvertCellInterpolatedToWorld({x, y})));
}

// Without a map or its camera, as when the game is leaving, the article waits in the mailbox for its home map. The
// mailbox is written with the rest of the grant.
void MailArticle(const ScoreSystem_TableData::Award& award, int levelId) {
  const Ptr<MailPostController>& mail = GameServer::GetInstance().mailPost;
  if (!mail) return;
  mail->SendMailByArticle(levelId, award.articleID, award.count, MailPostData::GetMailBundleID(), kLevelUpBubble);
}

void Grant(PendingAward& pending, bool leaving) {
  if (std::exchange(pending.sent, true)) return;
  std::erase_if(Pending(), [&](const auto& entry) { return entry.get() == &pending; });
  const Vec3 from = UILevelUpView::GetContentPos();
  for (const ScoreSystem_TableData::Award& award : pending.awards) {
    // A creature stands on the popup among the awards but is not granted: a level that brings a helper awards an
    // article that hatches one.
    if (award.type == kArticle) {
      const bool onMap = !leaving && GameServer::GetInstance().mapProxy && platform::Camera::Main();
      if (onMap) {
        DropArticle(award);
      } else {
        MailArticle(award, pending.levelId);
      }
    } else if (IsGranted(award.type)) {
      if (!leaving) Notify(MSG_COIN_MODIFY_VALUE_ANIMATION, int64_t{award.type}, award.count, from, Action<float>());
      CoinHelper::OperationNumber(award.type, award.count, MonitorOperation::Plus, BI::ObtainPath::副本升级);
    }
  }
  PlayerScoreProxy& scores = *GameServer::GetInstance().player->playerScoreProxy;
  if (!scores.QuerySendRewardOrNot(pending.levelId, pending.level)) {
    scores.SendLevelUpReward(pending.levelId, pending.level);
  }
  // The awards, their bubble on the map and the level recorded as rewarded reach the disk together; on the way out the
  // quit or the logout writes them.
  if (!leaving) SaveGrantNow();
}

Routine SendAward(std::shared_ptr<PendingAward> pending) {
  co_await Seconds(1);
  Grant(*pending, false);
}

}  // namespace

void UILevelUpPresenter::SetModel(const Ptr<UILevelUpModel>& model) {
  m_model = model;
  if (!model || model->tableDatas.empty()) return;
  const ScoreSystem_TableData& last = *model->tableDatas.back();
  View().RefreshRewards(last.awardList);
  View().SetLevel(last.level);
  const auto pending = std::make_shared<PendingAward>(
      PendingAward{.levelId = last.levelID, .level = last.level, .awards = SummaryData(*model)});
  Pending().push_back(pending);
  if (const auto host = GameCoroutineUtil::Instance()) host->StartCoroutine(SendAward(pending));
}

UILevelUpPresenter::Awards UILevelUpPresenter::SummaryData(const UILevelUpModel& model) {
  Awards sprites;
  Awards summed;
  for (const Ptr<ScoreSystem_TableData>& row : model.tableDatas) {
    for (const ScoreSystem_TableData::Award& award : row->awardList) {
      if (IsSprite(award.type)) {
        sprites.push_back(award);
        continue;
      }
      const auto same = std::ranges::find(summed, award.type, &ScoreSystem_TableData::Award::type);
      if (same == summed.end()) {
        summed.push_back(award);
      } else {
        same->count += award.count;
      }
    }
  }
  sprites.insert(sprites.end(), summed.begin(), summed.end());
  return sprites;
}

void UILevelUpPresenter::SendPendingAwards() {
  const auto pending = Pending();
  for (const auto& entry : pending) Grant(*entry, true);
}

bool UILevelUpPresenter::IsOwed(int homeLevelId, int level) {
  return std::ranges::any_of(Pending(), [&](const auto& entry) {
    return !entry->sent && entry->levelId == homeLevelId && entry->level >= level;
  });
}

}  // namespace fern
