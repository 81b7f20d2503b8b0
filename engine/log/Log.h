#pragma once
// Engine log: information, warnings and errors, with numbered placeholders
// ("{0}") formatted as the game's messages expect. Lines go to every sink:
// the console, a file for the desktop app, a recording sink in tests.
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Format.h"

namespace Corvel {

enum class LogLevel : int { Info = 0, Warning = 1, Error = 2 };

const char* LogLevelName(LogLevel level);

class LogSink {
public:
  virtual ~LogSink() = default;
  virtual void Write(LogLevel level, std::string_view message) = 0;
};

class Log {
public:
  template <class... A> static void Info(std::string_view pattern, A&&... args) {
    Write(LogLevel::Info, Format(pattern, std::forward<A>(args)...));
  }
  template <class... A> static void Warning(std::string_view pattern, A&&... args) {
    Write(LogLevel::Warning, Format(pattern, std::forward<A>(args)...));
  }
  template <class... A> static void Error(std::string_view pattern, A&&... args) {
    Write(LogLevel::Error, Format(pattern, std::forward<A>(args)...));
  }
  static void Write(LogLevel level, std::string_view message);

  static void AddSink(std::shared_ptr<LogSink> sink);
  static void RemoveSink(const std::shared_ptr<LogSink>& sink);
  // The console sink is on by default; tests switch it off to keep output clean.
  static void SetConsoleEnabled(bool enabled);
  // The least level the console shows (Info by default); the other sinks
  // keep every line. A game keeps its console to warnings unless asked.
  static void SetConsoleLevel(LogLevel lowest);
};

// Standard output, one line per message, warnings and errors tagged.
class ConsoleLogSink final : public LogSink {
public:
  void Write(LogLevel level, std::string_view message) override;
};

// Appends to a file, flushed per line so a crash keeps the last words.
class FileLogSink final : public LogSink {
public:
  explicit FileLogSink(const std::string& path);
  ~FileLogSink() override;
  bool IsOpen() const { return _file != nullptr; }
  void Write(LogLevel level, std::string_view message) override;

private:
  std::FILE* _file = nullptr;
};

struct LogEntry {
  LogLevel level;
  std::string message;
};

// Keeps every line; tests assert on exact messages.
class RecordingLogSink final : public LogSink {
public:
  void Write(LogLevel level, std::string_view message) override;
  const std::vector<LogEntry>& Entries() const { return _entries; }
  bool Contains(std::string_view fragment) const;
  std::size_t Count(LogLevel level) const;
  void Clear() { _entries.clear(); }

private:
  std::vector<LogEntry> _entries;
};

} // namespace Corvel
