// The window manager against real window templates in a temporary resource
// store: where a window loads from, that a loaded window is opened again
// rather than loaded twice, how opening places it, what closing keeps, and
// the full-screen fade frame by frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClipWriter.h"
#include "engine/audio/ToneGenerator.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/resources/Template.h"
#include "engine/ui/Image.h"
#include "framework/asset/HAssetCastError.h"
#include "framework/window/HWindowManager.h"
#include "support/Probe.h"
#include "support/TempFolder.h"
#include "WindowFixture.h"

namespace ZarvoTest {

// Notes its Close in a journal before closing as every window does.
class FwRankWindow : public Halvorn::HWindow_base {
public:
  // Writes its line before the base class hides the window. CloseAllWindows has to reach it
  // through the virtual call for the journal to show anything. Tests that set no journal leave the
  // pointer null, hence the check.
  void Close() override {
    if (journal) journal->push_back(Name() + ".Close");
    HWindow_base::Close();
  }
  // Shared, so that two windows can write into one list and their order can be read from it.
  std::shared_ptr<Journal> journal;
};
// Exists for its base class: a search for FwRankWindow must accept it too.
class FwBigRankWindow : public FwRankWindow {};
class FwStageWindow : public Halvorn::HWindow_base {};
// Loads from a folder of its own.
class FwShopWindow : public Halvorn::HWindow_base {
public:
  // A static member that GuiPathOf picks up by name; a class without one of its own gets "05.
  // Gui/".
  static inline std::string GuiPath = "09. Shop/";
};
// Has no template at all, so that its open finds nothing to load.
class FwMissingWindow : public Halvorn::HWindow_base {};
class FwBareWindow : public Halvorn::HWindow_base {};
// Its file in the store is an audio clip instead of a template, which makes the load itself fail.
class FwSoundWindow : public Halvorn::HWindow_base {};

} // namespace ZarvoTest

using namespace Corvel;
using namespace Halvorn;
using namespace ZarvoTest;

namespace {

// A centre-anchored window, scaled up in its template so that opening
// visibly resets the scale.
std::string WindowJson(const std::string& name, const std::string& type) {
  // The type goes into the template as a component name, so it has to be one of the names
  // registered in SetUpTestSuite.
  return R"({"name": ")" + name + R"(", "scale": [2, 2, 2], "components": [
    {"type": "RectTransform", "fields": {"sizeDelta": [400, 300]}},
    {"type": "Image"},
    {"type": ")" + type + R"("}]})";
}

class HWindowManagerTest : public WindowFixture {
protected:
  // GoogleTest runs this once per suite, and HWindowManagerMissingTest inherits it, so in a full
  // run the same names are registered twice and the registry has to accept that.
  static void SetUpTestSuite() {
    TypeRegistry& r = TypeRegistry::Instance();
    r.Register<FwRankWindow>("FwRankWindow").Base<HWindow_base>();
    r.Register<FwBigRankWindow>("FwBigRankWindow").Base<FwRankWindow>();
    r.Register<FwStageWindow>("FwStageWindow").Base<HWindow_base>();
    r.Register<FwShopWindow>("FwShopWindow").Base<HWindow_base>();
    r.Register<FwBareWindow>("FwBareWindow").Base<HWindow_base>();
    r.Register<FwSoundWindow>("FwSoundWindow").Base<HWindow_base>();
  }

  HWindowManagerTest() {
    Resources::SetRoot(folder.Path());
    folder.Write("05. Gui/FwRankWindow.json", WindowJson("Rank", "FwRankWindow"));
    folder.Write("05. Gui/FwBigRankWindow.json", WindowJson("BigRank", "FwBigRankWindow"));
    folder.Write("05. Gui/FwStageWindow.json", WindowJson("Stage", "FwStageWindow"));
    // The same class has a template in two folders, with different object names, so the name of
    // the opened window tells which folder was used.
    folder.Write("05. Gui/FwShopWindow.json", WindowJson("ShopFromGui", "FwShopWindow"));
    folder.Write("09. Shop/FwShopWindow.json", WindowJson("ShopFromShop", "FwShopWindow"));
    // A template whose root carries no window of its class.
    folder.Write("05. Gui/FwBareWindow.json", R"({"name": "Bare", "components": [{"type": "RectTransform"}]})");
    manager = MakeManager();
  }

