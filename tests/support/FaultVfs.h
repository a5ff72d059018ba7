#pragma once
// A test-only file layer under SQLite that wraps the system's and can end the process or
// fail writes at a chosen write, for the crash and full-disk tests. Installed as SQLite's
// default, so the store under test opens through it without knowing.
//
// Modes, counting every write to any database, log or journal file from the start:
//   Kill at N   the Nth write does not happen: the process ends at once (_exit), as a kill
//               there would, with everything written before it in the system's hands.
//   Full from N the Nth and every later write fails as a full disk does (SQLITE_FULL, errno
//               ENOSPC).
// With a report file, every sync of a write-ahead log appends "WRITES COMMITS" to it: the
// writes so far, and the transactions whose commit frame was written before that sync, so
// a test knows which transactions were durable before each write; a normal exit appends
// "end WRITES COMMITS".

#include <string>

namespace lapyard::test {

enum class FaultMode { None, Kill, Full };

struct FaultPlan {
  FaultMode mode = FaultMode::None;
  long at = 0;             // the write it strikes (1 = the first)
  std::string reportFile;  // empty: no report
};

// Reads LAPYARD_TEST_FAULT ("kill:N", "full:N" or empty) and LAPYARD_TEST_FAULT_REPORT.
FaultPlan FaultPlanFromEnvironment();

// Registers the layer as SQLite's default; call before any database opens.
void InstallFaultVfs(const FaultPlan& plan);

}  // namespace lapyard::test
