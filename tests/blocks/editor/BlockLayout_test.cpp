// Blocks lay themselves out every frame: headers around their items,
// bodies around their nested blocks, which overlap by 10 units, and a foot
// below the last body of a block that is not a trigger. A block whose
// layout has settled still follows every change its layout reads.
#include <gtest/gtest.h>

#include <string>

#include "EditorFixture.h"
#include "blocks/editor/I_Pyx_Spot.h"
#include "blocks/interfaces/I_Pyx_BlockLayout.h"
#include "blocks/model/Pyx_EventsManager.h"
#include "blocks/templates/Pyx_BlockTemplateImporter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

// Makes block kinds from short texts inside a test and reads the sizes of their parts. The helpers
// rely on the tree of a block: one child per section, with the header as its first child and the
// body as its second.
class BlockLayout : public EditorFixture {
protected:
  // A block kind from its ".block" text, with an instruction that does
  // nothing, placed free on the canvas.
  SceneObject* Make(const std::string& text, Vector2 at = {900, 900}) {
    // Cuts the opening brace off the text and puts the instruction in front, followed by a comma.
    // The text must therefore begin with the brace itself and hold at least one field.
    std::string kind = R"({"instruction": "Pyx_InstructionBase", )" + text.substr(1);
    auto made = Pyx_BlockTemplateImporter::FromText(kind, "test/Layout.block", "Layout");
    EXPECT_TRUE(made.has_value()) << text;
    // A failed expectation doesn't leave the function, so this keeps the missing template from
    // being used; the caller gets null.
    if (!made) return nullptr;
    SceneObject* block = made->Instantiate(scene.env->Owner());
    block->GetTransform()->SetPosition({at.x, at.y, 0});
    return block;
  }
  static Vector2 SizeOf(SceneObject* object) { return object->GetComponent<RectTransform>()->Size(); }
  static SceneObject* Header(SceneObject* block, int section = 0) { return block->GetChild(section)->GetChild(0); }
  // Only a section with "body": true has this second child.
  static SceneObject* Body(SceneObject* block, int section = 0) { return block->GetChild(section)->GetChild(1); }
  // Every part follows the sizes of the part below it one frame later.
  void Settle() { Step(4); }
};

TEST_F(BlockLayout, HeadersGrowAroundTheirItems) {
  struct Case {
    const char* what;
    const char* header;
    Vector2 size;
  };
  // 150 by 70 is the least size, which a label of 100 doesn't exceed. Labels of 100 and 60 need
  // 205, that is 45 more than their widths together, and an input raises the row to 80.
  for (Case c : {Case{"no items", "[]", {150, 70}},
                 Case{"one narrow label", R"([{"label": "a", "width": 100}])", {150, 70}},
                 Case{"two items", R"([{"label": "a", "width": 100}, {"label": "b", "width": 60}])", {205, 70}},
                 Case{"an input", R"([{"input": "1", "width": 100}])", {150, 80}}}) {
    SCOPED_TRACE(c.what);
    SceneObject* block =
        Make(std::string(R"({"type": "simple", "sections": [{"header": )") + c.header + "}]}");
    Settle();
    EXPECT_EQ(SizeOf(Header(block)), c.size);
  }
}

TEST_F(BlockLayout, AHeaderIsAsTallAsItsTallestItemNeeds) {
  SceneObject* block = Make(R"({"type": "simple", "sections": [{"header": [{"label": "a", "width": 100}]}]})");
  Step();
  // Resized after the block has been laid out once, so the header has to follow a change and not
  // just its starting values. A label 60 high needs a row of 90, 30 more than itself.
  Header(block)->GetChild(0)->GetComponent<RectTransform>()->SetSizeDelta({100, 60});
  Settle();
  EXPECT_EQ(SizeOf(Header(block)), (Vector2{150, 90}));
}

