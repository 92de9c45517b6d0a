/*
 * Flies a lightning line in two legs, from the cloud to an article and on to the destination, then
 * reports the sprite id and cell. Show sets the route and times the first leg; OnFrame moves the
 * head one step, redraws the line and, on the second leg, takes the article along. The current leg
 * is the front of _routeList and _speedList, which shrink together. Show must come before the
 * first OnFrame, which reads the front of the route.
 */
#include "specials/thunder/thunder_lightning.h"

#include <cmath>
#include <numbers>

#include "assets/resource_manager.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "map/map_transfer.h"
#include "merge/normal_article.h"
#include "platform/draw/line_renderer.h"
#include "platform/draw/particle_system.h"
#include "platform/scene/node.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr char _Lightning[] = "thunderlighting";
constexpr char _line[] = "Line";
constexpr char _hit[] = "thunderhit";
// Units a second of bolt time: out to the article, then back with it.
constexpr float kToArticle = 12;
constexpr float kWithArticle = 30;

}  // namespace

ThunderLightning::ThunderLightning(int spriteId, const Action<int, Cell>& endCallBack)
    : _speedList{kToArticle, kWithArticle}, _spriteId(spriteId), _endCallBack(endCallBack) {
  if (const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy) {
    const Ptr<NormalArticle> article = sprites->GetSprite<NormalArticle>(spriteId);
    _normalArticle = article;
    // This state stays on the article during the flight, and End takes it off again.
    if (article) article->AddState(ARTICLE_BY_THUNDER);
  }
}

ThunderLightning::~ThunderLightning() { Hide(); }

void ThunderLightning::Show(Vec3 origin, Vec3 target, Vec3 destination) {
  _originPos = origin;
  _referencePos = origin;
  _movePos = origin;
  _routeList = {target, destination};
  _moveTime = 0;
  // A target 6 units away at 12 a second takes 0.5 of bolt time, about 25 steps of kStep.
  _totalTime = glm::distance(origin, target) / _speedList[0];
  _destinationCoordinate = MapTransfer::ConvertWorldToCell(destination);
  if (!_tr) {
    _tr = ResourceManager::GetInstance().Instantiate(_Lightning);
    if (_tr) {
      _tr->SetName(_Lightning);
      if (const Ref<platform::Node> line = _tr->Find(_line))
        _lineRenderer = line->GetComponent<platform::LineRenderer>();
    }
  }
  if (_tr) _tr->SetPosition(origin);
  SetLine();
}

bool ThunderLightning::OnFrame() {
  if (_isEnd) return true;
  _moveTime += kStep;
  // The cap puts the head exactly on the point when a step overshoots, and a leg of no length
  // counts as done instead of dividing by zero.
  const float along = _totalTime > 0 ? std::min(_moveTime / _totalTime, 1.0f) : 1.0f;
  _movePos = _referencePos + (_routeList.front() - _referencePos) * along;
  SetLine();
  // Must run before the route shrinks, so that the last tick still sets the article on the
  // destination.
  MoveArticle();
  if (_hitGo) _hitGo->SetPosition(_movePos);
  if (_moveTime < _totalTime) return false;
  _routeList.erase(_routeList.begin());
  _speedList.erase(_speedList.begin());
  if (_routeList.empty()) {
    End();
    return true;
  }
  _totalTime = glm::distance(_routeList.front(), _movePos) / _speedList.front();
  _moveTime = 0;
  _referencePos = _movePos;
  if (_routeList.size() == 1) PlayHit();
  return false;
}

// The bolt turns about z towards its head and reaches it.
void ThunderLightning::SetLine() {
  if (!_tr) return;
  const Vec3 heading = _movePos - _originPos;
  const Vec3 right(1, 0, 0);
  const float length = glm::length(heading);
  float degrees = 0;
  if (length > 0) {
    degrees = std::acos(std::clamp(glm::dot(heading, right) / length, -1.0f, 1.0f)) * 180 / std::numbers::pi_v<float>;
    // The arc cosine gives only 0 to 180, so the cross product supplies the sign: a heading of (0,
    // -2, 0) gives 90, its cross z is 2, and the bolt turns to -90.
    if (glm::cross(heading, right).z > 0) degrees = -degrees;
  }
  _tr->SetLocalEulerAngles({0, 0, degrees});
  if (!_lineRenderer) return;
  // The line runs along the bolt's own x axis, from the cloud to the head.
  _lineRenderer->positions.resize(2);
  _lineRenderer->positions[1] = Vec3(length, 0, 0);
}

// On the way back the article rides on the bolt's head.
void ThunderLightning::MoveArticle() {
  if (_routeList.size() != 1) return;
  const Ptr<NormalArticle> article = _normalArticle.Lock();
  if (article && !article->MonitorDead()) article->SetTfLogicPos(_movePos);
}

void ThunderLightning::PlayHit() {
  _hitGo = ResourceManager::GetInstance().Instantiate(_hit);
  if (!_hitGo) return;
  _hitGo->SetName(_hit);
  _hitGo->SetPosition(_movePos);
  _hitParticle = _hitGo->GetComponentInChildren<platform::ParticleSystem>();
  _hitGo->SetActive(true);
  if (_hitParticle) _hitParticle->Play(true);
  _hitGo->DestroyAfter(1);
}

void ThunderLightning::End() {
  if (_isEnd) return;
  // Set before the call back, so a second End returns early and the listener hears of the bolt
  // once.
  _isEnd = true;
  Hide();
  if (const Ptr<NormalArticle> article = _normalArticle.Lock()) article->RemoveState(ARTICLE_BY_THUNDER);
  _endCallBack(_spriteId, _destinationCoordinate);
}

void ThunderLightning::Hide() {
  // Emptying the handle lets the destructor call this again after End without destroying the node
  // twice.
  if (_tr) std::exchange(_tr, nullptr)->Destroy();
  _lineRenderer = nullptr;
}

}  // namespace fern
