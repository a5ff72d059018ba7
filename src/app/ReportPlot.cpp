/*
 * Draws one or two runs of report rows into a PNG with PLplot. PlotReport first finds the axis
 * limits over the rows, then sets up the device and draws two panels, in each of which the bands
 * go down before the lines so that they stay behind them. PLplot keeps the current colour, line
 * style, character size and window as global state, so the order of calls matters and the helpers
 * put back the style, width and size they change.
 */
#include "app/ReportPlot.h"

#include <plplot.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "economy/WorldMgr.h"

namespace lapyard {
namespace {

// Colour map 0, by index: background, ink, the runs' lines, the worlds' bands.
enum Colour : PLINT { kWhite = 0, kInk = 1, kGold = 2, kGrade = 3, kWorld = 4, kGoldB = 5, kGradeB = 6, kWorldB = 7, kBand = 8 };
// Bands picks kBand + world % kBands, so Palette must define this many shades in a row from kBand:
// world 3 gets kBand + 1.
constexpr int kBands = 2;  // two shades, taking turns

void Palette() {
  plscmap0n(16);
  plscol0(kWhite, 255, 255, 255);
  plscol0(kInk, 30, 30, 40);
  plscol0(kGold, 214, 150, 0);
  plscol0(kGrade, 30, 100, 200);
  plscol0(kWorld, 40, 150, 60);
  plscol0(kGoldB, 200, 50, 40);
  plscol0(kGradeB, 130, 60, 170);
  plscol0(kWorldB, 90, 90, 90);
  plscol0(kBand, 228, 238, 248);
  plscol0(kBand + 1, 244, 248, 236);
}

// The gold axis counts decades: 1e6, 1e9 ... on every step-th of them.
double g_decadeStep = 1;
// PLplot calls this for each label of an axis drawn with the "o" option. On the gold axis the
// value is already a power of ten: with a step of 3, 6 becomes "1e6" while 7 is left blank. The x
// axis keeps plain numbers.
void GoldLabel(PLINT axis, PLFLT value, char* label, PLINT length, PLPointer) {
  const long decade = std::lround(value);
  if (axis != PL_Y_AXIS) {
    std::snprintf(label, static_cast<size_t>(length), "%g", value);
  } else if (std::fabs(value - static_cast<double>(decade)) > 1e-6 || decade % std::lround(g_decadeStep) != 0) {
    label[0] = '\0';
  } else {
    std::snprintf(label, static_cast<size_t>(length), "1e%ld", decade);
  }
}

double Hours(const ReportRow& r) { return r.minute / 60.0; }

// The worlds' spans of the first run, shaded behind the panel's window, each named at its top.
void Bands(const std::vector<ReportRow>& rows, double ymin, double ymax, bool named) {
  const double span = rows.empty() ? 0 : Hours(rows.back());
  size_t from = 0;
  while (from < rows.size()) {
    size_t to = from;
    while (to + 1 < rows.size() && rows[to + 1].world == rows[from].world) ++to;
    // A band starts where the one before it ended, at the last row of the previous world, so no
    // gap shows between them. Rows at 1 h and 2 h in world 0 and 3 h in world 1 give bands 0 to 2
    // and 2 to 3.
    const double x0 = from == 0 ? 0.0 : Hours(rows[from - 1]);
    const double x1 = Hours(rows[to]);
    PLFLT x[4] = {x0, x1, x1, x0};
    PLFLT y[4] = {ymin, ymin, ymax, ymax};
    plcol0(kBand + rows[from].world % kBands);
    plfill(4, x, y);
    // A band too narrow for its name shows its number, one narrower still nothing.
    const double share = span > 0 ? (x1 - x0) / span : 0;
    if (named && share >= 0.025) {
      plcol0(kInk);
      plschr(0, 0.7);
      std::string name = std::to_string(rows[from].world);
      // With 100 hours in all, a band of 12 hours or more gets the full name and one of 2.5 to 12
      // hours only the number. The range test also keeps the index inside nameArr.
      if (share >= 0.12 && rows[from].world >= 0 && rows[from].world < WorldMgr::WORLD_COUNT) {
        name = "world " + name + " ";
        name += WorldMgr::nameArr[static_cast<size_t>(rows[from].world)];
      }
      plptex((x0 + x1) / 2, ymin + (ymax - ymin) * 0.04, 1, 0, 0.5, name.c_str());
      plschr(0, 1.0);
    }
    from = to + 1;
  }
}

// Draws one curve over the hours in the window set last. Style and width go back to 1 at the end,
// or the next box would be drawn with this run's dashes.
void Line(const std::vector<ReportRow>& rows, PLINT colour, PLINT style, double (*value)(const ReportRow&)) {
  std::vector<PLFLT> x, y;
  x.reserve(rows.size() + 1);
  y.reserve(rows.size() + 1);
  for (const ReportRow& r : rows) {
    x.push_back(Hours(r));
    y.push_back(value(r));
  }
  plcol0(colour);
  pllsty(style);
  plwidth(2.0);
  plline(static_cast<PLINT>(x.size()), x.data(), y.data());
  pllsty(1);
  plwidth(1.0);
}

// Gold below 1 is drawn as 1, at the foot of the axis, since the logarithm of zero is not finite.
double LogGold(const ReportRow& r) { return std::log10(std::max(r.gold, 1.0)); }
double Grade(const ReportRow& r) { return r.grade; }
double World(const ReportRow& r) { return r.world; }

// texts, colours and styles run in parallel, one entry for each line. pllegend reads every array
// up to n, so the band's entry also needs a line colour, style and width, though it is drawn as a
// box.
void Legend(const std::vector<std::string>& texts, const std::vector<PLINT>& colours, const std::vector<PLINT>& styles,
            bool withBand) {
  std::vector<std::string> all = texts;
  std::vector<PLINT> opts(texts.size(), PL_LEGEND_LINE), lineColours = colours, lineStyles = styles;
  std::vector<PLFLT> widths(texts.size(), 2.0);
  if (withBand) {
    all.push_back("worlds (shaded)");
    opts.push_back(PL_LEGEND_COLOR_BOX);
    lineColours.push_back(kInk);
    lineStyles.push_back(1);
    widths.push_back(1.0);
  }
  const size_t n = all.size();
  std::vector<const char*> text, symbols(n, "");
  // These pointers look into the strings of all, which must not change until pllegend returns.
  for (const std::string& t : all) text.push_back(t.c_str());
  std::vector<PLINT> textColours(n, kInk), boxColours(n, kBand), patterns(n, 0), symbolColours(n, kInk),
      symbolNumbers(n, 0);
  std::vector<PLFLT> boxScales(n, 0.8), boxWidths(n, 1.0), symbolScales(n, 1.0);
  PLFLT width = 0, height = 0;
  plschr(0, 0.8);
  pllegend(&width, &height, PL_LEGEND_BACKGROUND | PL_LEGEND_BOUNDING_BOX, PL_POSITION_LEFT | PL_POSITION_TOP | PL_POSITION_INSIDE,
           0.01, 0.02, 0.08, kWhite, kInk, 1, 0, 0, static_cast<PLINT>(n), opts.data(), 1.0, 1.0, 1.8, 0.0,
           textColours.data(), text.data(), boxColours.data(), patterns.data(), boxScales.data(), boxWidths.data(),
           lineColours.data(), lineStyles.data(), widths.data(), symbolColours.data(), symbolScales.data(),
           symbolNumbers.data(), symbols.data());
  plschr(0, 1.0);
}

bool HasPngDriver() {
  constexpr int kMost = 64;
  const char* menus[kMost];
  const char* names[kMost];
  const char** menuList = menus;
  const char** nameList = names;
  int count = kMost;
  // count goes in as the room in the arrays and comes back as the number of devices.
  plgDevs(&menuList, &nameList, &count);
  for (int i = 0; i < count && i < kMost; ++i) {
    if (nameList[i] && std::string_view(nameList[i]) == "pngcairo") return true;
  }
  return false;
}

}  // namespace

bool PlotReport(const std::filesystem::path& file, const std::vector<PlotSeries>& series, const std::string& title,
                std::string& error) {
  if (series.empty() || !series[0].rows || series[0].rows->empty()) {
    error = "no rows to plot for " + file.string();
    return false;
  }
  // The starting values keep the axes from collapsing when a run has almost no gold or grade.
  double hours = 0, goldTop = 1, gradeTop = 1;
  for (const PlotSeries& s : series) {
    for (const ReportRow& r : *s.rows) {
      hours = std::max(hours, Hours(r));
      goldTop = std::max(goldTop, LogGold(r));
      gradeTop = std::max(gradeTop, Grade(r));
    }
  }
  // Leaves at least half a decade free above the highest line: a peak of 1e6 gives 6.5, so the
  // axis ends at 7. A top grade of 25 gives 28.5 and ends at 29.
  goldTop = std::ceil(goldTop + 0.5);
  gradeTop = std::ceil(gradeTop * 1.1 + 1);
  const std::vector<ReportRow>& first = *series[0].rows;
  // Two colours for each quantity, which is why the drawing loops stop after two runs.
  const PLINT gold[] = {kGold, kGoldB}, grade[] = {kGrade, kGradeB}, world[] = {kWorld, kWorldB};

  // Without its driver PLplot would ask on the terminal which device to use instead.
  if (!HasPngDriver()) {
    error = "PLplot has no pngcairo driver to draw " + file.string() + " (install plplot-driver-cairo)";
    return false;
  }
  // Device, file name, size and colours must be set before plinit, which opens the output with
  // them.
  plsdev("pngcairo");
  plsfnam(file.c_str());
  plsetopt("geometry", "1400x1000");
  Palette();
  plinit();
  pladv(0);
  plschr(0, 1.0);

  // Gold, on a log scale.
  plschr(0, 0.85);
  plvpor(0.1, 0.9, 0.56, 0.92);
  plwind(0, hours, 0, goldTop);
  Bands(first, 0, goldTop, true);
  plcol0(kInk);
  // A label every few decades, so that they never crowd; a tick at each.
  g_decadeStep = std::max(1.0, std::ceil(goldTop / 8));
  plslabelfunc(&GoldLabel, nullptr);
  // The step is passed as the number of subdivisions too, which puts a minor tick on each decade
  // between the labels.
  plbox("bcnstg", 0, 0, "bcnstvog", g_decadeStep, static_cast<PLINT>(g_decadeStep));
  plslabelfunc(nullptr, nullptr);
  std::vector<std::string> names;
  std::vector<PLINT> colours, styles;
  for (size_t i = 0; i < series.size() && i < 2; ++i) {
    Line(*series[i].rows, gold[i], static_cast<PLINT>(i + 1), &LogGold);
    names.push_back("gold: " + series[i].label);
    colours.push_back(gold[i]);
    styles.push_back(static_cast<PLINT>(i + 1));
  }
  plcol0(kInk);
  pllab("", "gold (log scale, coins)", title.c_str());
  Legend(names, colours, styles, true);

  // Grade on the left axis, world on the right.
  plvpor(0.1, 0.9, 0.1, 0.46);
  plwind(0, hours, 0, gradeTop);
  Bands(first, 0, gradeTop, false);
  plcol0(kInk);
  plbox("bcnstg", 0, 0, "bnstv", 0, 0);
  names.clear();
  colours.clear();
  styles.clear();
  for (size_t i = 0; i < series.size() && i < 2; ++i) {
    Line(*series[i].rows, grade[i], static_cast<PLINT>(i + 1), &Grade);
    names.push_back("grade: " + series[i].label);
    colours.push_back(grade[i]);
    styles.push_back(static_cast<PLINT>(i + 1));
  }
  plcol0(kInk);
  pllab("game time (hours)", "grade (level)", "");
  // The same panel gets a second scale for the worlds. The half unit at either end keeps the lines
  // of worlds 0 and 7 off the frame.
  plwind(0, hours, -0.5, 7.5);
  plbox("", 0, 0, "cmstv", 1, 0);
  plmtex("r", 3.0, 0.5, 0.5, "world (0 to 7)");
  for (size_t i = 0; i < series.size() && i < 2; ++i) {
    Line(*series[i].rows, world[i], static_cast<PLINT>(i + 1), &World);
    names.push_back("world: " + series[i].label);
    colours.push_back(world[i]);
    styles.push_back(static_cast<PLINT>(i + 1));
  }
  Legend(names, colours, styles, false);
  // Closes the file, so the check below must come after it. The drawing calls report no failure,
  // which leaves the file itself as the evidence.
  plend();

  std::error_code ec;
  if (!std::filesystem::exists(file, ec) || std::filesystem::file_size(file, ec) == 0) {
    error = "the plot could not be written to " + file.string();
    return false;
  }
  return true;
}

}  // namespace lapyard
