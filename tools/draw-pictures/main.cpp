// Draws the game's interface pictures (stars, buttons, panels, icons, stage
// cards) into the resource store's "05. Gui/Pictures" folder, and lists each
// picture's nine-slice border for the layouts that stretch it.
//
//   draw-pictures            write into assets/Resources/05. Gui/Pictures
//   draw-pictures DIR        write somewhere else
//   draw-pictures --sheet F  also lay them all out on one picture, to look at
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>
#include <filesystem>

#include "tools/draw-pictures/Pictures.h"

namespace {

// Every picture in rows on a mid-grey ground, so light and dark ones show.
bool WriteSheet(const std::vector<Zarvo::Pictures::Picture>& pictures, const std::string& file) {
  constexpr int kWidth = 1100, kGap = 12;
  Zarvo::Pictures::Canvas sheet(kWidth, 720);
  sheet.Fill(Zarvo::Pictures::RoundedBox({550, 360}, {560, 370}, 0), Zarvo::Pictures::Hex("#6B7A8F"));
  int x = kGap, y = kGap, rowHeight = 0;
  for (const auto& picture : pictures) {
    if (x + picture.canvas.Width() > kWidth) x = kGap, y += rowHeight + kGap, rowHeight = 0;
    sheet.Draw(picture.canvas, x, y);
    x += picture.canvas.Width() + kGap;
    rowHeight = std::max(rowHeight, picture.canvas.Height());
  }
  return sheet.WritePng(file);
}

} // namespace

int main(int argc, char** argv) {
  std::string sheet;
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() >= 2 && args[0] == "--sheet") {
    sheet = args[1];
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.size() > 1) {
    std::fprintf(stderr, "usage: %s [--sheet FILE] [output folder]\n", argv[0]);
    return 2;
  }
  std::filesystem::path folder = args.size() == 1 ? std::filesystem::path(args[0])
                                                  : std::filesystem::path(ZARVO_SOURCE_ASSETS) / "05. Gui" / "Pictures";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  int failures = 0;
  auto pictures = Zarvo::Pictures::DrawAll();
  if (!sheet.empty() && !WriteSheet(pictures, sheet)) ++failures;
  for (const auto& picture : pictures) {
    std::filesystem::path file = folder / (picture.name + ".png");
    if (!picture.canvas.WritePng(file.string())) {
      std::fprintf(stderr, "%s: could not write\n", file.string().c_str());
      ++failures;
      continue;
    }
    std::printf("%s: %dx%d", file.string().c_str(), picture.canvas.Width(), picture.canvas.Height());
    if (picture.sliceBorder > 0) std::printf(", nine-slice border %d", picture.sliceBorder);
    std::printf("\n");
  }
  return failures == 0 ? 0 : 1;
}
