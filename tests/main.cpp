/*
 * Gives the run a temporary folder before GoogleTest starts any test.
 */
#include <gtest/gtest.h>

#include "tests/support/run_folder.h"

int main(int argc, char** argv) {
  fern::GiveTheRunATemporaryFolder();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
