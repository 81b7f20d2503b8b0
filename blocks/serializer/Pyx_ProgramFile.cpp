/*
 * Turns the blocks of a programming environment into program text and back, and keeps that text in
 * files. Saving runs ProgramText, which joins the blocks' XML with lines holding "#", and hands
 * the result to WriteWhole. Loading goes the other way: ReadWhole fetches the bytes, SplitParts
 * cuts them into views at those lines, and LoadText rebuilds one top-level block per part while
 * filling a Pyx_LoadReport. The views point into the loaded text, so that text has to outlive
 * them.
 */
#include "blocks/serializer/Pyx_ProgramFile.h"

#include <algorithm>
#include <fstream>

#include <fmt/format.h>

#include "blocks/interfaces/I_Pyx_Block.h"
#include "blocks/interfaces/I_Pyx_ProgrammingEnv.h"
#include "blocks/serializer/Pyx_BlocksSerializer.h"
#include "engine/io/WholeFile.h"
#include "engine/log/Log.h"
#include "engine/text/Utf8.h"

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which the
  // bytes of non-ASCII UTF-8 text are wherever char is signed.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Letters and digits of any script count as word characters (a pupil may
// name a program in Korean); punctuation, symbols and spaces do not.
bool IsWordCharacter(char32_t c) {
  if (c < 0x80) return std::isalnum(static_cast<int>(c)) || c == '_';
  if (c == Corvel::kReplacementCharacter) return false;
  if (c < 0xC0 || c == 0xD7 || c == 0xF7) return false;          // Latin-1 controls, signs
  if (c >= 0x2000 && c <= 0x2BFF) return false;                  // punctuation, symbols, arrows
  if (c >= 0x3000 && c <= 0x303F) return false;                  // CJK punctuation
  if (c >= 0xFE30 && c <= 0xFE4F) return false;                  // CJK compatibility forms
  if (c >= 0xFF00 && c <= 0xFF0F) return false;                  // full-width punctuation
  if (c >= 0xFFF0 && c <= 0xFFFF) return false;                  // specials
  // Whatever the ranges above let through passes below this limit, so Hangul such as U+AC00 counts
  // as a letter and an emoji such as U+1F600 does not.
  return c < 0x1F000;                                            // emoji and pictographs are not
}

} // namespace

// Walks the text by code point and copies the original bytes of what it keeps, so multi-byte
// letters survive unchanged. Slashes and backslashes are dropped like other punctuation, which
// leaves a bare name without folders.
std::optional<std::string> Pyx_ProgramFile::FileName(std::string_view typed, std::string* error) {
  // The length test keeps size() - 4 from wrapping around on short input. One extension comes off,
  // not several: "a.pyx.pyx" becomes "a.pyx.Pyx".
  if (typed.size() >= 4 && Lower(typed.substr(typed.size() - 4)) == ".pyx") typed.remove_suffix(4);
  std::string name;
  bool hasWord = false;
  for (std::size_t offset = 0; offset < typed.size();) {
    const std::size_t start = offset;
    // DecodeUtf8 moves offset past the character it read, and that is what advances this loop;
    // start remembers where the character began.
    const char32_t c = Corvel::DecodeUtf8(typed, offset);
    if (c == '.') {
      name += '.';
    } else if (IsWordCharacter(c)) {
      name.append(typed.substr(start, offset - start));
      hasWord = true;
    }
  }
  // A flag is needed because dots are kept without counting as word characters: "..." leaves a
  // name that is not empty and is still refused.
  if (!hasWord) {
    if (error) *error = "a file name needs at least one letter or digit";
    return std::nullopt;
  }
  return name + std::string(kExtension);
}

bool Pyx_ProgramFile::IsProgramFile(const fs::path& file) { return Lower(file.extension().string()) == ".pyx"; }

std::vector<std::string> Pyx_ProgramFile::List(const fs::path& folder) {
  if (int removed = Corvel::RemoveStaleTemporaries(folder)) {
    Corvel::Log::Warning("Pyx_ProgramFile.List: removed {0} unfinished save(s) of closed games from '{1}'", removed,
                         folder.string());
  }
  std::vector<std::string> names;
  std::error_code ec;
  // With an error_code the iterator over a missing or unreadable folder is simply at its end, so
  // the list comes back empty and nothing is thrown here.
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (entry.is_regular_file(ec) && IsProgramFile(entry.path())) names.push_back(entry.path().filename().string());
  }
  // Directory order is unspecified. The sort compares bytes, so "Zoo.Pyx" comes before
  // "apple.Pyx".
  std::sort(names.begin(), names.end());
  return names;
}

