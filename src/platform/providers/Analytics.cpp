// The offline analytics provider: JSON lines in the data folder.
#include "platform/providers/Analytics.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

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
  std::ofstream out(file_, std::ios::app);
  if (!out) {
    if (!warned_) log_.warning("analytics: cannot append to " + file_.string() + "; events are only logged");
    warned_ = true;
    return;
  }
  out << text << '\n';
}

}  // namespace asedio
