#pragma once
// Holds the tuning record. It starts with its defaults; a tuning document (tuning.json in
// the profile folder, or the file given with --tuning) replaces it at start-up, after which
// JsonFinish is posted so that managers re-read their values.
//
//   float mul = JsonMgr::Instance().CurJsonInfo().world_cost_multiplier;

#include <filesystem>
#include <optional>
#include <string_view>

#include "core/base/Singleton.h"
#include "core/tuning/JsonInfo.h"

namespace lapyard {

class JsonMgr : public Singleton<JsonMgr> {
 public:
  // The record, created with its defaults on first use. Read fields on every use; do not
  // keep a copy.
  const JsonInfo& CurJsonInfo();

  // Reads a tuning document into a new record (fields it does not set keep their
  // defaults) and posts JsonFinish. Unknown fields and values of the wrong type are logged
  // one line each and ignored. False, with the record unchanged and nothing posted, when
  // there is no such file or it is not a JSON object; a missing file is not logged.
  bool LoadFile(const std::filesystem::path& path);
  // Parses the text of a tuning document into a record; nothing when it is not a JSON
  // object. `source` names it in the log lines.
  static std::optional<JsonInfo> Parse(std::string_view text, std::string_view source);

  // Start-up: the file given on the command line (logged when it cannot be read), else
  // tuning.json in the profile folder when there is one. True when a document was read.
  bool LoadAtStartup(const std::filesystem::path& profileDir, const std::filesystem::path& tuningFile);

 private:
  friend class Singleton<JsonMgr>;
  JsonMgr() = default;
  std::optional<JsonInfo> m_jsonInfo;
};

}  // namespace lapyard