std::string Pyx_ProgramFile::ProgramText(I_Pyx_ProgrammingEnv* env) {
  std::string text;
  if (!env) return text;
  env->UpdateBlocksList();
  for (const auto& block : env->BlocksList()) {
    if (!block) continue;
    text += Pyx_BlocksSerializer::SerializableToXML(Pyx_BlocksSerializer::BlockToSerializable(block.Get()));
    // The leading newline puts "#" on a line of its own, the one form SplitParts takes as a
    // separator. The last block gets one too.
    text += "\n#\n";
  }
  return text;
}

// Searches for the tags without parsing the XML, so it also works on text that would not load. An
// opening tag with no closing one after it ends the search.
std::vector<std::string> Pyx_ProgramFile::BlockNames(std::string_view text) {
  constexpr std::string_view kOpen = "<blockName>";
  constexpr std::string_view kClose = "</blockName>";
  std::vector<std::string> names;
  for (std::size_t at = text.find(kOpen); at != std::string_view::npos; at = text.find(kOpen, at + 1)) {
    const std::size_t nameStart = at + kOpen.size();
    const std::size_t nameEnd = text.find(kClose, nameStart);
    if (nameEnd == std::string_view::npos) break;
    names.emplace_back(text.substr(nameStart, nameEnd - nameStart));
  }
  return names;
}

// A separator is a line holding only "#". A "#" that a pupil typed into a
// block's text sits inside an element's line and is not one.
std::vector<std::string_view> Pyx_ProgramFile::SplitParts(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t partStart = 0;
  std::size_t lineStart = 0;
  auto addPart = [&](std::size_t end) {
    std::string_view part = text.substr(partStart, end - partStart);
    if (part.find_first_not_of(" \t\r\n") != std::string_view::npos) parts.push_back(part);
  };
  while (lineStart <= text.size()) {
    std::size_t lineEnd = text.find('\n', lineStart);
    if (lineEnd == std::string_view::npos) lineEnd = text.size();
    std::string_view line = text.substr(lineStart, lineEnd - lineStart);
    // Lets files with Windows line ends split the same way, where the separator line reads "#\r".
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line == "#") {
      addPart(lineStart);
      partStart = lineEnd + 1;
    }
    lineStart = lineEnd + 1;
  }
  // Picks up a last part that no separator follows. When the text ends in "#" without a newline,
  // partStart is size() + 1, and substr would throw on it.
  if (partStart < text.size()) addPart(text.size());
  return parts;
}

namespace {

// The blocks of one part that no template makes, found in its text so that
// each comes with its line. A name written as an empty element has no text
// between tags and is reported as ''.
void FindUnplaced(std::string_view text, std::string_view part, std::vector<Pyx_UnplacedBlock>& out) {
  constexpr std::string_view kOpen = "<blockName>";
  constexpr std::string_view kClose = "</blockName>";
  // `part` has to be a view into `text`, as SplitParts returns it; the pointer difference means
  // nothing for a copy.
  const std::size_t partStart = static_cast<std::size_t>(part.data() - text.data());
  std::size_t lineCounted = 0;
  int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(partStart), '\n'));
  for (std::size_t at = part.find(kOpen); at != std::string_view::npos; at = part.find(kOpen, at + 1)) {
    const std::size_t nameStart = at + kOpen.size();
    const std::size_t nameEnd = part.find(kClose, nameStart);
    if (nameEnd == std::string_view::npos) break;
    std::string name(part.substr(nameStart, nameEnd - nameStart));
    if (Pyx_BlocksSerializer::HasBlockTemplate(name)) continue;
    line += static_cast<int>(std::count(part.begin() + static_cast<std::ptrdiff_t>(lineCounted),
                                        part.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
    lineCounted = at;
    out.push_back({std::move(name), line});
  }
}

} // namespace

std::string Pyx_LoadReport::UnplacedText() const {
  std::string text;
  for (const Pyx_UnplacedBlock& block : unplaced) {
    if (!text.empty()) text += "; ";
    text += "no block named '" + block.name + "' (line " + std::to_string(block.line) + ")";
  }
  return text;
}

