/*
 * Gives LoginGame and ParseData empty bodies, which leave the data untouched.
 */
#include "persistence/player/general_game_proxy.h"

namespace fern {

void GeneralGameProxy::LoginGame() {}

void GeneralGameProxy::ParseData() {}

}  // namespace fern
