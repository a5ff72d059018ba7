/*
 * Puts a counting layer between SQLite and the system's file layer. Installing it copies the
 * default VFS, swaps in the functions here and registers the copy as the new default; Open then
 * gives each file a wrapper that holds the system's own file behind it. Most calls go straight
 * through. Write advances the shared counters and applies the plan, and Sync reports the counters,
 * which run over all files together from the start of the process.
 */
#include "support/FaultVfs.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace lapyard::test {
namespace {

FaultPlan g_plan;
sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_vfs;
sqlite3_io_methods g_methods;
long g_writes = 0;
long g_commitFrames = 0;

// SQLite hands out sqlite3_file pointers that are cast back to this struct, so base has to stay
// the first member.
struct FaultFile {
  sqlite3_file base;
  sqlite3_file* real;  // the system layer's file, right after this struct
  bool wal;
};

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<FaultFile*>(f)->real; }

// Only the system's file is closed. Wrapper and file share one block of memory that SQLite
// allocated, so nothing is freed here.
int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 off) { return Real(f)->pMethods->xRead(Real(f), p, n, off); }

int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 off) {
  ++g_writes;
  // Kill at 3 lets two writes through and ends the process on the third. _exit runs no exit
  // handlers, so a killed run leaves no "end" line in the report.
  if (g_plan.mode == FaultMode::Kill && g_writes == g_plan.at) ::_exit(137);
  // Unlike Kill this tests with >=, so a retry fails as well. The failed write still counts, but
  // it returns before the commit check and never reaches the system's file.
  if (g_plan.mode == FaultMode::Full && g_writes >= g_plan.at) {
    errno = ENOSPC;
    return SQLITE_FULL;
  }
  // A log frame's header is written alone; a commit frame carries the database size.
  const auto* bytes = static_cast<const unsigned char*>(p);
  // Bytes 4 to 7 hold the database size in pages, and are zero in a frame that does not end a
  // transaction: 00 00 00 05 counts as a commit, 00 00 00 00 does not. The log's own header is 32
  // bytes long, so the length test passes it by.
  if (reinterpret_cast<FaultFile*>(f)->wal && n == 24 && (bytes[4] | bytes[5] | bytes[6] | bytes[7]) != 0) {
    ++g_commitFrames;
  }
  return Real(f)->pMethods->xWrite(Real(f), p, n, off);
}

int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }

// Opens and closes the file for each line, so that the line has left the stdio buffer before a
// later write can end the process.
void Report(const char* prefix) {
  if (g_plan.reportFile.empty()) return;
  if (FILE* out = std::fopen(g_plan.reportFile.c_str(), "a")) {
    std::fprintf(out, "%s%ld %ld\n", prefix, g_writes, g_commitFrames);
    std::fclose(out);
  }
}

void ReportEnd() { Report("end "); }

// Reports after the real sync and only if it succeeded, so a line never claims commits that a
// failed sync left in doubt. "7 2" means seven writes and two commit frames so far.
int Sync(sqlite3_file* f, int flags) {
  const int rc = Real(f)->pMethods->xSync(Real(f), flags);
  if (rc == SQLITE_OK && reinterpret_cast<FaultFile*>(f)->wal) Report("");
  return rc;
}

int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); }
int Unlock(sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** p) {
  return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, p);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }
int Fetch(sqlite3_file* f, sqlite3_int64 off, int n, void** p) { return Real(f)->pMethods->xFetch(Real(f), off, n, p); }
int Unfetch(sqlite3_file* f, sqlite3_int64 off, void* p) { return Real(f)->pMethods->xUnfetch(Real(f), off, p); }

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  auto* f = reinterpret_cast<FaultFile*>(file);
  // The system's file starts right behind the wrapper, in the extra room that InstallFaultVfs
  // asked for through szOsFile. With a wrapper of 24 bytes and a system file of 120, SQLite
  // allocates 144 and the real file begins at byte 24.
  f->real = reinterpret_cast<sqlite3_file*>(f + 1);
  f->wal = (flags & SQLITE_OPEN_WAL) != 0;
  const int rc = g_real->xOpen(g_real, name, f->real, flags, outFlags);
  // Without methods of its own the file is not open, and SQLite will not close it.
  file->pMethods = f->real->pMethods ? &g_methods : nullptr;
  return rc;
}

