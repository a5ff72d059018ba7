// The game with the test-only file layer under its store: what the crash and full-disk
// tests run. Without LAPYARD_TEST_FAULT it is the game as shipped.
#include "app/App.h"
#include "support/FaultVfs.h"

int main(int argc, char** argv) {
  lapyard::test::InstallFaultVfs(lapyard::test::FaultPlanFromEnvironment());
  return lapyard::RunApp(argc, argv);
}
