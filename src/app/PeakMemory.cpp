/*
 * Scans /proc/self/status for the one line it needs and stops there.
 */
#include "app/PeakMemory.h"

#include <charconv>
#include <fstream>
#include <string>

namespace lapyard {

long PeakResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) != 0) continue;
    long kb = 0;
    const char* p = line.c_str() + 6;
    while (*p == ' ' || *p == '\t') ++p;
    // Parsing ends at the unit; without digits kb keeps its 0.
    std::from_chars(p, line.c_str() + line.size(), kb);
    return kb;
  }
  return 0;
}

}  // namespace lapyard