// This and the calls below pass g_real in place of the VFS they are given, since the system's
// functions expect their own object.
int Delete(sqlite3_vfs*, const char* name, int syncDir) { return g_real->xDelete(g_real, name, syncDir); }
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return g_real->xAccess(g_real, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) { return g_real->xFullPathname(g_real, name, n, out); }
void* DlOpen(sqlite3_vfs*, const char* name) { return g_real->xDlOpen(g_real, name); }
void DlError(sqlite3_vfs*, int n, char* out) { g_real->xDlError(g_real, n, out); }
void (*DlSym(sqlite3_vfs*, void* h, const char* sym))(void) { return g_real->xDlSym(g_real, h, sym); }
void DlClose(sqlite3_vfs*, void* h) { g_real->xDlClose(g_real, h); }
int Randomness(sqlite3_vfs*, int n, char* out) { return g_real->xRandomness(g_real, n, out); }
int Sleep(sqlite3_vfs*, int micros) { return g_real->xSleep(g_real, micros); }
int CurrentTime(sqlite3_vfs*, double* out) { return g_real->xCurrentTime(g_real, out); }
int GetLastError(sqlite3_vfs*, int n, char* out) { return g_real->xGetLastError(g_real, n, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return g_real->xCurrentTimeInt64(g_real, out); }

}  // namespace

FaultPlan FaultPlanFromEnvironment() {
  FaultPlan plan;
  if (const char* fault = std::getenv("LAPYARD_TEST_FAULT")) {
    if (std::strncmp(fault, "kill:", 5) == 0) plan.mode = FaultMode::Kill;
    if (std::strncmp(fault, "full:", 5) == 0) plan.mode = FaultMode::Full;
    // Both prefixes are five characters long, so fault + 5 is the number: "kill:12" gives 12. Text
    // that is no number gives 0, with which Kill never strikes, as the count starts at 1, while
    // Full fails from the first write.
    if (plan.mode != FaultMode::None) plan.at = std::strtol(fault + 5, nullptr, 10);
  }
  if (const char* report = std::getenv("LAPYARD_TEST_FAULT_REPORT")) plan.reportFile = report;
  return plan;
}

void InstallFaultVfs(const FaultPlan& plan) {
  g_plan = plan;
  // Has to be looked up before the layer is registered, and the function may run only once: after
  // that the default is this layer, and its calls would forward to themselves.
  g_real = sqlite3_vfs_find(nullptr);
  // Starting from a copy keeps the fields that are not replaced below, such as the longest path
  // length.
  g_vfs = *g_real;
  // Version 2 takes in xCurrentTimeInt64 but not the system call hooks of version 3, which are not
  // wrapped here.
  g_vfs.iVersion = 2;
  g_vfs.szOsFile = static_cast<int>(sizeof(FaultFile)) + g_real->szOsFile;
  g_vfs.zName = "lapyard-faults";
  g_vfs.pNext = nullptr;
  g_vfs.xOpen = Open;
  g_vfs.xDelete = Delete;
  g_vfs.xAccess = Access;
  g_vfs.xFullPathname = FullPathname;
  g_vfs.xDlOpen = DlOpen;
  g_vfs.xDlError = DlError;
  g_vfs.xDlSym = DlSym;
  g_vfs.xDlClose = DlClose;
  g_vfs.xRandomness = Randomness;
  g_vfs.xSleep = Sleep;
  g_vfs.xCurrentTime = CurrentTime;
  g_vfs.xGetLastError = GetLastError;
  g_vfs.xCurrentTimeInt64 = CurrentTimeInt64;
  // Filled by position, so the order must follow SQLite's struct. Version 3 tells SQLite that the
  // shared memory calls, which a write-ahead log uses, and the Fetch pair are present.
  g_methods = sqlite3_io_methods{3,        Close, Read,     Write,      Truncate,    Sync,     FileSize,
                                 Lock,     Unlock, CheckReservedLock, FileControl, SectorSize,
                                 DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier, ShmUnmap, Fetch, Unfetch};
  // The 1 makes this the default, so databases opened without naming a VFS go through it. SQLite
  // keeps the pointer, which is why g_vfs is a global.
  sqlite3_vfs_register(&g_vfs, 1);
  if (!plan.reportFile.empty()) std::atexit(ReportEnd);
}

}  // namespace lapyard::test