std::string Pyx_LoadReport::NotNumbersText() const {
  std::string text;
  for (const Pyx_NotANumber& value : notNumbers) {
    if (!text.empty()) text += "; ";
    text += fmt::format("'{}' is no number (block '{}', input {})", value.value, value.block, value.input);
  }
  return text;
}

// Nothing here clears the environment first or takes blocks back after an error. `ok` means that
// no part failed to read; blocks may still have been skipped or left out, which the counts and
// lists tell.
Pyx_LoadReport Pyx_ProgramFile::LoadText(std::string_view text, I_Pyx_ProgrammingEnv* env) {
  Pyx_LoadReport report;
  if (!env) {
    report.error = "no programming environment to load into";
    return report;
  }
  const std::vector<std::string_view> parts = SplitParts(text);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    std::string why;
    auto record = Pyx_BlocksSerializer::XMLToSerializable(parts[i], &why);
    if (!record) {
      // No record and no reason means the part held nothing to build: it enters neither count. It
      // still has its place in the "block 2 of 5" numbering, which counts parts.
      if (why.empty()) continue;
      report.error = "block " + std::to_string(i + 1) + " of " + std::to_string(parts.size()) + ": " + why;
      // The blocks from earlier parts are already in the environment, so its list needs the
      // refresh on this way out too.
      env->UpdateBlocksList();
      return report;
    }
    // Done whether or not the rebuild below succeeds, so a part whose top-level template is
    // missing is both counted as skipped and named here.
    FindUnplaced(text, parts[i], report.unplaced);
    if (Pyx_BlocksSerializer::SerializableToBlock(*record, env, &report.notNumbers)) {
      ++report.blocksLoaded;
    } else {
      ++report.blocksSkipped;
    }
  }
  env->UpdateBlocksList();
  report.ok = true;
  return report;
}

Pyx_FileResult Pyx_ProgramFile::Save(const fs::path& file, I_Pyx_ProgrammingEnv* env) {
  // ProgramText gives empty text for a null environment, so without this check the save would
  // replace an existing program with nothing.
  if (!env) return {false, "no programming environment to save"};
  return WriteWhole(file, ProgramText(env));
}

Pyx_LoadReport Pyx_ProgramFile::Load(const fs::path& file, I_Pyx_ProgrammingEnv* env) {
  Pyx_TextResult read = ReadWhole(file);
  if (!read.ok) {
    Pyx_LoadReport report;
    report.error = read.error;
    return report;
  }
  Pyx_LoadReport report = LoadText(read.text, env);
  // Puts the file in front of the reason, as in "'maze.Pyx', block 2 of 5: ...".
  if (!report.ok) report.error = fmt::format("'{}', {}", file.filename().string(), report.error);
  return report;
}

Pyx_FileResult Pyx_ProgramFile::WriteWhole(const fs::path& file, std::string_view text) {
  std::string failure = Corvel::WriteWholeFile(file, text);
  // An empty message means success. Braced initialisers are evaluated left to right, so empty() is
  // read before the string is moved away.
  return {failure.empty(), std::move(failure)};
}

Pyx_TextResult Pyx_ProgramFile::ReadWhole(const fs::path& file) {
  std::error_code ec;
  // A missing file, a folder and a failed query all give false here and share this message.
  if (!fs::is_regular_file(file, ec)) return {false, {}, "no program file '" + file.filename().string() + "'"};
  const std::uintmax_t size = fs::file_size(file, ec);
  if (ec) return {false, {}, "cannot read '" + file.filename().string() + "': " + ec.message()};
  // Tested before the buffer is allocated. The limit itself still passes: 2097152 bytes are read,
  // 2097153 are not.
  if (size > kMaxFileBytes) {
    return {false, {},
            fmt::format("'{}' is {} bytes, more than a program file can be ({})", file.filename().string(), size,
                        kMaxFileBytes)};
  }
  // Binary mode keeps the number of bytes read equal to file_size; newline translation would make
  // the read fall short and fail.
  std::ifstream in(file, std::ios::binary);
  std::string text(static_cast<std::size_t>(size), '\0');
  // Also catches a file that could not be opened or that shrank after its size was taken. Reading
  // zero bytes succeeds, so an empty file gives empty text, which loads as no blocks.
  if (!in.read(text.data(), static_cast<std::streamsize>(size))) {
    return {false, {}, "cannot read '" + file.filename().string() + "'"};
  }
  return {true, std::move(text), {}};
}
