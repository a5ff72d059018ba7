#include "app/App.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/BalanceReport.h"
#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/ScriptCommands.h"
#include "app/PeakMemory.h"
#include "app/SaveProgram.h"
#include "app/ScriptConsole.h"
#include "app/Summary.h"
#include "app/TextFonts.h"
#include "boosters/SkinMgr.h"
#include "core/bus/Send.h"
#include "core/save/LocalSave.h"
#include "economy/SaveTransfer.h"
#include "game/BattleMgr.h"
#include "game/GameStateMgr.h"
#include "game/Launch.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/Haptics.h"
#include "engine/audio/RecordingAudioPlayer.h"
#include "app/DesktopNotifier.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "services/NotificationsMgr.h"
#include "engine/backend/sdl/SdlAudioPlayer.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlRumble.h"
#include "engine/base/Clock.h"
#include "engine/base/FrameTime.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/SystemLanguage.h"
#include "engine/prefs/ProfileDir.h"
#include "engine/prefs/Snapshots.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "services/AnalyticsFile.h"
#include "services/AnalyticsSummary.h"
#include "services/SDKBundle.h"
#include "ui/MainWindow.h"
#include "ui/SkinWindow.h"
#include "ui/WindowMgr.h"

namespace lapyard {
namespace {

constexpr const char* kLogName = "lapyard.log";
constexpr std::uintmax_t kLogLimit = 2u << 20;

// The log of the last runs stays readable for a bug report without growing for ever.
void OpenLog(const std::filesystem::path& dir) {
  const auto path = dir / kLogName;
  std::error_code ec;
  if (std::filesystem::file_size(path, ec) > kLogLimit && !ec) {
    std::filesystem::rename(path, dir / (std::string(kLogName) + ".1"), ec);
  }
  engine::Log::OpenFile(path);
}

// The frame times' median and 90th and 99th percentile, in milliseconds.
void PrintFrameTimes(std::vector<double>& ms) {
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  auto at = [&](double q) { return ms[std::min(ms.size() - 1, static_cast<size_t>(q * static_cast<double>(ms.size())))]; };
  // A frame that waits for something done once (a shader compiled on first use, a mesh
  // built) stands out as one far above the median.
  const double twice = 2.0 * at(0.5);
  const auto over = ms.end() - std::upper_bound(ms.begin(), ms.end(), twice);
  std::printf("frames %zu: frame time median %.2f ms, p90 %.2f ms, p99 %.2f ms, slowest %.2f ms, %td over twice the median\n",
              ms.size(), at(0.5), at(0.9), at(0.99), ms.back(), over);
  std::fflush(stdout);
}

// The median of what the frames drew: draw calls of the 3D picture (a batch of instances
// counting once) and of the UI, and the 3D picture's triangles.
struct DrawnCounts {
  std::vector<uint64_t> sceneDraws, triangles, uiDraws;
  // Full-screen passes: the 3D picture's copy into the window, the glow's (each of a
  // sixteenth of the pixels), the UI's sprites over the whole game area; and the UI's
  // sprites' area in game areas (per mille, to keep the median whole).
  std::vector<uint64_t> copies, glows, uiLayers, uiCover;
};

uint64_t Median(std::vector<uint64_t>& v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

void PrintDrawnCounts(DrawnCounts& c) {
  if (c.sceneDraws.empty()) return;
  const auto n = [](uint64_t v) { return static_cast<unsigned long long>(v); };
  std::printf("per frame median: 3D draw calls %llu, triangles %llu; UI draw calls %llu\n", n(Median(c.sceneDraws)),
              n(Median(c.triangles)), n(Median(c.uiDraws)));
  const uint64_t copies = Median(c.copies), glows = Median(c.glows), layers = Median(c.uiLayers);
  std::printf("full-screen passes per frame median: %llu (3D copy %llu, glow %llu at a sixteenth, UI layers %llu); "
              "UI sprites cover %.2f game areas\n",
              n(copies + glows + layers), n(copies), n(glows), n(layers), static_cast<double>(Median(c.uiCover)) / 1000.0);
  std::fflush(stdout);
}

// When the program started, for the start-up time.
std::chrono::steady_clock::time_point g_programStart;

double MsSinceStart() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g_programStart).count();
}

// The showroom at its fullest, as a player who owns every skin sees it after a tap on the
// new-skin button.
void EnterShowroomWithEverySkin() {
  SkinMgr& skins = SkinMgr::Instance();
  for (int i = 0; i < SkinMgr::SKIN_COUNT; ++i) {
    const SkinInfo* skin = skins.GetSkinInfo(i);
    if (skin && !skin->IsUnlock()) skins.AddNewSkin(i, 1);
  }
  Send::SendMsg(SendType::EnterSkin, true);
  WindowMgr::Instance().CloseWindow<MainWindow>();
  WindowMgr::Instance().OpenWindow<SkinWindow>();
  Send::SendMsg(SendType::OpenNewSkin);
}

int RunWindow(const Options& options, Game& game, engine::SdlBackend& backend) {
  // A benchmark measures what a frame costs, not the wait for the display.
  if (options.benchFrames > 0) backend.SetUnpaced(true);
  backend.SetSkippedPasses({options.skipScene, options.skipBlended, options.skipGlow, options.skipUi});
  double firstDrawnMs = -1, firstPlayMs = -1;
  const bool timed = options.seconds.has_value();
  const double end = timed ? *options.seconds : 0;
  int framesInMain = 0;
  int framesLoading = 0;
  bool shotTaken = false;
  std::vector<double> frameMs;
  frameMs.reserve(static_cast<size_t>(options.benchFrames));
  DrawnCounts drawn;
  for (auto* v : {&drawn.sceneDraws, &drawn.triangles, &drawn.uiDraws, &drawn.copies, &drawn.glows, &drawn.uiLayers, &drawn.uiCover}) {
    v->reserve(static_cast<size_t>(options.benchFrames));
  }
  auto last = std::chrono::steady_clock::now();
  while (game.Frame()) {
    const auto now = std::chrono::steady_clock::now();
    const bool playing = game.launch().started();
    if (firstDrawnMs < 0) {
      firstDrawnMs = MsSinceStart();
      engine::Log::Info("first frame drawn " + std::to_string(static_cast<long>(firstDrawnMs)) + " ms after the start");
    }
    if (playing && firstPlayMs < 0) {
      firstPlayMs = MsSinceStart();
      engine::Log::Info("first frame of play drawn " + std::to_string(static_cast<long>(firstPlayMs)) + " ms after the start");
    }
    // The first frame in play still carries the start-up; it is no steady frame.
    if (options.benchFrames > 0 && playing && framesInMain > 0) {
      frameMs.push_back(std::chrono::duration<double, std::milli>(now - last).count());
      drawn.sceneDraws.push_back(backend.renderer().drawCalls());
      drawn.triangles.push_back(backend.renderer().triangles());
      drawn.uiDraws.push_back(backend.uiPass().drawCalls());
      drawn.copies.push_back(backend.renderer().copyPasses());
      drawn.glows.push_back(backend.renderer().glowPasses());
      drawn.uiLayers.push_back(backend.uiPass().fullScreenSprites());
      drawn.uiCover.push_back(static_cast<uint64_t>(std::lround(backend.uiPass().spriteCoverage() * 1000.0f)));
    }
    last = now;
    if (playing && framesInMain == 0 && options.showroom) EnterShowroomWithEverySkin();
    // A damaged save was replaced by its snapshot as the store opened: the player hears so,
    // and may start fresh instead.
    if (playing && framesInMain == 0 && !SaveTransfer::RecoveredFrom().empty()) {
      WindowMgr::Instance().OpenWindow("SnapshotWindow");
    }
    if (playing) ++framesInMain;
    if (options.benchFrames > 0 && static_cast<int>(frameMs.size()) >= options.benchFrames) {
      PrintFrameTimes(frameMs);
      PrintDrawnCounts(drawn);
      std::printf("start-up: first frame drawn after %.0f ms, first frame of play after %.0f ms; peak resident memory %ld MB\n",
                  firstDrawnMs, firstPlayMs, PeakResidentKb() / 1024);
      std::fflush(stdout);
      game.Quit();
    }
    const auto shoot = [&] {
      shotTaken = true;
      game.Quit();
      if (!backend.SaveScreenshot(options.screenshot)) return false;
      engine::Log::Info("screenshot saved to " + options.screenshot);
      return true;
    };
    // The loading screen's picture: at its Nth frame, or, when play begins first, the
    // first frame of play, where it is fading out over the station.
    const bool loading = GameStateMgr::Instance().curState == GameState::Loading;
    if (loading) ++framesLoading;
    if (options.loadingShot && !shotTaken && (framesLoading == options.frames || (!loading && framesLoading > 0))) {
      if (!loading) engine::Log::Info("the loading ended after " + std::to_string(framesLoading) + " frames");
      if (!shoot()) return 1;
    }
    // With --seconds the picture is of that moment of play, else of frame N of play.
    const bool due = timed ? engine::Time().time >= end : framesInMain == options.frames;
    if (!options.screenshot.empty() && !options.loadingShot && !shotTaken && playing && due && !shoot()) return 1;
    if (timed && due) game.Quit();
  }
  return 0;
}

}  // namespace