  // Gives null for a window whose transform is no RectTransform. The tests use the result
  // unchecked, so the templates they open need a RectTransform at the root.
  static RectTransform* RectOf(const Component* window) {
    return dynamic_cast<RectTransform*>(window->GetTransform());
  }

  TempFolder folder;
  HWindowManager* manager = nullptr;
};

// ----- loading and opening

TEST_F(HWindowManagerTest, OpensTheTemplateOfItsClassNameUnderTheBaseCanvas) {
  // Already on the canvas before the window, so the sibling index below can show that opening puts
  // the window in front.
  SceneObject* hud = RectTransform::Create("Hud", baseCanvas->Owner())->Owner();
  auto task = manager->OpenWindowAsync<FwRankWindow>(120, -40);
  EXPECT_FALSE(task.IsDone());  // the template loads in the next frame
  FwRankWindow* rank = Finish(task);
  ASSERT_NE(rank, nullptr);
  EXPECT_EQ(rank->Name(), "Rank");
  EXPECT_EQ(rank->Owner()->Parent(), baseCanvas->Owner());
  EXPECT_TRUE(rank->Owner()->ActiveSelf());
  EXPECT_EQ(RectOf(rank)->AnchoredPosition(), Vector2(120, -40));
  // The template has a scale of 2; opening sets it to 1.
  EXPECT_EQ(rank->GetTransform()->LocalScale(), Vector3::One());
  EXPECT_GT(rank->Owner()->GetSiblingIndex(), hud->GetSiblingIndex());
  ASSERT_EQ(manager->Windows().size(), 1u);
  EXPECT_EQ(manager->Windows()[0].Get(), rank);
  EXPECT_EQ(manager->FindWindow<FwRankWindow>(), rank);
  EXPECT_TRUE(manager->IsOpend<FwRankWindow>());
}

TEST_F(HWindowManagerTest, AWindowOpenedTwiceIsLoadedOnceAndRaisedAgain) {
  FwRankWindow* first = Finish(manager->OpenWindowAsync<FwRankWindow>(10, 10));
  ASSERT_NE(first, nullptr);
  FwStageWindow* stage = Finish(manager->OpenWindowAsync<FwStageWindow>(0, 0));
  ASSERT_NE(stage, nullptr);
  ASSERT_EQ(loads.size(), 2u);
  // Moved and scaled by hand, so that position and scale can be right afterwards only if opening
  // applies them again to a window it did not load.
  RectOf(first)->SetAnchoredPosition({500, 500});
  first->GetTransform()->SetLocalScale({3, 3, 3});

  auto again = manager->OpenWindowAsync<FwRankWindow>(-30, 20);
  ASSERT_TRUE(again.IsDone());  // found at once, nothing to load
  EXPECT_EQ(again.Result().Get(), first);
  EXPECT_EQ(loads.size(), 2u);
  EXPECT_EQ(manager->Windows().size(), 2u);
  // Hidden objects are counted too, or a second, inactive copy would go unnoticed.
  EXPECT_EQ(world->FindObjectsOfType<FwRankWindow>(IncludeInactive::Yes).size(), 1u);
  EXPECT_EQ(RectOf(first)->AnchoredPosition(), Vector2(-30, 20));
  EXPECT_EQ(first->GetTransform()->LocalScale(), Vector3::One());
  EXPECT_GT(first->Owner()->GetSiblingIndex(), stage->Owner()->GetSiblingIndex());
}

TEST_F(HWindowManagerTest, TwoOpensInTheSameFrameLoadTwoWindows) {
  // The first is listed only when its load lands, so the second cannot find it.
  auto a = manager->OpenWindowAsync<FwRankWindow>();
  auto b = manager->OpenWindowAsync<FwRankWindow>();
  FwRankWindow* first = Finish(a);
  FwRankWindow* second = Finish(b);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(loads.size(), 2u);
  EXPECT_EQ(manager->Windows().size(), 2u);
  // Both stay listed, and a search gives the one that landed first. A caller that wants a single
  // window has to wait for the first open before asking again.
  EXPECT_EQ(manager->FindWindow<FwRankWindow>(), first);
}

