#pragma once
// A copy of the shipped resource store with one more level, 7-1, whose
// board has no tile on 4x4 (a hand-written template could arrive so; the
// level importer would refuse such a file) and the block set of 1-1. The
// store points at the copy while the object lives.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/resources/TemplateResource.h"
#include "support/TempFolder.h"

namespace ZarvoTest {

class MalformedLevelStore {
public:
  static constexpr int kStage = 7;
  static constexpr int kLevel = 1;

  MalformedLevelStore() {
    const std::filesystem::path shipped = Corvel::Resources::Root();
    auto good = Corvel::Resources::Load<Corvel::TemplateResource>("01. Levels/Level01-01");
    EXPECT_TRUE(good);
    std::filesystem::copy(shipped, _copy.Path(), std::filesystem::copy_options::recursive);
    if (!good) return;
    Corvel::TemplateNode board = good->Get().Root();
    for (Corvel::TemplateNode& child : board.children) {
      if (child.name != "TileMaps") continue;
      std::erase_if(child.children, [](const Corvel::TemplateNode& tile) {
        return tile.position.x == 4.0f && tile.position.z == 4.0f;
      });
    }
    auto spoilt = Corvel::Template::FromNode(board, "Level07-01.json");
    EXPECT_TRUE(spoilt);
    if (!spoilt) return;
    _copy.Write("01. Levels/Level07-01.json", spoilt->ToJson().dump());
    std::filesystem::copy_file(shipped / "01. Levels/StageCodeBlocks01-01.blockset",
                               _copy.Path() / "01. Levels/StageCodeBlocks07-01.blockset");
    Corvel::Resources::SetRoot(_copy.Path());
  }
  ~MalformedLevelStore() { Corvel::Resources::SetRoot({}); }
  MalformedLevelStore(const MalformedLevelStore&) = delete;
  MalformedLevelStore& operator=(const MalformedLevelStore&) = delete;

private:
  TempFolder _copy;
};

} // namespace ZarvoTest