TEST_F(BlockLayout, BodiesGrowAroundTheirBlocks) {
  SceneObject* loop = Make(R"({"type": "loop", "sections": [{"header": [], "body": true}]})");
  SceneObject* trigger = Make(R"({"type": "trigger", "sections": [{"header": [], "body": true}]})", {1300, 900});
  SceneObject* ifElse = Make(R"({"type": "condition", "sections": [{"header": [], "body": true},
                                                                  {"header": [], "body": true}]})",
                             {600, 600});
  SceneObject* tall = Make(R"({"type": "simple", "sections": [{"header": [], "minHeight": 80}]})");
  // Lower than the 70 of a header without a minHeight, so the two nested blocks differ and a wrong
  // stacking order would show in the positions below.
  SceneObject* short_ = Make(R"({"type": "simple", "sections": [{"header": [], "minHeight": 60}]})");
  // The order of these two calls is the order in the body: tall on top, short below it.
  tall->SetParent(Body(ifElse, 0), KeepWorld::No);
  short_->SetParent(Body(ifElse, 0), KeepWorld::No);
  Settle();
  // The foot belongs to the last body of a block. The loop has just one section, so its empty body
  // already carries it.
  EXPECT_EQ(SizeOf(Body(loop)).y, 100) << "empty, and the block's foot";
  EXPECT_EQ(SizeOf(Body(trigger)).y, 0) << "a trigger's empty body";
  EXPECT_EQ(SizeOf(Body(ifElse, 0)).y, 110) << "70 + 50 - 10, no foot before the last section";
  EXPECT_EQ(SizeOf(Body(ifElse, 1)).y, 100);
  // Both headers and both bodies add up to 350, with no gap or overlap between the sections.
  EXPECT_EQ(SizeOf(ifElse), (Vector2{150, 70 + 110 + 70 + 100}));
  EXPECT_EQ(SizeOf(Header(ifElse, 1)).x, SizeOf(Header(ifElse, 0)).x) << "later rows follow the first";
  // Nested blocks stack inside the body, overlapping by 10 units.
  EXPECT_EQ(Corner(short_).y, Corner(tall).y - 70);
  // Nested blocks are set in by 30 units from the body's left edge.
  EXPECT_EQ(Corner(tall).x, Corner(Body(ifElse, 0)).x + 30);
}

TEST_F(BlockLayout, TheGhostOpensTheBodyItSitsIn) {
  SceneObject* trigger = Make(R"({"type": "trigger", "sections": [{"header": [], "body": true}]})");
  Settle();
  ASSERT_EQ(SizeOf(Body(trigger)).y, 0);
  Editor()->Preview().Show(Body(trigger)->GetComponent<I_Pyx_Spot>());
  Settle();
  EXPECT_EQ(SizeOf(Body(trigger)).y, 50) << "one row of 70, less the overlaps";
  Editor()->Preview().Clear();
  Settle();
  EXPECT_EQ(SizeOf(Body(trigger)).y, 0);
}

// Each change comes after the blocks have settled, when a layout pass would
// change nothing; the sizes are the ones a fresh layout gives.
TEST_F(BlockLayout, ASettledBlockFollowsEveryChangeItsLayoutReads) {
  SceneObject* loop = Make(R"({"type": "loop", "sections": [{"header": [], "body": true}]})");
  SceneObject* labelled = Make(R"({"type": "simple", "sections": [{"header": [{"label": "a", "width": 100}]}]})");
  SceneObject* plain = Make(R"({"type": "simple", "sections": [{"header": []}]})");
  labelled->SetParent(Body(loop), KeepWorld::No);
  plain->SetParent(Body(loop), KeepWorld::No);
  Settle();
  ASSERT_EQ(SizeOf(Body(loop)).y, 160) << "60 + 60 - 10, and the foot";

  SceneObject* label = Header(labelled)->GetChild(0);
  label->GetComponent<RectTransform>()->SetSizeDelta({100, 60});
  Settle();
  EXPECT_EQ(SizeOf(Header(labelled)), (Vector2{150, 90})) << "an item grew";
  EXPECT_EQ(SizeOf(Body(loop)).y, 180) << "a nested block grew";

  world->Destroy(plain);
  Step();
  EXPECT_EQ(SizeOf(Body(loop)).y, 120) << "a nested block waits for its teardown";
  Settle();

  loop->GetComponent<I_Pyx_BlockLayout>()->SetColor(Color{1, 0, 0, 1});
  Settle();
  EXPECT_EQ(Body(loop)->GetComponent<Image>()->GetColor(), (Color{1, 0, 0, 1})) << "the block's colour changed";

  // An item covered by an operation is switched off; the header reads its
  // items again while a block is dragged.
  label->SetActive(false);
  Pyx_EventsManager::TriggerEvent(PyxEtenvTypes::OnDrag);
  Settle();
  EXPECT_EQ(SizeOf(Header(labelled)), (Vector2{150, 70})) << "the header lost its item";
}

} // namespace
