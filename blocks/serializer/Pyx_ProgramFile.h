#pragma once
// Program files: every top-level block of a programming environment, in
// BlocksList order, as its XML text followed by a line holding "#".
//
//   <Block>…</Block>
//   #
//   <Block>…</Block>
//   #
//
// A file is written whole or not at all (a temporary file in the same
// folder, flushed to the disk, then renamed over the old one; engine/io's
// WholeFile), so a crash or a full disk during a save leaves the previous
// program intact. The temporaries of a game killed mid-save are removed
// when the folder is next listed. Loading
// stops at the first part it cannot read and says which; the blocks before
// it stay on the canvas.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "blocks/serializer/Pyx_NotANumber.h"

class I_Pyx_ProgrammingEnv;

struct Pyx_FileResult {
  bool ok = false;
  std::string error;  // what failed and where, when not ok
};

struct Pyx_TextResult {
  bool ok = false;
  std::string text;
  std::string error;
};

// A block named in a file that no template of the block store makes: it is
// left out, with whatever it held, and the pupil or the teacher is told.
struct Pyx_UnplacedBlock {
  std::string name;
  int line = 0;  // of the file's text, from 1
  bool operator==(const Pyx_UnplacedBlock&) const = default;
};

struct Pyx_LoadReport {
  bool ok = false;
  int blocksLoaded = 0;   // top-level blocks rebuilt
  int blocksSkipped = 0;  // top-level blocks whose template is not there
  std::string error;      // why loading stopped, when not ok
  // Every block left out for want of a template, nested ones included, in
  // the order of the file.
  std::vector<Pyx_UnplacedBlock> unplaced;
  // Every saved value that is no number where the input takes only one.
  std::vector<Pyx_NotANumber> notNumbers;

  // "no block named 'Teleport' (line 12)", one per block, joined by "; ".
  std::string UnplacedText() const;
  // "'six' is no number (block 'MoveForward', input 1)", joined by "; ".
  std::string NotNumbersText() const;
};

class Pyx_ProgramFile {
public:
  static constexpr std::string_view kExtension = ".Pyx";
  // A pupil's program is a few kilobytes; 200 blocks take about 100 KB.
  // Anything past this is not a program, and is refused unread.
  static constexpr std::uintmax_t kMaxFileBytes = 2u * 1024u * 1024u;

  // The file name for what the pupil typed: a trailing ".pyx" in any letter
  // case taken off, every character but letters, digits, "_" and "."
  // dropped ("my code" -> "mycode.Pyx", "a/b" -> "ab.Pyx"). Nothing, with
  // `error` set, when no letter, digit or "_" is left.
  static std::optional<std::string> FileName(std::string_view typed, std::string* error = nullptr);
  // Extension ".pyx" in any letter case.
  static bool IsProgramFile(const std::filesystem::path& file);
  // The program files of `folder`, sorted by name; none when it is missing.
  // Unfinished saves of games that have ended are removed first.
  static std::vector<std::string> List(const std::filesystem::path& folder);

  // The environment's block list is refreshed first.
  static std::string ProgramText(I_Pyx_ProgrammingEnv* env);
  static Pyx_LoadReport LoadText(std::string_view text, I_Pyx_ProgrammingEnv* env);
  // The name of every block the text holds, nested ones included, in the
  // order of the text (a name may come more than once).
  static std::vector<std::string> BlockNames(std::string_view text);
  // The parts between the "#" lines; white-space-only parts are left out.
  static std::vector<std::string_view> SplitParts(std::string_view text);

  static Pyx_FileResult Save(const std::filesystem::path& file, I_Pyx_ProgrammingEnv* env);
  static Pyx_LoadReport Load(const std::filesystem::path& file, I_Pyx_ProgrammingEnv* env);

  // The folder is made when missing. A save whose folder cannot be flushed
  // to the disk after the rename is reported as failed.
  static Pyx_FileResult WriteWhole(const std::filesystem::path& file, std::string_view text);
  static Pyx_TextResult ReadWhole(const std::filesystem::path& file);
};
