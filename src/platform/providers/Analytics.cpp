// The offline analytics provider: JSON lines in the data folder.
#include "platform/providers/Analytics.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/core/SafeWrite.h"

namespace asedio {

const char* analyticsEventName(AnalyticsEvent event) {
  return event == AnalyticsEvent::LevelStart ? "level_start" : "level_complete";
}

OfflineAnalytics::OfflineAnalytics(std::filesystem::path file, Log& log) : file_(std::move(file)), log_(log) {}

void OfflineAnalytics::send(AnalyticsEvent event, const std::string& levelName, int levelNumber) {
  nlohmann::ordered_json line{{"event", analyticsEventName(event)}, {"level", levelName}, {"number", levelNumber}};
  std::string text = line.dump();
  log_.info("analytics " + text);
  if (file_.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  std::string error;
  FileHandle out = openToAppend(file_, error);
  // One write of the whole line, so a line is either all there or not at all in a shared file.
  if (out && writeAll(out.fd(), text + '\n', error)) return;
  if (!warned_) log_.warning("analytics: cannot append to " + file_.string() + " (" + error + "); events are only logged");
  warned_ = true;
}

}  // namespace asedio