TEST_F(HWindowManagerTest, FullScreenClearsBothOffsetsOfTheRectangle) {
  // Replaces the fixture's template before anything has loaded it. The anchors stretch over the
  // whole parent, but the size and position leave the edges away from the canvas's edges.
  folder.Write("05. Gui/FwStageWindow.json", R"({"name": "Stage", "components": [
    {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-200, -100],
                                         "anchoredPosition": [30, 40]}},
    {"type": "FwStageWindow"}]})");
  FwStageWindow* stage = Finish(manager->OpenWindowAsync<FwStageWindow>(true));
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(RectOf(stage)->OffsetMin(), Vector2::Zero());
  EXPECT_EQ(RectOf(stage)->OffsetMax(), Vector2::Zero());
  // With the anchors at the corners and both offsets at zero, the rectangle is exactly as large as
  // the canvas.
  EXPECT_EQ(RectOf(stage)->Size(), Vector2(1920, 1080));
}

TEST_F(HWindowManagerTest, AClassWithItsOwnGuiPathLoadsFromThere) {
  FwShopWindow* shop = Finish(manager->OpenWindowAsync<FwShopWindow>());
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->Name(), "ShopFromShop");
  EXPECT_EQ(HWindow_base::GuiPathOf<FwShopWindow>(), "09. Shop/");
  EXPECT_EQ(HWindow_base::GuiPathOf<FwRankWindow>(), "05. Gui/");
}

// OpenWindowAsync<T> with its result as a window of any class, for tables.
template <class T>
Task<Ref<HWindow_base>> OpenAny(HWindowManager& manager) {
  // The typed reference is turned into one of the base class, so that the functions for different
  // windows share one signature and fit into a table. The manager is taken by reference and has to
  // outlive the task.
  Ref<T> window = co_await manager.OpenWindowAsync<T>();
  co_return Ref<HWindow_base>(window.Get());
}

struct MissingCase {
  const char* name;
  eAssetType assetType;
  const char* className;
  // Points to an OpenAny for one class. The class is fixed at compile time, so the table cannot
  // choose it from the name above, which serves only for the expected message.
  Task<Ref<HWindow_base>> (*open)(HWindowManager&);
  std::size_t objectsLeft;  // a template without the window stays in the scene
};

class HWindowManagerMissingTest : public HWindowManagerTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(HWindowManagerMissingTest, LogsTheClassNameAndOpensNothing) {
  const MissingCase& c = GetParam();
  HAssetManager::SetDefaultAssetType(c.assetType);
  // Counted before the open, so that the difference at the end is just what the failed open left
  // behind.
  const std::size_t objects = world->ObjectCount();
  auto task = c.open(*manager);
  // A window that is not found ends the task with null and a log entry, not with an exception;
  // AFailedLoadEndsTheOpenAndIsLoggedWhenNobodyWaits covers the load that throws.
  EXPECT_EQ(Finish(task), nullptr);
  const std::string expected = std::string("[Error]Cant Found Window-") + c.className;
  EXPECT_EQ(Messages(LogLevel::Error), std::vector<std::string>{expected});
  EXPECT_TRUE(manager->Windows().empty());
  EXPECT_EQ(world->FindObjectsOfType<HWindow_base>(IncludeInactive::Yes).size(), 0u);
  // For the template without its window one object remains: the template is instantiated first,
  // and only then is the window looked for on it.
  EXPECT_EQ(world->ObjectCount(), objects + c.objectsLeft);
}

// The third case asks for a window whose template is in the store, so only the asset type can be
// the reason that nothing loads.
INSTANTIATE_TEST_SUITE_P(
    Cases, HWindowManagerMissingTest,
    ::testing::Values(
        MissingCase{"NoTemplate", eAssetType::CorvelResources, "FwMissingWindow", &OpenAny<FwMissingWindow>, 0},
        MissingCase{"TemplateWithoutTheWindow", eAssetType::CorvelResources, "FwBareWindow", &OpenAny<FwBareWindow>,
                    1},
        MissingCase{"AddressableKindLoadsNothing", eAssetType::AddressableAsset, "FwRankWindow",
                    &OpenAny<FwRankWindow>, 0}),
    [](const auto& test) { return std::string(test.param.name); });

