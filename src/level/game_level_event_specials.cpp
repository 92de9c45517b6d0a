// What the open map makes of weather, purple balls, air balloons and the incidents of its level.

#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/messages.h"
#include "ai/monsters/monster_incident.h"
#include "base/format.h"
#include "core/bi_parameters.h"
#include "core/game_constants.h"
#include "core/logger.h"
#include "level/game_level_event.h"
#include "level/level_persistent_controller.h"
#include "level/level_persistent_data.h"
#include "level/level_system.h"
#include "level/messages.h"
#include "merge/articles/article_body_inner_child.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "platform/draw/camera.h"
#include "specials/incidents/flotage_incident.h"
#include "specials/incidents/incident_manager.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/data/air_balloon_sprite_data.h"
#include "sprites/data/character_sprite_data.h"
#include "sprites/data/flotage_sprite_data.h"
#include "sprites/data/purple_ball_sprite_data.h"
#include "sprites/data/thunder_article_data.h"
#include "sprites/sprite_proxy.h"

namespace fern {

using namespace GameConstants;

// Only these three kinds, each by its whole value.
void GameLevelEvent::OnDropCloudEvent(DropEntityData dropEntityData) {
  if (dropEntityData.dropItemType == GAMEOBJECT_SPRITE_THUNDER) {
    CreateThunder(dropEntityData);
  } else if (dropEntityData.dropItemType == GAMEOBJECT_CLOUD) {
    CreateCloud(dropEntityData);
  } else if (dropEntityData.dropItemType == GAMEOBJECT_MERGE_OUTPUT_CLOUD) {
    CreateMergeCloud(dropEntityData);
  }
}

// A cloud that a drop puts inside an article waits there as one of its inner articles.
void GameLevelEvent::CreateCloud(const DropEntityData& dropEntityData) {
  // An INNER drop makes no sprite on the map. It only hands the table id and source type to the
  // article named by sourceSpriteId.
  if (dropEntityData.dropPlaceType == DropPlaceType::INNER) {
    const Ptr<NormalArticle> article = spriteMgr->GetSprite<NormalArticle>(dropEntityData.sourceSpriteId);
    // The lookup is empty when no NormalArticle has that id, and the article may lack an inner
    // body. The drop then comes to nothing, because the return below applies either way and the
    // cloud is not placed on the map instead.
    if (article && article->articleBodyInnerChild) {
      article->articleBodyInnerChild->SetInnerArticle(dropEntityData.tableId, dropEntityData.sourceType);
    }
    return;
  }
  const auto record = Make<NormalArticleData>();
  // The offset counts only here: createPosition (2, 3, 0) with offset (1, 0, 0) puts the cloud at
  // (3, 3, 0). Thunder and merge clouds use createPosition alone.
  record->SetDataValue(dropEntityData.tableId, dropEntityData.createPosition + dropEntityData.offset, true);
  // The record goes out with the message, and the null stands in the place of a birth animation.
  Notify(MSG_CREATE_SPRITE, record, nullptr);
}

void GameLevelEvent::CreateThunder(const DropEntityData& dropEntityData) {
  const auto record = Make<ThunderArticleData>();
  record->SetDataValue(dropEntityData.tableId, dropEntityData.createPosition, true);
  Notify(MSG_CREATE_SPRITE, record, nullptr);
  // One "Weather" report goes out per thunder, with the count as text.
  BIParameters parameters;
  parameters.Add("Thunder_time", "1");
  Notify(MSG_BI_EVENT, std::string("Weather"), parameters);
}

// Takes the same record type as a plain cloud but looks at neither the place type nor the offset,
// so even an INNER drop ends up on the map at createPosition.
void GameLevelEvent::CreateMergeCloud(const DropEntityData& dropEntityData) {
  const auto record = Make<NormalArticleData>();
  record->SetDataValue(dropEntityData.tableId, dropEntityData.createPosition, true);
  Notify(MSG_CREATE_SPRITE, record, nullptr);
}

// The ball's own row is the drop's bubble id; what it gives is the drop's item.
void GameLevelEvent::OnDropPurpleBallEvent(DropEntityData dropEntityData) {
  const auto record = Make<PurpleBallSpriteData>();
  record->SetDataValue(dropEntityData.bubbleId, dropEntityData.createPosition, true);
  // The row id set above tells nothing of the content, so the drop itself has to go along on the
  // record.
  record->SetDropEntityData(dropEntityData);
  Notify(MSG_CREATE_SPRITE, record, nullptr);
}

void GameLevelEvent::OnDropAirBalloonEvent(DropEntityData dropEntityData) {
  const auto record = Make<AirBalloonSpriteData>();
  record->SetDataValue(dropEntityData.bubbleBollId, dropEntityData.createPosition, true);
  // As with the purple ball, the row and the content are separate ids: bubbleBollId picks the
  // balloon, tableId the article it carries.
  record->ArticleId = dropEntityData.tableId;
  Notify(MSG_CREATE_SPRITE, record, nullptr);
}

void GameLevelEvent::OnTriggerIncident(IncidentBase& incident) {
  // The dynamic type picks the handler, and an incident of neither type is ignored. The flotage
  // handler takes its incident as non-const, the monster one only reads it.
  if (auto* flotage = dynamic_cast<FlotageIncident*>(&incident)) return OnTriggerIncidentFlotage(*flotage);
  if (const auto* monster = dynamic_cast<const MonsterIncident*>(&incident)) OnTriggerIncidentMonster(*monster);
}

// Something drifts by, unless its level allows no more of it today.
void GameLevelEvent::OnTriggerIncidentFlotage(FlotageIncident& incident) {
  LevelPersistentController* save = DataController();
  if (!save || !save->data) return;
  // A bound of zero or less means no limit, and such incidents are not counted either. With a
  // bound of 3, a stored count of 2 still passes and a count of 3 stops.
  if (incident.upperBounds > 0) {
    if (save->data->GetIncidentTimes(incident.Id) >= incident.upperBounds) return;
    // The count goes up at the trigger, before the sprite is asked for, so it counts triggers and
    // not sprites that really appeared.
    save->data->AddIncidentTimes(incident.Id);
  }
  const auto [start, end] = incident.GetPath(*save);
  const auto record = Make<FlotageSpriteData>();
  Vec3 position = start;
  if (incident.pathcs == CoordinateSystem::Screen) {
    // The path stays in viewport points; the sprite itself stands where the camera shows the start.
    const Ref<platform::Camera> camera = platform::Camera::Main();
    // Without a main camera the viewport point is used as it is. Either way z is then set to 0,
    // whatever depth the conversion gave.
    position = camera ? camera->ViewportToWorldPoint(start) : start;
    position.z = 0;
  }
  record->SetDataValue(incident.articleId, position, true);
  // The two points below can be read only together with this coordinate system, so the three must
  // be set as one. For a screen path StartPosition therefore differs from the sprite's own
  // position.
  record->Pathcs = incident.pathcs;
  record->StartPosition.Value = start;
  record->EndPostion.Value = end;
  // OnSpriteCreate reads this again to decide whether an arrow should point at the new sprite.
  record->DropType = incident.dropType;
  record->AdId = incident.adId;
  record->DropId = incident.dropId;
  record->Speed = incident.speed;
  record->Manifestation = incident.manifestation;
  Notify(MSG_CREATE_SPRITE, record, nullptr);
  // The factors are fetched for the log line alone and change nothing about the sprite.
  const auto [trigger, running, cooldown] = incident.Factors();
  Logger::Log(Format("毛毛事件{0} 触发, triggerFactor : {1}, runningFactor : {2}, cooldownFactor : {3}, position : {4}",
                     incident.eventId, trigger, running, cooldown,
                     Format("({0}, {1}, {2}), ({3}, {4}, {5})", start.x, start.y, start.z, end.x, end.y, end.z)));
  // Only ad flotage is reported. An appearance is sent as one showing and zero clicks.
  if (incident.dropType == MapEventDropType::Ad) {
    BIParameters parameters;
    parameters.Add("appear_times", "1");
    parameters.Add("click_times", "0");
    BIEventHelper::SendEvent("balloon_appear", parameters);
  }
}

}  // namespace fern
