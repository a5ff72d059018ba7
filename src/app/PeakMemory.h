#pragma once
// The process's peak resident memory, for the figures the program prints.

namespace lapyard {

// In kilobytes (VmHWM); 0 where the system does not say.
long PeakResidentKb();

}  // namespace lapyard
