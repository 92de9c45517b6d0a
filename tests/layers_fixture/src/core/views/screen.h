#pragma once

#include "app/game_app.h"
