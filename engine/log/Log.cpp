/*
 * Passes each log line to the console and the registered sinks. One shared state holds the sink
 * list and console settings, and its mutex guards both. A write picks its sinks under that lock,
 * then calls them one after another on the caller's thread.
 */
#include "engine/log/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace Corvel {

namespace {
struct LogState {
  std::mutex mutex;
  std::vector<std::shared_ptr<LogSink>> sinks;
  std::shared_ptr<LogSink> console = std::make_shared<ConsoleLogSink>();
  bool consoleEnabled = true;
  LogLevel consoleLevel = LogLevel::Info;
};
// Built on the first call, so logging also works while other globals are still being initialised.
LogState& State() {
  static LogState state;
  return state;
}
} // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "Info";
    case LogLevel::Warning: return "Warning";
    case LogLevel::Error: return "Error";
  }
  // Reached only by a value outside the enum.
  return "Info";
}

void Log::Write(LogLevel level, std::string_view message) {
  auto& state = State();
  // Sinks are copied under the lock and written outside it, so a sink that
  // logs (or a worker thread that logs) cannot deadlock the others.
  std::vector<std::shared_ptr<LogSink>> sinks;
  {
    std::lock_guard lock(state.mutex);
    // Relies on the levels' numeric order: with the console at Warning (1), Info (0) is skipped
    // and Error (2) passes.
    if (state.consoleEnabled && level >= state.consoleLevel) sinks.push_back(state.console);
    sinks.insert(sinks.end(), state.sinks.begin(), state.sinks.end());
  }
  // The copied pointers keep a sink alive here even if another thread removes it meanwhile.
  for (auto& sink : sinks) sink->Write(level, message);
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
  std::lock_guard lock(State().mutex);
  State().sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
  std::lock_guard lock(State().mutex);
  auto& sinks = State().sinks;
  // Drops every registration of this pointer; an unknown one changes nothing.
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::SetConsoleEnabled(bool enabled) {
  std::lock_guard lock(State().mutex);
  State().consoleEnabled = enabled;
}

void Log::SetConsoleLevel(LogLevel lowest) {
  std::lock_guard lock(State().mutex);
  State().consoleLevel = lowest;
}

void ConsoleLogSink::Write(LogLevel level, std::string_view message) {
  // The explicit length is needed because a string_view need not end in a null character.
  if (level == LogLevel::Info) std::fprintf(stdout, "%.*s\n", static_cast<int>(message.size()), message.data());
  else std::fprintf(stdout, "%s: %.*s\n", LogLevelName(level), static_cast<int>(message.size()), message.data());
  std::fflush(stdout);
}

// A failed open leaves _file null: IsOpen reports it and Write drops its lines.
FileLogSink::FileLogSink(const std::string& path) : _file(std::fopen(path.c_str(), "a")) {}

FileLogSink::~FileLogSink() {
  if (_file) std::fclose(_file);
}

void FileLogSink::Write(LogLevel level, std::string_view message) {
  if (!_file) return;
  std::fprintf(_file, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()), message.data());
  std::fflush(_file);
}

void RecordingLogSink::Write(LogLevel level, std::string_view message) {
  // Copies the text, since the view may point into a string that ends with the call.
  _entries.push_back({level, std::string(message)});
}

bool RecordingLogSink::Contains(std::string_view fragment) const {
  // Case-sensitive; an empty fragment matches any entry.
  return std::any_of(_entries.begin(), _entries.end(),
                     [&](const LogEntry& e) { return e.message.find(fragment) != std::string::npos; });
}

std::size_t RecordingLogSink::Count(LogLevel level) const {
  return static_cast<std::size_t>(
      std::count_if(_entries.begin(), _entries.end(), [&](const LogEntry& e) { return e.level == level; }));
}

} // namespace Corvel
