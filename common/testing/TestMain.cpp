// The main of every test program.
#include <gtest/gtest.h>

#include "testing/TestDiagnostics.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  InstallTestDiagnostics();
  return RUN_ALL_TESTS();
}
