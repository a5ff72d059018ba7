#pragma once
// Shipped content by resource name. A name is a path below the resource root without an
// extension ("refdata/sign", "ui/Win_MainWindow"). Names come from our code and data, yet a
// bad data row must never read outside the root: absolute names and ".." steps are refused.

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
 public:
  // Default: DefaultRoot of the running program's folder, looked up once. An empty path
  // goes back to that default.
  static void SetRoot(std::filesystem::path root);
  static const std::filesystem::path& Root();
  // $LAPYARD_DATA_DIR (or its older name $LAPYARD_DATA) when set; else, found beside the
  // program, the installed folder (../share/lapyard from bin/) or a "data" folder (the
  // build tree links one to the sources'; an unpacked copy may carry one); else "data"
  // in the working folder, with one error line.
  static std::filesystem::path DefaultRoot(const std::filesystem::path& programDir);

  // The exact name, else name + ".txt", ".tsv", ".json"; nothing when none is a file. A
  // leading UTF-8 byte-order mark is dropped.
  static std::optional<std::string> LoadText(std::string_view path);
  // name + ".json", parsed once and kept for the process; null when missing or malformed
  // (a parse error logs one line with the file and the parser's message).
  static const nlohmann::json* LoadTemplate(std::string_view path);

  // Relative, no ".." step; refused names log one error line.
  static bool IsSafeName(std::string_view path);
  // Forget the loaded templates, so the next load reads the file again (SetRoot does this
  // too). Pointers handed out before stay valid.
  static void ClearCache();
};

inline std::optional<std::string> LoadText(std::string_view path) { return Resources::LoadText(path); }
inline const nlohmann::json* LoadTemplate(std::string_view path) { return Resources::LoadTemplate(path); }

}  // namespace engine
