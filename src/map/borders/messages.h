#pragma once

#include "base/geometry.h"
#include "core/bus/message.h"

namespace fern {

// Why a sprite is to have a border under it.
enum class BorderFunctionEnum { PreMerge, Choose, AIPreview, BuildNoBind, ChooseToInfectedCell };

// The sprite's id, the reason, and whether the border lies at the logic position, follows the sprite, blinks and has an
// addition. A base border keeps the others away, and stays until its own message removes it.
FERN_MESSAGE(MSG_BOTTOM_ADD_BORDER, int, BorderFunctionEnum, bool, bool, bool, bool);
FERN_MESSAGE(MSG_BOTTOM_REMOVE_BORDER, int);
FERN_MESSAGE(MSG_BOTTOM_ADD_BASE_BORDER, int, BorderFunctionEnum, bool, bool, bool, bool);
FERN_MESSAGE(MSG_BOTTOM_REMOVE_BASE_BORDER, int);
// The same marks under the articles of the held one's kind, and whether the held one builds faster.
FERN_MESSAGE(MSG_BOTTOM_ADD_SAME_BORDER, int, BorderFunctionEnum, bool, bool, bool, bool);
FERN_MESSAGE(MSG_BOTTOM_REMOVE_SAME_BORDER, int);
FERN_MESSAGE(MSG_BORDER_CHOOSE_STATUS, bool);

// Red marks: on the polluted cells under a dragged article, and on the cell under the shovel.
FERN_MESSAGE(MSG_CELL_SET_INFECT_BORDER, int64_t, Cell, Vec3);  // sprite type, size, world position
FERN_MESSAGE(MSG_CELL_CLEAR_INFECT_BORDER);
FERN_MESSAGE(MSG_CELL_ADD_BORDER, Cell, Cell);  // a size that is ignored, the cell
FERN_MESSAGE(MSG_CELL_REMOVE_BORDER, Cell);

}  // namespace fern
