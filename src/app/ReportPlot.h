#pragma once
// report.png: gold on a log scale, grade and world against game time, the worlds as shaded
// bands behind both panels; one run or two side by side.

#include <filesystem>
#include <string>
#include <vector>

#include "app/BalanceReport.h"

namespace lapyard {

struct PlotSeries {
  std::string label;  // the legend's name of the run
  const std::vector<ReportRow>* rows = nullptr;
};

// False with `error` set when the picture could not be drawn or written.
bool PlotReport(const std::filesystem::path& file, const std::vector<PlotSeries>& series, const std::string& title,
                std::string& error);

}  // namespace lapyard
