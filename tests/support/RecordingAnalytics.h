// RecordingAnalytics: an analytics service that keeps every event in memory, for tests to read back.
#pragma once

#include <string>
#include <vector>

#include "platform/providers/Analytics.h"

namespace asedio {

// Keeps every event in memory; for tests.
class RecordingAnalytics : public Analytics {
 public:
  struct Sent {
    AnalyticsEvent event;
    std::string levelName;
    int levelNumber;
    bool operator==(const Sent&) const = default;
  };
  void send(AnalyticsEvent event, const std::string& levelName, int levelNumber) override {
    sent.push_back({event, levelName, levelNumber});
  }
  std::vector<Sent> sent;
};

}  // namespace asedio
