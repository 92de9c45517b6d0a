#include "ai/combat/bullet_shell.h"

#include "ai/characters/parabola_move.h"
#include "core/effects/effect_manager.h"
#include "core/game_server.h"
#include "map/cell_proxy.h"
#include "map/cell_state.h"
#include "map/global_grid.h"
#include "map/messages.h"
#include "map/occupancy/treasure_proxy.h"

namespace fern {
namespace {

// Which of the nine cells around the target a pattern hits, indexed 3 * (dx + 1) + (dy + 1).
bool InPattern(float damageRange, int index) {
  if (damageRange == 2) return index == 1 || index == 3 || index == 4 || index == 5 || index == 7;
  if (damageRange == 3) return index % 2 == 0;
  if (damageRange == 4) return true;
  return index == 4;
}

bool CanBeFouled(CellState state) {
  return state == CellState::Normal || state == CellState::Infected || state == CellState::Curing;
}

// Arcs to a cell and fouls a pattern of cells around it; it hurts no sprite.
class BulletShell final : public BulletBase {
 public:
  using BulletBase::BulletBase;

  void Init() override {
    BulletBase::Init();
    if (!_valid) return;
    _targetPos = GlobalGrid::ConvertCellToWorld(_bulletData._targetCoordinate);
    const float distance = glm::distance(_position, _targetPos);
    const float speed = _bulletData._speed;
    // A shell fired at its own point has no arc to fly: it lands at once.
    const float gravity = distance > 0 ? 8 * speed * speed * 0.2f / distance : 0;
    _parabolaMove->Init(_position, _targetPos, speed, gravity);
    _parabolaMove->Start();
    OnFrame();
  }

  void OnFrame() override {
    if (!_valid) return;
    _position = _parabolaMove->Update();
    Place();
    if (glm::distance(_position, _targetPos) <= 0.3f) Land();
  }

 private:
  void Land() {
    _valid = false;
    const Ptr<TreasureProxy>& occupancy = GameServer::GetInstance().treasureProxy;
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if (!InPattern(_bulletData._damageRange, 3 * (dx + 1) + (dy + 1))) continue;
        const Cell cell = _bulletData._targetCoordinate + Cell(dx, dy);
        const CellProxy* model = occupancy ? occupancy->GetModel(cell) : nullptr;
        if (!model || !CanBeFouled(model->State())) continue;
        Notify(MSG_CELL_DO_INFECT, cell, static_cast<int>(_bulletData._damage));
      }
    }
    EffectManager::GetInstance().AddToWorld(_bulletData.hitEffect,
                                            GlobalGrid::ConvertCellToWorld(_bulletData._targetCoordinate));
  }

  Vec3 _targetPos{0};
  Ptr<ParabolaMove> _parabolaMove = Make<ParabolaMove>();
};

}  // namespace

Ptr<BulletBase> MakeShell(const BulletData& data) { return Make<BulletShell>(data); }

}  // namespace fern
