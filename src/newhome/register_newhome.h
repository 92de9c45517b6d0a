#pragma once

namespace fern {

class UIManager;

void RegisterNewhomeViews(UIManager& views);
// The parts that the new homeland's templates use.
void RegisterNewhomeComponents();

}  // namespace fern
