/*
 * Gives GameVersion inert bodies: a shared instance whose constructor loads no version file, an
 * empty version text, and upgrade and release calls that do nothing.
 */
#include "assets/version/game_version.h"

namespace fern {

GameVersion& GameVersion::GetInstance() {
  static GameVersion none{};
  return none;
}

std::string GameVersion::CompleteFullVersion() const { return {}; }

void GameVersion::CheckUpgrade() {}

void GameVersion::Release() {}

GameVersion::GameVersion() = default;

}  // namespace fern
