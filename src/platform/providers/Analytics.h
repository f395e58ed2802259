// Analytics: the standard level-start and level-complete events, behind a small interface.
//
// The offline provider appends one JSON line per event to analytics.jsonl in the data folder (and
// logs it); tests record what was sent with a double of their own.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace asedio {

class Log;

enum class AnalyticsEvent { LevelStart, LevelComplete };

const char* analyticsEventName(AnalyticsEvent event);

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void send(AnalyticsEvent event, const std::string& levelName, int levelNumber) = 0;
  void levelStart(const std::string& name, int number) { send(AnalyticsEvent::LevelStart, name, number); }
  void levelComplete(const std::string& name, int number) { send(AnalyticsEvent::LevelComplete, name, number); }
};

// Appends events as JSON lines to a file; with no file (no data folder) it only logs them.
class OfflineAnalytics : public Analytics {
 public:
  OfflineAnalytics(std::filesystem::path file, Log& log);
  void send(AnalyticsEvent event, const std::string& levelName, int levelNumber) override;

 private:
  std::filesystem::path file_;
  Log& log_;
  bool warned_ = false;
};

}  // namespace asedio