int RunApp(int argc, char** argv) {
  g_programStart = std::chrono::steady_clock::now();
  const std::vector<std::string> args(argv + 1, argv + argc);
  const ParseResult parsed = ParseCommandLine(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "lapyard: %s\n%s", parsed.error.c_str(), Usage().c_str());
    return 2;
  }
  const Options& options = parsed.options;
  if (options.help) {
    std::fputs(Usage().c_str(), stdout);
    return 0;
  }

  if (!options.compare.empty()) return RunCompare(options.compare[0], options.compare[1]);
  if (!options.reportDir.empty()) {
    // Its own in-memory save: the report never touches a profile.
    ReportConfig report;
    report.dir = options.reportDir;
    report.hours = options.hours.value_or(report.hours);
    report.strategy = options.strategy == "best-ratio" ? ReportStrategy::BestRatio : ReportStrategy::Cheapest;
    report.tuningFile = options.tuningFile;
    report.seed = options.seed.value_or(kHeadlessSeed);
    return RunReport(report);
  }
  const std::filesystem::path profile =
      options.profileDir.empty() ? engine::DefaultProfileDir() : std::filesystem::path(options.profileDir);
  if (options.events) {
    // Only reads: no store is opened, so it may run beside a game playing on the profile.
    const EventSummary summary = SummariseEvents(profile);
    std::fputs(FormatEventSummary(summary, profile).c_str(), stdout);
    return 0;
  }
  std::error_code ec;
  std::filesystem::create_directories(profile, ec);
  if (ec) {
    std::fprintf(stderr, "lapyard: cannot use the profile folder %s: %s\n", profile.c_str(), ec.message().c_str());
    return 1;
  }
  OpenLog(profile);

  std::string error;
  std::unique_ptr<engine::SqlitePrefStore> store = engine::SqlitePrefStore::Open(profile, &error);
  if (!store) {
    std::fprintf(stderr, "lapyard: %s\n", error.c_str());
    return 1;
  }
  LocalSave::UseStore(store.get());
  SaveTransfer::SetRecoveredFrom(store->RestoredFrom());
  {
    // What the last session left, kept before this one changes it.
    std::string snapshotError;
    const int64_t local = engine::Clock::Current().LocalMicros();
    if (!engine::Snapshots(profile).TakeAtStart(*store, engine::CivilTime::FromUnixSeconds(local / 1000000),
                                                snapshotError)) {
      engine::Log::Error("no snapshot of the save was taken at this start: " + snapshotError);
    }
  }
  if (!options.exportFile.empty() || !options.importFile.empty()) {
    const int result = options.exportFile.empty() ? RunImport(options, std::cin, std::cout) : RunExport(options);
    LocalSave::UseStore(nullptr);
    store.reset();
    engine::Log::CloseFile();
    return result;
  }

  if (!options.lang.empty()) engine::DeviceLanguage::SetOverride(options.lang);
  if (options.ads) SimAdNetwork::Instance().SetMode(*options.ads);
  if (options.store) {
    SimStore::Mode standing;
    standing.outcome = *options.store;
    SimStore::Instance().SetStandingMode(standing);
  }
  if (!options.currency.empty()) SimStore::Instance().SetCurrency(options.currency);
  if (options.analytics) LocalSave::SetBool(AnalyticsFile::kSettingKey, *options.analytics);
  std::unique_ptr<AnalyticsFile> eventFile;
  if (LocalSave::GetBool(AnalyticsFile::kSettingKey, true)) {
    eventFile = std::make_unique<AnalyticsFile>(profile);
    SDKBundle::SetSink(eventFile.get());
  } else {
    engine::Log::Info("the analytics events are not written: " + std::string(AnalyticsFile::kSettingKey) + " is off");
  }

  const GameConfig gameConfig{profile, options.tuningFile};
  int code = 0;
  if (options.seed || options.headless) engine::Random::Global().Seed(options.seed.value_or(kHeadlessSeed));
  if (options.headless && !options.script.empty()) {
    engine::Audio::SetCurrent(&engine::Audio::DefaultRecorder());
    code = RunScriptFile(options.script, gameConfig);
  } else if (options.headless) {
    // Silent: what would be played is only recorded.
    engine::Audio::SetCurrent(&engine::Audio::DefaultRecorder());
    engine::HeadlessBackend backend;
    Game game(backend, gameConfig);
    const auto wallStart = std::chrono::steady_clock::now();
    game.RunSeconds(*options.seconds);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const std::string summary = HeadlessSummary(wall);
    game.Quit();
    game.Frame();  // the quit saves and flushes
    std::fputs(summary.c_str(), stdout);
  } else {
    engine::SdlBackend backend;
    engine::BackendConfig config;
    if (options.device) {
      const WindowShape shape = DeviceWindowShape(*options.device);
      config.windowWidth = shape.width;
      config.windowHeight = shape.height;
    }
    if (!backend.Open(config)) {
      code = 2;
    } else {
      // Without an audio device or controllers the game plays on silently, without rumble.
      engine::SdlAudioPlayer audio;
      audio.Open();
      engine::Audio::SetCurrent(&audio);
      engine::SdlRumble rumble;
      rumble.Open();
      engine::Haptics::SetCurrent(&rumble);
      {
        // Before the game, so its first labels are measured with the fonts they are drawn with.
        TextFonts text;
        text.Install();
        if (options.device) BattleMgr::Instance().deviceOverride = *options.device;
        // Only a game being played reminds the player; a picture or a timing run does not.
        if (options.screenshot.empty() && options.benchFrames == 0) {
          NotificationsMgr::Instance().SetSink(DesktopNotifier::Connect());
        }
        Game game(backend, gameConfig);
        code = RunWindow(options, game, backend);
      }
      NotificationsMgr::Instance().SetSink(nullptr);
      engine::Haptics::SetCurrent(nullptr);
      engine::Audio::SetCurrent(nullptr);
      rumble.Close();
      audio.Close();
      backend.Close();
    }
  }
  // The last save is the quit's: when it failed, what the run played is not on the disk.
  if (const auto fault = LocalSave::SaveFailure()) {
    std::fprintf(stderr, "lapyard: the progress of this run could not be saved: %s (see %s)\n",
                 std::string(engine::StoreFaultText(*fault)).c_str(), (profile / kLogName).c_str());
    if (code == 0) code = script::kExitNotSaved;
  }
  eventFile.reset();  // writes what the last save left
  LocalSave::UseStore(nullptr);
  store.reset();
  engine::Log::CloseFile();
  // A save restored in the window is played at once, by the program started again.
  if (SaveTransfer::RestartRequested() && !options.headless) {
    std::fflush(nullptr);
    ::execv("/proc/self/exe", argv);
    std::fprintf(stderr, "lapyard: the save is restored; start the game again to play it\n");
  }
  return code;
}

}  // namespace lapyard
