// The world's text log: info, warning and error lines sent to any number of sinks.
//
// Game code writes short lines ("SliderSound is Null", "Carga Escena"); the player never sees them.
// Tests attach a LogCapture to read back what was written. With no sink attached, lines go to
// standard error only when `echo` is on.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace asedio {

enum class LogLevel { Info, Warning, Error };

const char* logLevelName(LogLevel level);

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  using Sink = std::function<void(const LogLine&)>;

  void info(std::string_view text) { write(LogLevel::Info, text); }
  void warning(std::string_view text) { write(LogLevel::Warning, text); }
  void error(std::string_view text) { write(LogLevel::Error, text); }
  void write(LogLevel level, std::string_view text);

  // Returns an id for removeSink.
  int addSink(Sink sink);
  void removeSink(int id);

  // Echo to stderr (off by default in tests, on in the executable).
  bool echo = false;
  // Lines below this level are dropped before reaching stderr (sinks see everything).
  LogLevel echoLevel = LogLevel::Info;

 private:
  struct Entry {
    int id;
    Sink sink;
  };
  std::vector<Entry> sinks_;
  int nextId_ = 1;
};

// Collects every line written while it lives; for tests.
class LogCapture {
 public:
  explicit LogCapture(Log& log);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& lines() const { return lines_; }
  // Some line is exactly `text`.
  bool contains(std::string_view text) const;
  // Some line holds `part` somewhere in it.
  bool containsPart(std::string_view part) const;
  int count(std::string_view text) const;
  int errorCount() const;
  void clear() { lines_.clear(); }

 private:
  Log& log_;
  int id_;
  std::vector<LogLine> lines_;
};

}  // namespace asedio