// A clip where the window's template should be: the load fails with the
// cast error, which the awaited form carries and the fire-and-forget form logs.
TEST_F(HWindowManagerTest, AFailedLoadEndsTheOpenAndIsLoggedWhenNobodyWaits) {
  // The file bears the class name in the window folder, so the search for the template finds it
  // and gets a clip.
  AudioClipWriter::Write(*ToneGenerator::Sine("Beep", 440, 0.05f), folder.Path() / "05. Gui/FwSoundWindow.wav",
                         AudioFileFormat::Wav16);
  auto task = manager->OpenWindowAsync<FwSoundWindow>();
  Step();
  ASSERT_TRUE(task.IsFaulted());
  EXPECT_THROW(task.Result(), HAssetCastError);

  HAssetManager::ReleaseCachingAssets();  // so that the clip is loaded again
  manager->OpenWindow<FwSoundWindow>();
  Step();
  const auto errors = Messages(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  // Searching backwards from position 0 can match only at the very start, so this checks the
  // prefix and leaves the rest of the message open.
  EXPECT_EQ(errors[0].rfind("HWindowManager.OpenWindow: ", 0), 0u) << errors[0];
  EXPECT_TRUE(manager->Windows().empty());
}

TEST_F(HWindowManagerTest, FindWindowTakesDerivedClassesInLoadOrder) {
  Finish(manager->OpenWindowAsync<FwStageWindow>());
  FwBigRankWindow* big = Finish(manager->OpenWindowAsync<FwBigRankWindow>());
  ASSERT_NE(big, nullptr);
  // Stage was loaded first but is of another class. The search goes through the list and takes the
  // first window that is an FwRankWindow or derives from it.
  EXPECT_EQ(manager->FindWindow<FwRankWindow>(), big);
  EXPECT_EQ(manager->FindWindow<FwBigRankWindow>(), big);
  EXPECT_EQ(manager->FindWindow<FwShopWindow>(), nullptr);
  // Opening the base class now finds the derived window instead of loading.
  auto rank = manager->OpenWindowAsync<FwRankWindow>();
  ASSERT_TRUE(rank.IsDone());
  // As long as a derived window is listed, opening the base class raises that one and never gets
  // to its own template.
  EXPECT_EQ(rank.Result().Get(), big);
}

TEST_F(HWindowManagerTest, FindWindowAsyncLooksEachFrameUntilAWindowIsListed) {
  auto found = manager->FindWindowAsync<FwStageWindow>();
  // Three frames with nothing listed neither end the wait nor make it fail.
  Step(3);
  EXPECT_FALSE(found.IsDone());
  manager->OpenWindow<FwStageWindow>();
  Step();
  FwStageWindow* stage = manager->FindWindow<FwStageWindow>();
  ASSERT_NE(stage, nullptr);
  // The window was listed during the last step; this one gives the waiting search a further frame
  // in which to look again.
  Step();
  ASSERT_TRUE(found.IsDone());
  EXPECT_EQ(found.Result().Get(), stage);
}

TEST_F(HWindowManagerTest, ToggleOpensThenHidesThenShowsTheSameWindow) {
  manager->ToggleWindow<FwStageWindow>(5, 6);
  Step();
  FwStageWindow* stage = manager->FindWindow<FwStageWindow>();
  ASSERT_NE(stage, nullptr);
  EXPECT_TRUE(manager->IsOpend<FwStageWindow>());
  EXPECT_EQ(RectOf(stage)->AnchoredPosition(), Vector2(5, 6));

  // The window is showing, so this call hides it and the position given has no effect. It stays
  // listed, which lets the third call show the same object again without a load.
  manager->ToggleWindow<FwStageWindow>(0, 0);
  EXPECT_FALSE(stage->Owner()->ActiveSelf());
  EXPECT_EQ(manager->FindWindow<FwStageWindow>(), stage);

  manager->ToggleWindow<FwStageWindow>(7, 8);
  EXPECT_TRUE(stage->Owner()->ActiveSelf());
  EXPECT_EQ(RectOf(stage)->AnchoredPosition(), Vector2(7, 8));
  EXPECT_EQ(loads.size(), 1u);
}

// ----- closing

TEST_F(HWindowManagerTest, CloseWindowOfAClassDestroysAndUnlistsByDefault) {
  FwRankWindow* rank = Finish(manager->OpenWindowAsync<FwRankWindow>());
  ASSERT_NE(rank, nullptr);
  // A Ref turns false once its object is destroyed, which a plain pointer could not show.
  Ref<SceneObject> object(rank->Owner());
  manager->CloseWindow<FwRankWindow>();
  EXPECT_TRUE(manager->Windows().empty());
  EXPECT_EQ(manager->FindWindow<FwRankWindow>(), nullptr);
  // The list is emptied at once, but the object itself goes only with the next frame, so a frame
  // has to pass before the check.
  Step();
  EXPECT_FALSE(object);
  // The next open loads it afresh.
  ASSERT_NE(Finish(manager->OpenWindowAsync<FwRankWindow>()), nullptr);
  EXPECT_EQ(loads.size(), 1u);  // the cached descriptor keeps the template
  EXPECT_EQ(world->FindObjectsOfType<FwRankWindow>().size(), 1u);
}

TEST_F(HWindowManagerTest, CloseOnTheWindowOnlyHidesIt) {
  FwRankWindow* rank = Finish(manager->OpenWindowAsync<FwRankWindow>());
  ASSERT_NE(rank, nullptr);
  // The window's own Close only deactivates it and leaves the manager's list alone, unlike the
  // manager's CloseWindow by class. The next open therefore finds it at once.
  rank->Close();
  Step();
  EXPECT_FALSE(rank->Owner()->ActiveSelf());
  EXPECT_FALSE(manager->IsOpend<FwRankWindow>());
  EXPECT_EQ(manager->FindWindow<FwRankWindow>(), rank);
  auto reopened = manager->OpenWindowAsync<FwRankWindow>();
  ASSERT_TRUE(reopened.IsDone());
  EXPECT_EQ(reopened.Result().Get(), rank);
  EXPECT_TRUE(rank->Owner()->ActiveSelf());
}

TEST_F(HWindowManagerTest, ClosingNoWindowDoesNothing) {
  // Neither a null window nor a class with nothing open is an error, so callers can close without
  // asking first.
  manager->CloseWindow(nullptr);
  manager->CloseWindow(nullptr, true);
  manager->CloseWindow<FwRankWindow>();
  EXPECT_TRUE(log->Entries().empty());
}

TEST_F(HWindowManagerTest, CloseAllWindowsCallsEachWindowsOwnCloseInListOrder) {
  auto journal = std::make_shared<Journal>();
  FwRankWindow* rank = Finish(manager->OpenWindowAsync<FwRankWindow>());
  FwStageWindow* stage = Finish(manager->OpenWindowAsync<FwStageWindow>());
  FwBigRankWindow* big = Finish(manager->OpenWindowAsync<FwBigRankWindow>());
  ASSERT_TRUE(rank && stage && big);
  // Stage gets no journal since its class does not write one. It lies between the other two in the
  // list, and the expected lines follow the order of loading.
  rank->journal = journal;
  big->journal = journal;
  manager->CloseAllWindows();
  EXPECT_EQ(*journal, (Journal{"Rank.Close", "BigRank.Close"}));
  // Closing all of them hides but does not unlist; DestroyAllWindows is the call that empties the
  // list.
  EXPECT_EQ(manager->Windows().size(), 3u);
  for (const auto& window : manager->Windows()) EXPECT_FALSE(window->Owner()->ActiveSelf()) << window->Name();
}

TEST_F(HWindowManagerTest, DestroyAllWindowsEmptiesTheList) {
  Ref<FwRankWindow> rank(Finish(manager->OpenWindowAsync<FwRankWindow>()));
  Ref<FwStageWindow> stage(Finish(manager->OpenWindowAsync<FwStageWindow>()));
  manager->DestroyAllWindows();
  EXPECT_TRUE(manager->Windows().empty());
  Step();
  EXPECT_FALSE(rank);
  EXPECT_FALSE(stage);
}

// ----- canvases

TEST_F(HWindowManagerTest, AnAuthoredBaseCanvasWinsOverTheManagersOwn) {
  // The root has a canvas of its own, which is what the fixture's manager falls back on. Here the
  // three fields name children by their ids, and those must win. Fade is inactive and has to be
  // found all the same.
  auto layout = Template::ParseText(R"({"name": "Windows", "components": [
      {"type": "RectTransform"}, {"type": "Canvas"},
      {"type": "HWindowManager", "fields": {"BaseCanvas": "main", "PostCanvas": "post", "_fade_image": "fade"}}],
    "children": [
      {"name": "Main", "id": "main", "components": [{"type": "RectTransform"}, {"type": "Canvas"}]},
      {"name": "Post", "id": "post", "components": [{"type": "RectTransform"}, {"type": "Canvas"}]},
      {"name": "Fade", "id": "fade", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image"}]}
    ]})",
                                    "Windows.json");
  ASSERT_TRUE(layout.has_value());
  SceneObject* root = layout->Instantiate();
  auto* authored = root->GetComponent<HWindowManager>();
  EXPECT_EQ(authored->BaseCanvas()->Name(), "Main");
  EXPECT_EQ(authored->PostCanvas()->Name(), "Post");
  EXPECT_EQ(authored->FadeImage()->Name(), "Fade");
  // The manager of the fixture took the canvas of its own object.
  EXPECT_EQ(manager->BaseCanvas(), baseCanvas);
  EXPECT_EQ(manager->PostCanvas(), nullptr);
}

