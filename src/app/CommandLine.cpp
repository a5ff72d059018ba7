/*
 * Turns the argument list into an Options record, or into one line of text saying what is wrong
 * with it. ParseCommandLine works in two passes: a loop reads each option and checks its value
 * alone, then a row of checks refuses combinations that don't go together. The two number parsers
 * return an empty optional for bad text, and the loop turns that into a message naming the option.
 * Nothing here prints or opens a file. Usage and DeviceWindowShape stand apart from the parsing
 * and hold fixed text and sizes.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/base/SystemLanguage.h"

namespace lapyard {

// Each shape is 1280 high and only the width tells the classes apart: 960 × 1280 is 3:4, 720 ×
// 1280 is 9:16. The default case takes Phone and any other value, so a shape is returned for every
// input. Usage repeats these sizes as text, so change both together.
WindowShape DeviceWindowShape(DeviceType device) {
  switch (device) {
    case DeviceType::PhoneX:
      return {590, 1280};
    case DeviceType::Ipad:
      return {960, 1280};
    default:
      return {720, 1280};
  }
}
namespace {

// Takes plain and exponent forms such as 2.5 or 1e3, with a point as the decimal sign whatever the
// locale. Leading spaces and a leading plus are refused, since from_chars doesn't skip them.
std::optional<double> ParsePositive(const std::string& text) {
  double v = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, v);
  // The end check refuses trailing text: "10s" parses as 10 but stops at the s. from_chars also
  // reads "inf" and "nan" as numbers, which is why isfinite is tested too. Empty text comes back
  // as an error code.
  if (ec != std::errc() || ptr != end || !std::isfinite(v) || v <= 0) return std::nullopt;
  return v;
}

// A whole number from 1 to the largest int. "12.5" stops at the point and is refused, and
// "3000000000" is out of range for a 32-bit int. Since 0 never gets through, a frame count of 0
// can stand for "not given" in the checks further down.
std::optional<int> ParseCount(const std::string& text) {
  int v = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, v);
  if (text.empty() || ec != std::errc() || ptr != end || v <= 0) return std::nullopt;
  return v;
}

}  // namespace

// Adjacent literals join into one string. The defaults quoted here, such as 120 frames and 10
// hours, are typed by hand, so a changed default in Options or ReportConfig has to be changed here
// as well.
std::string Usage() {
  return "usage: lapyard [options]\n"
         "  (no options)            play in a window\n"
         "  --headless --seconds N  run N game seconds without a window, print a summary\n"
         "  --headless --script F   run the command script F (- for standard input), print a summary\n"
         "  --seed N                seed the random numbers (headless runs default to 1)\n"
         "  --seconds N             quit after N game seconds (also in a window; with --screenshot,\n"
         "                          the picture is of that moment instead of frame N)\n"
         "  --profile DIR           keep the save and the log in DIR\n"
         "  --screenshot FILE.png   open the window, save a picture of the game, quit\n"
         "  --frames N              with --screenshot: draw N frames of play first (default 120)\n"
         "  --loading               with --screenshot: the picture is of the loading screen, at its\n"
         "                          Nth frame (--frames), or its last when the load is shorter\n"
         "  --bench-frames N        open the window, draw N frames of play, print their times, quit\n"
         "  --bench-skip LIST       with --bench-frames: leave out these parts of the picture\n"
         "                          (scene, blended, glow, ui; comma-separated) to time the rest\n"
         "  --showroom              with --bench-frames or --screenshot: play starts in the skin\n"
         "                          showroom with every skin owned (saved: use a spare --profile)\n"
         "  --device CLASS          play as a phone, phonex (tall phone) or ipad (tablet), in a\n"
         "                          window of its shape (720 × 1280, 590 × 1280 or 960 × 1280)\n"
         "  --tuning FILE.json      play with this tuning record (default: tuning.json in the profile)\n"
         "  --lang CODE             take CODE (de, pt_BR, zh_TW ...) as the machine's language\n"
         "  --ads MODE              how the adverts behave: ready (loaded at once), loading (not\n"
         "                          before their load time), fail, skip or watch (to the end)\n"
         "  --store MODE            how every purchase goes: ok (paid at once), cancel, fail, pending\n"
         "                          (held until approved) or player (the store's dialog; default)\n"
         "  --currency CODE         the store's prices in USD, EUR, GBP or JPY (default USD)\n"
         "  --analytics on|off      write the analytics events to analytics.log in the profile, or\n"
         "                          not (kept for later runs; on by default)\n"
         "  --events                print what the profile's analytics.log holds: each event's count\n"
         "                          and its first and last time, then exit\n"
         "  --export FILE           write the whole save as one text code to FILE, then exit\n"
         "  --import FILE           show what the save code in FILE holds and, once confirmed,\n"
         "                          replace the save with it, then exit\n"
         "  --yes                   with --import: replace without asking\n"
         "  --report DIR            play the balance report: a scripted player, headless at full\n"
         "                          speed, then DIR/report.csv, milestones.csv and report.png\n"
         "  --hours N               with --report: the game hours to play (default 10)\n"
         "  --strategy S            with --report: cheapest (default) or best-ratio\n"
         "  --compare A B           draw the reports in folders A and B in one plot, A/compare.png\n"
         "  --help                  show this help\n";
}

// Expects the arguments without the program's name, since the first entry is already read as an
// option. Where an option with a value is repeated, the later one replaces the earlier: --seed 1
// --seed 2 leaves 2. On failure the returned options hold whatever was read up to then, so look at
// the error before using them.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  bool benchSkip = false;
  // Stores the message and returns a copy of the result, so each caller can stop with a single
  // return statement. The first problem found is the one reported.
  auto fail = [&](std::string text) {
    r.error = std::move(text);
    return r;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument and moves i onto it, so the loop's own ++i then steps past the
    // value. It is empty when the option came last. Call it once for each value expected, as every
    // call uses up an argument.
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      return args[++i];
    };
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--seconds") {
      auto v = value();
      if (!v) return fail("--seconds needs a number of seconds");
      auto s = ParsePositive(*v);
      if (!s) return fail("--seconds needs a positive number of seconds, not '" + *v + "'");
      o.seconds = *s;
    } else if (a == "--script") {
      auto v = value();
      if (!v || v->empty()) return fail("--script needs a file, or - for standard input");
      o.script = *v;
    } else if (a == "--seed") {
      auto v = value();
      if (!v) return fail("--seed needs a whole number");
      uint64_t seed = 0;
      const char* end = v->data() + v->size();
      auto [ptr, ec] = std::from_chars(v->data(), end, seed);
      // Parsed apart from ParseCount because 0 is a valid seed and the range is the full 64 bits.
      // A minus sign is refused, as from_chars doesn't accept one for an unsigned type.
      if (v->empty() || ec != std::errc() || ptr != end) {
        return fail("--seed needs a whole number from 0 to 18446744073709551615, not '" + *v + "'");
      }
      o.seed = seed;
    } else if (a == "--profile") {
      auto v = value();
      if (!v || v->empty()) return fail("--profile needs a folder");
      o.profileDir = *v;
    } else if (a == "--screenshot") {
      auto v = value();
      if (!v || v->empty()) return fail("--screenshot needs a file name");
      o.screenshot = *v;
    } else if (a == "--loading") {
      o.loadingShot = true;
    } else if (a == "--showroom") {
      o.showroom = true;
    } else if (a == "--frames" || a == "--bench-frames") {
      auto v = value();
      // A missing value and a malformed one both leave n empty; the message quotes the text only
      // when there was some.
      auto n = v ? ParseCount(*v) : std::nullopt;
      if (!n) return fail(a + " needs a whole number of frames above 0" + (v ? ", not '" + *v + "'" : std::string()));
      (a == "--frames" ? o.frames : o.benchFrames) = *n;
    } else if (a == "--bench-skip") {
      auto v = value();
      if (!v || v->empty()) return fail("--bench-skip needs scene, blended, glow or ui, comma-separated");
      size_t start = 0;
      // Walks the list part by part. For "glow,ui" the first comma is at 4, giving "glow" and
      // start 5; no comma follows, so min gives the size, 7, then "ui" and start 8, which ends the
      // loop. With <= a trailing comma still yields a last empty part, which is refused like any
      // unknown name.
      while (start <= v->size()) {
        const size_t comma = std::min(v->find(',', start), v->size());
        const std::string part = v->substr(start, comma - start);
        if (part == "scene") o.skipScene = true;
        else if (part == "blended") o.skipBlended = true;
        else if (part == "glow") o.skipGlow = true;
        else if (part == "ui") o.skipUi = true;
        else return fail("--bench-skip needs scene, blended, glow or ui, comma-separated, not '" + part + "'");
        start = comma + 1;
      }
      // Remembered outside Options so that the check after the loop needn't test the four skip
      // flags one by one.
      benchSkip = true;
    } else if (a == "--device") {
      auto v = value();
      if (v && *v == "phone") o.device = DeviceType::Phone;
      else if (v && *v == "phonex") o.device = DeviceType::PhoneX;
      else if (v && *v == "ipad") o.device = DeviceType::Ipad;
      else return fail("--device needs phone, phonex or ipad" + (v ? ", not '" + *v + "'" : std::string()));
    } else if (a == "--tuning") {
      auto v = value();
      if (!v || v->empty()) return fail("--tuning needs a file");
      o.tuningFile = *v;
    } else if (a == "--lang") {
      auto v = value();
      if (!v) return fail("--lang needs a language code such as de or pt_BR");
      if (!engine::IsLocaleCode(*v)) return fail("--lang needs a language code such as de or pt_BR, not '" + *v + "'");
      o.lang = *v;
    } else if (a == "--ads") {
      auto v = value();
      const auto mode = v ? AdModeFromName(*v) : std::nullopt;
      // Player is refused even if the lookup knows its name: leaving --ads out is how that
      // behaviour is chosen.
      if (!mode || *mode == AdMode::Player) {
        return fail("--ads needs ready, loading, fail, skip or watch" + (v ? ", not '" + *v + "'" : std::string()));
      }
      o.ads = *mode;
    } else if (a == "--store") {
      auto v = value();
      const auto outcome = v ? StoreOutcomeFromName(*v) : std::nullopt;
      // Only these five may stand for a whole run; any other outcome the name lookup returns is
      // refused, so a new one has to be added here to be accepted.
      const bool standing = outcome && (*outcome == StoreOutcome::Ok || *outcome == StoreOutcome::Cancel ||
                                        *outcome == StoreOutcome::Fail || *outcome == StoreOutcome::Pending ||
                                        *outcome == StoreOutcome::Player);
      if (!standing) {
        return fail("--store needs ok, cancel, fail, pending or player" + (v ? ", not '" + *v + "'" : std::string()));
      }
      o.store = *outcome;
    } else if (a == "--currency") {
      auto v = value();
      if (!v || (*v != "USD" && *v != "EUR" && *v != "GBP" && *v != "JPY")) {
        return fail("--currency needs USD, EUR, GBP or JPY" + (v ? ", not '" + *v + "'" : std::string()));
      }
      o.currency = *v;
    } else if (a == "--analytics") {
      auto v = value();
      // An unset optional means the option wasn't given, which is different from off.
      if (v && *v == "on") o.analytics = true;
      else if (v && *v == "off") o.analytics = false;
      else return fail("--analytics needs on or off" + (v ? ", not '" + *v + "'" : std::string()));
    } else if (a == "--events") {
      o.events = true;
    } else if (a == "--export" || a == "--import") {
      auto v = value();
      if (!v || v->empty()) return fail(a + " needs a file");
      (a == "--export" ? o.exportFile : o.importFile) = *v;
    } else if (a == "--yes") {
      o.yes = true;
    } else if (a == "--report") {
      auto v = value();
      if (!v || v->empty()) return fail("--report needs a folder");
      o.reportDir = *v;
    } else if (a == "--hours") {
      auto v = value();
      auto h = v ? ParsePositive(*v) : std::nullopt;
      // Fractions are fine, so 0.5 is half an hour; 100000 is the highest value taken.
      if (!h || *h > 100000) return fail("--hours needs a number of hours above 0" + (v ? ", not '" + *v + "'" : std::string()));
      o.hours = *h;
    } else if (a == "--strategy") {
      auto v = value();
      if (!v || (*v != "cheapest" && *v != "best-ratio")) {
        return fail("--strategy needs cheapest or best-ratio" + (v ? ", not '" + *v + "'" : std::string()));
      }
      o.strategy = *v;
    } else if (a == "--compare") {
      // Two separate statements keep the order certain: the first folder is A, where the picture
      // goes.
      auto first = value();
      auto second = value();
      if (!first || !second || first->empty() || second->empty()) return fail("--compare needs two report folders");
      o.compare = {*first, *second};
    } else {
      return fail("unknown option '" + a + "'");
    }
  }
  // The combination checks wait until the loop is done because options may come in any order:
  // --script before --headless is as good as after it.
  if (!o.script.empty() && !o.headless) return fail("--script needs --headless");
  if (!o.script.empty() && o.seconds) return fail("--script and --seconds do not go together: the script says how long");
  // Past this point a headless run has exactly one thing that ends it, a number of seconds or a
  // script.
  if (o.headless && !o.seconds && o.script.empty()) return fail("--headless needs --seconds N or --script FILE");
  if (o.headless && !o.screenshot.empty()) return fail("--screenshot needs a window; leave out --headless");
  if (o.loadingShot && o.screenshot.empty()) return fail("--loading needs --screenshot FILE.png");
  // A script needs no test of its own here or in the two similar checks below, since it has
  // already been tied to --headless.
  if (o.events && (o.headless || !o.screenshot.empty() || o.benchFrames > 0 || o.seconds)) {
    return fail("--events only reads the profile; it takes --profile and nothing that plays");
  }
  const bool transfer = !o.exportFile.empty() || !o.importFile.empty();
  if (!o.exportFile.empty() && !o.importFile.empty()) return fail("--export and --import do not go together");
  if (transfer && (o.headless || !o.screenshot.empty() || o.benchFrames > 0 || o.seconds || o.events)) {
    // Export and import can't both be set by now, so an empty export file means the option to name
    // is --import. The report message below picks its name the same way.
    return fail(std::string(o.exportFile.empty() ? "--import" : "--export") +
                " works on the profile's save without playing; it takes --profile and nothing that plays");
  }
  // The compare list is either empty or holds two non-empty folders, so testing for empty is
  // enough to know whether it was asked for.
  const bool report = !o.reportDir.empty() || !o.compare.empty();
  if (!o.reportDir.empty() && !o.compare.empty()) return fail("--report and --compare do not go together: report first");
  if (report && (o.headless || transfer || o.events || !o.screenshot.empty() || o.benchFrames > 0 || o.seconds)) {
    return fail(std::string(o.compare.empty() ? "--report" : "--compare") + " goes with nothing that plays or reads the profile");
  }
  if ((o.hours || o.strategy != "cheapest") && o.reportDir.empty()) return fail("--hours and --strategy go with --report DIR");
  if (!o.compare.empty() && !o.tuningFile.empty()) return fail("--tuning goes with --report DIR, not --compare");
  if (o.yes && o.importFile.empty()) return fail("--yes goes with --import FILE");
  if (o.headless && o.benchFrames > 0) return fail("--bench-frames needs a window; leave out --headless");
  // Zero bench frames means the option was absent, as ParseCount lets no zero through.
  if (benchSkip && o.benchFrames == 0) return fail("--bench-skip needs --bench-frames N");
  if (o.headless && o.showroom) return fail("--showroom needs a window; leave out --headless");
  return r;
}

}  // namespace lapyard
