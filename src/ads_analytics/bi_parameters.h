#pragma once

// The parameters live beneath the world that sends events, in core/. This header stays until the files that include
// it here have moved over.
#include "core/bi_parameters.h"