TEST_F(HWindowManagerTest, MoveToCanvasTakesThePostCanvasForTypeOneOnly) {
  Canvas* post = MakeCanvas("PostCanvas", 10);
  manager->SetPostCanvas(post);
  RectTransform* tip = RectTransform::Create("Tip");
  // The post canvas comes first, so that the next case has to bring the tip back to the base
  // canvas instead of finding it there. Type 2 stands for any other number and falls back to the
  // base canvas.
  const std::pair<int, SceneObject*> cases[] = {{1, post->Owner()}, {0, baseCanvas->Owner()}, {2, baseCanvas->Owner()}};
  for (const auto& [type, expected] : cases) {
    manager->MoveToCanvas(tip, type);
    EXPECT_EQ(tip->Owner()->Parent(), expected) << "canvas type " << type;
  }
}

// ----- fade

TEST_F(HWindowManagerTest, AFadeOfNoTimeCallsTheNextStepAtOnce) {
  Image* fade = RectTransform::Create("Fade", baseCanvas->Owner())->Owner()->AddComponent<Image>();
  fade->Owner()->SetActive(false);
  manager->SetFadeImage(fade);
  int calls = 0;
  manager->FadeOutIn(0, [&] { ++calls; });
  // Counted before any frame has run, so the callback is made inside FadeOutIn itself.
  EXPECT_EQ(calls, 1);
  Step();
  EXPECT_FALSE(fade->Owner()->ActiveSelf());
  // The colour was never touched and the image never shown: a fade of no time skips the covering
  // altogether.
  EXPECT_EQ(fade->GetColor(), Color::White());
}

