#pragma once
// Files read whole up to a size, and written whole or not at all. A write
// goes to a temporary file beside the target (the rename never crosses file
// systems), made with O_EXCL, flushed to the disk, renamed over the target,
// and then the folder is flushed so the rename itself survives a power cut.
// A crash or a full disk leaves the old file or the new one, never half.
//
// The temporary is named ".NAME.PID-N.tmp" after the process writing it. A
// process killed mid-write leaves it behind; RemoveStaleTemporaries clears
// those of processes that have ended, when the folder is next opened.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Corvel {

struct WholeFileRead {
  enum class Outcome : unsigned char { Read, Missing, TooLarge, Failed };
  Outcome outcome = Outcome::Failed;
  std::string text;
  // When not Read: what failed and where, with the system's reason.
  std::string error;
};

// Reads `file` when it holds at most `maxBytes`; a larger one is not read.
WholeFileRead ReadWholeFile(const std::filesystem::path& file, std::uintmax_t maxBytes);

// Writes `text` as the whole of `file`, making its folder when missing.
// "" when the file and its folder entry are on the disk; otherwise what
// failed and where, and the old file is as it was, except when only the
// last flush of the folder failed: the new file is then in place, but may
// not survive a power cut, and the write still counts as failed.
std::string WriteWholeFile(const std::filesystem::path& file, std::string_view text, unsigned mode = 0644);

// Removes the temporaries of WriteWholeFile in `folder` whose process has
// ended, and says how many it removed. Those of running processes stay: one
// of them may be writing now. With `target`, only the temporaries of that
// file name go (for a folder that is not the game's alone).
int RemoveStaleTemporaries(const std::filesystem::path& folder, std::string_view target = {});

} // namespace Corvel
