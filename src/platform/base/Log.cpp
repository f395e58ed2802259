// The world's text log and its capture sink.
#include "platform/base/Log.h"

#include <algorithm>
#include <cstdio>

namespace asedio {

const char* logLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  // Reached only by a value cast from outside the enumerators.
  return "?";
}

void Log::write(LogLevel level, std::string_view text) {
  LogLine line{level, std::string(text)};
  // Sinks run in the order they were added and must not add or remove sinks from inside the call,
  // as that would invalidate this loop over the vector.
  for (auto& entry : sinks_) entry.sink(line);
  // Relies on LogLevel being declared from least to most severe: with echoLevel at Warning, Info
  // lines stay off stderr.
  if (echo && level >= echoLevel) {
    std::fprintf(stderr, "[%s] %s\n", logLevelName(level), line.text.c_str());
  }
}

int Log::addSink(Sink sink) {
  // Ids count up and are not reused, so removing one sink leaves the others' ids valid.
  sinks_.push_back({nextId_, std::move(sink)});
  return nextId_++;
}

void Log::removeSink(int id) {
  std::erase_if(sinks_, [id](const Entry& e) { return e.id == id; });
}

LogCapture::LogCapture(Log& log) : log_(log) {
  // The sink holds this object's address, so the destructor must unregister it, and the log must
  // outlive the capture.
  id_ = log_.addSink([this](const LogLine& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() { log_.removeSink(id_); }

bool LogCapture::contains(std::string_view text) const { return count(text) > 0; }

bool LogCapture::containsPart(std::string_view part) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.text.find(part) != std::string::npos; });
}

int LogCapture::count(std::string_view text) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                        [&](const LogLine& l) { return l.text == text; }));
}

int LogCapture::errorCount() const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                        [](const LogLine& l) { return l.level == LogLevel::Error; }));
}

}  // namespace asedio
