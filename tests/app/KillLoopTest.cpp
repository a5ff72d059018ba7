// The headless game killed at random moments while it plays and autosaves, two hundred
// times over on one profile: every start after a kill opens the save as it is, and the save
// holds at least what the last flush that completed held (gold only grows while nobody
// spends). Each game runs in a child process that reports every flush it completed.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <string>

#include "app/Game.h"
#include "core/save/LocalSave.h"
#include "core/save/SaveCode.h"
#include "economy/CurrencyMgr.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "game/Launch.h"
#include "support/TempDir.h"

namespace lapyard {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 200;
// A kill falls after one to three completed autosaves, at a random moment of the cycle to
// the next: in play, in the next autosave or right after it, whatever the machine's speed.
constexpr int kMostFlushesBeforeKill = 3;
constexpr float kStep = 0.1f;

// The store the game plays on, telling the parent each flush that reached the disk.
class ReportingStore final : public engine::PrefStore {
 public:
  ReportingStore(engine::SqlitePrefStore& inner, int fd) : inner_(inner), fd_(fd) {}
  bool HasKey(std::string_view k) const override { return inner_.HasKey(k); }
  int32_t GetInt(std::string_view k, int32_t d) const override { return inner_.GetInt(k, d); }
  float GetFloat(std::string_view k, float d) const override { return inner_.GetFloat(k, d); }
  std::string GetString(std::string_view k, std::string_view d) const override { return inner_.GetString(k, d); }
  void SetInt(std::string_view k, int32_t v) override { inner_.SetInt(k, v); }
  void SetFloat(std::string_view k, float v) override { inner_.SetFloat(k, v); }
  void SetString(std::string_view k, std::string_view v) override { inner_.SetString(k, v); }
  void DeleteKey(std::string_view k) override { inner_.DeleteKey(k); }
  void DeleteAll() override { inner_.DeleteAll(); }
  void ForEachEntry(const std::function<void(const std::string&, const engine::PrefVariant&)>& v) const override {
    inner_.ForEachEntry(v);
  }
  bool Flush() override {
    if (!inner_.Flush()) return false;
    // One line a flush: what the disk now holds, as a save code.
    std::string line = EncodeSaveCode(ImageOfStore(inner_, 0));
    line += '\n';
    for (size_t done = 0; done < line.size();) {
      const ssize_t n = ::write(fd_, line.data() + done, line.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    return true;
  }

 private:
  engine::SqlitePrefStore& inner_;
  int fd_;
};

// The child: the game on the profile until it is killed ("ready" once it plays).
[[noreturn]] void PlayUntilKilled(const fs::path& profile, int fd, uint64_t seed) {
  std::string error;
  auto store = engine::SqlitePrefStore::Open(profile, &error);
  if (!store) _exit(3);
  ReportingStore reporting(*store, fd);
  LocalSave::UseStore(&reporting);
  engine::ManualClock clock(1798990000000000, 0);
  engine::Clock::SetCurrent(&clock);
  engine::Random::Global().Seed(seed);
  // A coarse step: the same play and autosaves in a sixth of the frames, which keeps the
  // loop short on a slow sanitized build.
  engine::HeadlessBackend backend(kStep, engine::DisplayInfo{});
  Game game(backend, GameConfig{profile, {}});
  bool ready = false;
  // Far longer than any wait before the kill: a game that is never killed ends by itself.
  for (int frame = 0; frame < 2000000; ++frame) {
    if (!game.Frame()) break;
    clock.AdvanceSeconds(kStep);
    if (!ready && game.launch().started()) {
      ready = true;
      const char mark[] = "ready\n";
      if (::write(fd, mark, sizeof mark - 1) < 0) _exit(4);
    }
  }
  _exit(5);
}

// The flushes reported whole so far: lines of a save code after "ready", each ended.
int CompleteFlushLines(const std::string& heard) {
  int n = 0;
  for (size_t at = 0; (at = heard.find("\nLAPYARD", at)) != std::string::npos; ++at) {
    if (heard.find('\n', at + 1) == std::string::npos) break;
    ++n;
  }
  return n;
}

double GoldOf(const SaveImage& image) {
  const SaveEntry* e = image.Find(CurrencyMgr::GOLD);
  const std::string* s = e ? std::get_if<std::string>(&e->value) : nullptr;
  double v = 0;
  if (s) std::from_chars(s->data(), s->data() + s->size(), v);
  return v;
}

TEST(KillLoop, TwoHundredKillsDuringAutosavesLoseNothingThatWasFlushed) {
  test::TempDir dir;
  const fs::path profile = dir / "profile";
  engine::Random draw(20270103);
  std::optional<SaveImage> lastFlushed;
  int killedPlaying = 0, flushesSeen = 0;
  for (int i = 0; i < kKills; ++i) {
    SCOPED_TRACE("kill " + std::to_string(i + 1));
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      PlayUntilKilled(profile, fds[1], static_cast<uint64_t>(i) + 1);
    }
    ::close(fds[1]);
    // Wait for the game to start and for some autosaves, then for a random part of one
    // more autosave cycle, as long as the last one took.
    std::string heard;
    char buf[65536];
    const int flushesFirst = 1 + draw.Range(0, kMostFlushesBeforeKill);
    auto lastMark = std::chrono::steady_clock::now();
    std::chrono::steady_clock::duration cycle{};
    int flushes = 0;
    bool ready = false;
    while (flushes < flushesFirst) {
      const ssize_t n = ::read(fds[0], buf, sizeof buf);
      if (n <= 0) break;
      heard.append(buf, static_cast<size_t>(n));
      const auto now = std::chrono::steady_clock::now();
      if (!ready && heard.find("ready\n") != std::string::npos) {
        ready = true;
        lastMark = now;
      }
      const int lines = CompleteFlushLines(heard);
      if (lines > flushes) {
        cycle = now - lastMark;
        lastMark = now;
        flushes = lines;
      }
    }
    ASSERT_GE(flushes, flushesFirst) << "the game did not start or stopped saving";
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(cycle).count();
    ::usleep(static_cast<useconds_t>(draw.Range(0, static_cast<int>(std::min<int64_t>(micros, 2000000)) + 1)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ++killedPlaying;
    ssize_t n;
    while ((n = ::read(fds[0], buf, sizeof buf)) > 0) heard.append(buf, static_cast<size_t>(n));
    ::close(fds[0]);

    // The last whole line is the last flush that completed (a line cut by the kill is not).
    std::string lastLine;
    for (size_t at = 0, eol; (eol = heard.find('\n', at)) != std::string::npos; at = eol + 1) {
      if (heard.compare(at, 7, "LAPYARD") == 0) lastLine = heard.substr(at, eol - at);
    }
    if (!lastLine.empty()) {
      DecodedSave d = DecodeSaveCode(lastLine);
      ASSERT_TRUE(d.image) << d.error;
      lastFlushed = std::move(d.image);
      ++flushesSeen;
    }

    // The next start: the save opens as it is, nothing moved aside, nothing flushed lost.
    std::string error;
    auto store = engine::SqlitePrefStore::Open(profile, &error);
    ASSERT_TRUE(store) << error;
    for (const auto& e : fs::directory_iterator(profile)) {
      ASSERT_EQ(e.path().filename().string().find("corrupt"), std::string::npos) << e.path();
    }
    if (!lastFlushed) continue;
    const SaveImage now = ImageOfStore(*store, 0);
    EXPECT_GE(GoldOf(now), GoldOf(*lastFlushed));
    for (const SaveEntry& e : lastFlushed->entries) {
      const SaveEntry* found = now.Find(e.key);
      ASSERT_TRUE(found) << e.key << " was flushed and is gone";
      if (const int32_t* v = std::get_if<int32_t>(&e.value); v && e.key == "Grade") {
        EXPECT_GE(std::get<int32_t>(found->value), *v);
      }
    }
  }
  EXPECT_EQ(killedPlaying, kKills);
  // The kills fell in play, after autosaves, not only before the first one.
  EXPECT_GT(flushesSeen, kKills / 2);
  ASSERT_TRUE(lastFlushed);
  EXPECT_GT(GoldOf(*lastFlushed), 0);
}

}  // namespace
}  // namespace lapyard