// Frames of a quarter second against a fade of one second: the alpha climbs
// in quarters, the next step runs once covered, the screen stays covered
// for half a second, then the alpha falls in quarters and the image goes.
TEST_F(HWindowManagerTest, AFadeCoversCallsTheNextStepHoldsAndClearsFrameByFrame) {
  Image* fade = RectTransform::Create("Fade", baseCanvas->Owner())->Owner()->AddComponent<Image>();
  fade->Owner()->SetActive(false);
  manager->SetFadeImage(fade);
  std::vector<std::string> frames;
  // The callback and the snapshots write into the same list, so their order in it is the order of
  // events.
  auto note = [&](const std::string& what) { frames.push_back(what); };
  auto snapshot = [&] {
    // An image switched off is noted as "off", since its alpha would say nothing. Otherwise the
    // first four characters are kept: 0.250000 becomes "0.25".
    note(fade->Owner()->ActiveSelf() ? std::to_string(fade->GetColor().a).substr(0, 4) : "off");
  };
  manager->FadeOutIn(1.0f, [&] { note("next"); });
  // Taken before any step: the image is already switched on, still fully transparent.
  snapshot();
  for (int i = 0; i < 13; ++i) {
    world->Step(0.25f);
    snapshot();
  }
  // Steps 1 to 4 climb to 1.00. Step 5 calls "next" before its snapshot, and steps 5 to 7 stay
  // covered. Steps 8 to 11 fall to 0.00, and the image is still on in that last frame; it is off
  // from step 12. With the snapshot before the first step and the callback, that makes 15 entries.
  EXPECT_EQ(frames, (std::vector<std::string>{"0.00", "0.25", "0.50", "0.75", "1.00", "next", "1.00", "1.00", "1.00",
                                              "0.75", "0.50", "0.25", "0.00", "off", "off"}));
}

} // namespace
