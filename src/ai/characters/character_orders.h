#pragma once

#include <cstdint>

namespace fern {

class CharacterSprite;
enum class DecisionReason;

// The few ways in which one piece of a creature's work hands it to the next.
namespace CharacterOrders {

// Tells the function under this bit which target to bind to next; logs when the creature has no such function.
void SetExpectedTargetID(CharacterSprite& creature, int64_t functionType, int targetId);
// Breaks off whatever the creature is doing: work is unbound, a load is put down.
void InterruptCurrentFunction(CharacterSprite& creature);
void DoFunction(CharacterSprite& creature, int64_t functionType, DecisionReason reason);
// Back to idling, by its own choice.
void BackToIdle(CharacterSprite& creature);

}  // namespace CharacterOrders

}  // namespace fern
