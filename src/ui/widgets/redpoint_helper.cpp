/*
 * Answers on demand whether a red point should show, from the current state of the systems, shop,
 * dial and mail; nothing is cached here but the shop control. The entrance checks build on one
 * another, and the map check joins them for two levels.
 */
#include "ui/widgets/redpoint_helper.h"

#include "checkin_mail/mail_post_controller.h"
#include "core/features/system_management.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "persistence/player.h"
#include "shop/ui_shop_red_points_control.h"
#include "shop/worker_physical_shop_control.h"

namespace fern {

namespace {

constexpr int kShop = 204;
constexpr int kDial = 208;

bool IsSystemOpen(int systemId) {
  // A missing manager counts as closed, so no point shows.
  const Ptr<SystemManagement>& systems = GameServer::GetInstance().systemManagement;
  return systems && systems->IsSystemOpen(systemId);
}

bool HasMail(int levelId) {
  const Ptr<MailPostController>& mail = GameServer::GetInstance().mailPost;
  return mail && mail->IsMailThere(levelId);
}

}  // namespace

bool RedpointHelper::EntranceItemRewardBoxActivity(int levelId) {
  return IsSystemOpen(kShop) && ShopRedPointsControl().FreeGoodsCanBeCollect(levelId);
}

bool RedpointHelper::EntranceItemDialActivity() {
  if (!IsSystemOpen(kDial)) return false;
  const Ptr<Player>& player = GameServer::GetInstance().player;
  if (!player || !player->workerPhysicalShopControl) return false;
  const WorkerPhysicalShopControl& dial = *player->workerPhysicalShopControl;
  return !dial.IsAllPlayed() && dial._IsCooling() && !dial._IsPlayed();
}

bool RedpointHelper::EntranceItemRedPointActivity(int levelId) {
  return EntranceItemRewardBoxActivity(levelId) ||
         (levelId == GameConstants::HeroicInstanceLevelID && EntranceItemDialActivity());
}

bool RedpointHelper::MapRedPointActive() {
  using namespace GameConstants;
  // Mail counts here but not in EntranceItemRedPointActivity: a parcel alone lights the map while
  // both entrances stay dark.
  return EntranceItemRewardBoxActivity(HeroicInstanceLevelID) || EntranceItemDialActivity() ||
         EntranceItemRewardBoxActivity(PetsEdenLevelID) || HasMail(HeroicInstanceLevelID) || HasMail(PetsEdenLevelID);
}

UIShopRedPointsControl& RedpointHelper::ShopRedPointsControl() {
  // Built on the first call and shared by later ones, so the returned reference stays valid
  // between calls.
  static const Ptr<UIShopRedPointsControl> shopRedPointsControl = Make<UIShopRedPointsControl>();
  return *shopRedPointsControl;
}

}  // namespace fern
