#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// What the two things that can be attacked, creatures and articles, do alike with the attackers bound to them.
namespace fern {

struct ProgressArgs;

// One attacker bound to a target, and whether it has reached it.
struct BoundAttacker {
  BoundAttacker(int id, bool isAttacking) : ID(id), IsAttacking(isAttacking) {}
  int ID;
  bool IsAttacking;
};

// Each step gives false, changes nothing and logs "<target>, <step> error, Sprite ID: <id>" when the attacker is
// bound already (on binding), or not bound (else).
bool BindAttacker(std::vector<BoundAttacker>& attackers, int id, std::string_view target);
bool ReadyAttacker(std::vector<BoundAttacker>& attackers, int id, std::string_view target);
bool UnbindAttacker(std::vector<BoundAttacker>& attackers, int id, std::string_view target);

// Tells every attacker how the target stands after a hit. A report may unbind an attacker, so the list is walked as
// it stood before.
void ReportHit(std::vector<BoundAttacker> attackers, int targetId, int64_t targetFunction, const ProgressArgs& progress,
               bool dead);
// Asks every attacker to let go of the target. Each one that does leaves the list at once.
void ReleaseAttackers(const std::vector<BoundAttacker>& attackers, int targetId, int64_t targetFunction);

}  // namespace fern
