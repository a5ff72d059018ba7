// lapyard_fuzz TARGET --seconds S --corpus DIR [--seed N] [--out DIR]
//
// Feeds the target mutated inputs made from its corpus for S seconds of wall time. Every
// input runs first as it is in the corpus. A finding is written to the out folder (default
// the working folder) as fuzz-TARGET-finding-N.txt and the run exits 1; an input under way
// in this process is kept as fuzz-TARGET-current.txt while it runs, so a crash leaves it.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzTargets.h"
#include "fuzz/Mutator.h"

namespace fs = std::filesystem;
using namespace lapyard::fuzz;

namespace {

int Usage() {
  std::fprintf(stderr, "usage: lapyard_fuzz TARGET --seconds S --corpus DIR [--seed N] [--out DIR]\ntargets:");
  for (const Target& t : Targets()) std::fprintf(stderr, " %s", t.name);
  std::fprintf(stderr, "\n");
  return 2;
}

void Write(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const Target* target = FindTarget(argv[1]);
  if (!target) return Usage();
  double seconds = 10;
  fs::path corpusDir, out = ".";
  unsigned long long seed = 1;
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--seconds") seconds = std::atof(argv[i + 1]);
    else if (a == "--corpus") corpusDir = argv[i + 1];
    else if (a == "--seed") seed = std::strtoull(argv[i + 1], nullptr, 10);
    else if (a == "--out") out = argv[i + 1];
    else return Usage();
  }
  std::vector<std::string> corpus;
  std::error_code ec;
  for (fs::directory_iterator it(corpusDir, ec), end; !ec && it != end; it.increment(ec)) {
    std::ifstream in(it->path(), std::ios::binary);
    corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  if (corpus.empty()) {
    std::fprintf(stderr, "lapyard_fuzz: no corpus in %s\n", corpusDir.c_str());
    return 2;
  }
  const std::string name = target->name;
  const fs::path current = out / ("fuzz-" + name + "-current.txt");
  Mutator mutator(seed);
  const auto start = std::chrono::steady_clock::now();
  long runs = 0;
  int findings = 0;
  auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
  for (size_t i = 0; findings == 0 && (i < corpus.size() || elapsed() < seconds); ++i) {
    const std::string input = i < corpus.size() ? corpus[i] : mutator.Mutate(corpus, target->dictionary);
    if (!target->needsGame) Write(current, input);
    const std::string failure = RunInput(*target, input);
    ++runs;
    if (!failure.empty()) {
      const fs::path file = out / ("fuzz-" + name + "-finding-" + std::to_string(++findings) + ".txt");
      Write(file, input);
      std::fprintf(stderr, "lapyard_fuzz %s: %s; the input is in %s\n", name.c_str(), failure.c_str(), file.c_str());
    }
  }
  fs::remove(current, ec);
  std::printf("lapyard_fuzz %s: %ld inputs in %.1f s, %d finding%s\n", name.c_str(), runs, elapsed(), findings,
              findings == 1 ? "" : "s");
  return findings == 0 ? 0 : 1;
}
