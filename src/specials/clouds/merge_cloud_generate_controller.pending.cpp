/*
 * The bodies are empty, so a merge passed to them queues no cloud and rains nothing.
 */
#include "specials/clouds/merge_cloud_generate_controller.h"

namespace fern {

void MergeCloudGenerateController::GenerateMergeCloud(int, bool, const std::vector<Cell>&, Cell, int) {}
void MergeCloudGenerateController::Update(float) {}
void MergeCloudGenerateController::Release() {}

}  // namespace fern
