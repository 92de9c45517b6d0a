#pragma once

namespace fern {

void RegisterCoreComponents();
void RegisterCoreViews();

}  // namespace fern
