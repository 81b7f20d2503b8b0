// The asset manager against real templates and clips in a temporary
// resource store: which kinds load, when descriptors are cached, and when
// asynchronous loads resume.
#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipWriter.h"
#include "engine/audio/ToneGenerator.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateResource.h"
#include "framework/asset/HAssetManager.h"
#include "framework/event/HEventHandler.h"
#include "support/TempFolder.h"
#include "support/TestComponents.h"
#include "support/FrameworkFixture.h"

using namespace Corvel;
using namespace Halvorn;
using namespace ZarvoTest;

namespace {

// Runs the asset manager against a small store on disk holding one template and one sound clip. A
// name and a kind give a descriptor, the descriptor loads from the store, and instantiating builds
// a scene object from the loaded template. Template loads are also announced through an event,
// which the fixture records, so the tests can count loads as well as look at results. Asynchronous
// calls that need the store finish in the next Step(). The default kind, store root, event handler
// and descriptor cache are shared static state, set up and put back around each test.
const char* kBoard = R"({"name": "Board", "components": [{"type": "Spinner", "fields": {"speed": 3}}],
                         "children": [{"name": "Tile"}]})";
const Vector3 kPlace{2, 0, 5};
const Quaternion kTurn = Quaternion::Euler(0, 90, 0);

class HAssetManagerTest : public FrameworkFixture {
protected:
  // Files are written with their extensions but asked for without them: "01. Levels/Board" finds
  // Board.json. The default kind has to be switched here, because under AddressableAsset the short
  // calls that name no kind would load nothing.
  HAssetManagerTest() {
    RegisterTestTypes();
    Resources::SetRoot(folder.Path());
    folder.Write("01. Levels/Board.json", kBoard);
    std::filesystem::create_directories(folder.Path() / "07. Sound");
    AudioClipWriter::Write(*ToneGenerator::Sine("Beep", 440, 0.1f), folder.Path() / "07. Sound/Beep.wav",
                           AudioFileFormat::Wav16);
    HAssetManager::SetDefaultAssetType(eAssetType::CorvelResources);
    auto record = [this](std::shared_ptr<TemplateResource> loaded) { announced.push_back(loaded); };
    HEventHandler::RegisterEvent(HEvents::OnGameObjectAssetLoaded,
                                 HEventCallback::Of<std::shared_ptr<TemplateResource>>(record));
  }
  // Undoes the static state the constructor set. The event callback holds this fixture's address,
  // so it must be unregistered before the object goes, and a descriptor left in the cache would be
  // found by name in the next test.
  ~HAssetManagerTest() override {
    HEventHandler::UnregisterEvent(HEvents::OnGameObjectAssetLoaded);
    HAssetManager::ReleaseCachingAssets();
    HAssetManager::SetDefaultAssetType(eAssetType::AddressableAsset);
    Resources::SetRoot({});
  }

  // The destructor body runs before members are destroyed, so the store has already dropped this
  // path when the folder object goes.
  TempFolder folder;
  // What "OnGameObjectAssetLoaded" carried, in order.
  std::vector<std::shared_ptr<TemplateResource>> announced;
};

// ----- kinds

TEST_F(HAssetManagerTest, WithTheDefaultKindLeftAtAddressableNothingLoads) {
  // Puts back the kind that the constructor replaced. Both names exist in the store, so the nulls
  // below come from the kind and not from a missing file.
  HAssetManager::SetDefaultAssetType(eAssetType::AddressableAsset);
  std::size_t objects = world->ObjectCount();
  EXPECT_EQ(HAssetManager::Load<TemplateResource>("01. Levels/Board"), nullptr);
  EXPECT_EQ(HAssetManager::Load<AudioClip>("07. Sound/Beep"), nullptr);
  EXPECT_EQ(HAssetManager::Instantiate<SceneObject>("01. Levels/Board"), nullptr);
  auto task = HAssetManager::InstantiateAsync("01. Levels/Board");
  auto clip = HAssetManager::LoadAsync<AudioClip>("07. Sound/Beep");
  // Checked before any Step(): with no loader there is nothing to wait for, so the tasks come back
  // already finished.
  ASSERT_TRUE(task.IsDone() && clip.IsDone());
  EXPECT_EQ(task.Result(), nullptr);
  EXPECT_EQ(clip.Result(), nullptr);
  Step();
  EXPECT_EQ(world->ObjectCount(), objects);
  EXPECT_TRUE(log->Entries().empty());
}

class HAssetKindTest : public HAssetManagerTest, public ::testing::WithParamInterface<eAssetType> {};

// Gives gtest a readable suffix for each case. The array is indexed by the enum's value, so its
// order must match the enum's, and it keeps a place for CorvelResources even though the suite
// leaves that kind out.
std::string KindName(const ::testing::TestParamInfo<eAssetType>& row) {
  static constexpr const char* kNames[] = {"AddressableAsset", "CorvelResources", "AssetBundle", "HBinary",
                                           "RawBinary",        "Text",            "Json",        "Xml"};
  return kNames[static_cast<int>(row.param)];
}

TEST_P(HAssetKindTest, KindsWithoutALoaderYieldNullAndStayUnloaded) {
  auto asset = HAssetManager::GetAsset(GetParam(), "01. Levels/Board");
  EXPECT_EQ(asset->Load<TemplateResource>(), nullptr);
  EXPECT_FALSE(asset->IsLoaded());
  // This call announces nothing. The two nulls expected below come from Load and LoadAsync.
  EXPECT_EQ(asset->Instantiate(kPlace, kTurn), nullptr);
  auto later = asset->LoadAsync<TemplateResource>();
  ASSERT_TRUE(later.IsDone());
  EXPECT_EQ(later.Result(), nullptr);
  // A template load announces its result even when there is none.
  EXPECT_EQ(announced, (std::vector<std::shared_ptr<TemplateResource>>{nullptr, nullptr}));
}

// CorvelResources is left out because it is the kind that does load here.
INSTANTIATE_TEST_SUITE_P(Kinds, HAssetKindTest,
                         ::testing::Values(eAssetType::AddressableAsset, eAssetType::AssetBundle, eAssetType::HBinary,
                                           eAssetType::RawBinary, eAssetType::Text, eAssetType::Json,
                                           eAssetType::Xml),
                         KindName);

// ----- synchronous loads

TEST_F(HAssetManagerTest, LoadingATemplateKeepsItAndAnnouncesIt) {
  // Naming no kind uses the default one, set to CorvelResources by the fixture.
  auto asset = HAssetManager::GetAsset("01. Levels/Board");
  auto board = asset->Load<TemplateResource>();
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(asset->IsLoaded());
  EXPECT_EQ(asset->ImplAsset(), board);
  EXPECT_EQ(announced, (std::vector<std::shared_ptr<TemplateResource>>{board}));
  // Loading again loads again, and says so again.
  asset->Load<TemplateResource>();
  // The descriptor was already loaded, so a second announcement shows that Load does not stop at
  // what it holds.
  EXPECT_EQ(announced.size(), 2u);
}

TEST_F(HAssetManagerTest, AClipLoadsWithoutAnnouncement) {
  auto clip = HAssetManager::Load<AudioClip>("07. Sound/Beep");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Name(), "Beep");
  EXPECT_TRUE(announced.empty());
}

TEST_F(HAssetManagerTest, AMissingAssetIsNullWithoutAMessage) {
  EXPECT_EQ(HAssetManager::Load<TemplateResource>("01. Levels/Nothing"), nullptr);
  EXPECT_EQ(HAssetManager::Instantiate<Spinner>("01. Levels/Nothing"), nullptr);
  auto task = HAssetManager::InstantiateAsync("01. Levels/Nothing");
  Step();
  ASSERT_TRUE(task.IsDone());
  EXPECT_EQ(task.Result(), nullptr);
  EXPECT_TRUE(log->Entries().empty());
  // One for each of the three calls above: instantiating has to load the template first, so it
  // announces the null as well.
  EXPECT_EQ(announced.size(), 3u);
  EXPECT_EQ(announced.back(), nullptr);
}

TEST_F(HAssetManagerTest, AnAssetOfAnotherClassIsACastError) {
  EXPECT_THROW(HAssetManager::Load<TemplateResource>("07. Sound/Beep"), HAssetCastError);
  EXPECT_THROW(HAssetManager::Load<AudioClip>("01. Levels/Board"), HAssetCastError);
  // The call itself does not throw. The cast error is kept in the task, which ends as faulted
  // after the step, and is thrown when Result() is read.
  auto task = HAssetManager::InstantiateAsync("07. Sound/Beep");
  Step();
  ASSERT_TRUE(task.IsFaulted());
  EXPECT_THROW(task.Result(), HAssetCastError);
}

TEST_F(HAssetManagerTest, InstantiateBuildsAtThePlaceUnderTheParent) {
  auto* parent = SceneObject::Create("LevelRoot");
  SceneObject* board =
      HAssetManager::Instantiate(eAssetType::CorvelResources, "01. Levels/Board", kPlace, kTurn, parent);
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->Name(), "Board");
  EXPECT_EQ(board->Parent(), parent);
  EXPECT_EQ(board->GetTransform()->Position(), kPlace);
  // The angle has been through a quaternion and back, so it is compared with a tolerance, unlike
  // the position.
  EXPECT_NEAR(board->GetTransform()->EulerAngles().y, 90, 1e-3);
  EXPECT_NE(board->FindChild("Tile"), nullptr);
}

TEST_F(HAssetManagerTest, TypedInstantiateGivesTheComponentOrNull) {
  auto* spinner = HAssetManager::Instantiate<Spinner>("01. Levels/Board");
  ASSERT_NE(spinner, nullptr);
  // The 3 comes from the "speed" field in kBoard, so the template's values are in place when the
  // component is handed back.
  EXPECT_FLOAT_EQ(spinner->speed, 3);
  EXPECT_EQ(spinner->GetTransform()->Position(), Vector3::Zero());
  // The template carries a Spinner and no Wheel.
  EXPECT_EQ(HAssetManager::Instantiate<Wheel>("01. Levels/Board"), nullptr);
  auto* board = HAssetManager::Instantiate<SceneObject>(eAssetType::CorvelResources, "01. Levels/Board");
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->Name(), "Board");
  EXPECT_EQ(HAssetManager::Instantiate<SceneObject>(eAssetType::CorvelResources, ""), nullptr);
}

// ----- asynchronous loads

TEST_F(HAssetManagerTest, InstantiateAsyncResumesInTheNextFrame) {
  auto* parent = SceneObject::Create("LevelRoot");
  auto task = HAssetManager::InstantiateAsync("01. Levels/Board", kPlace, kTurn, parent);
  EXPECT_FALSE(task.IsDone());
  // Nothing is built in the frame of the call; the child appears with the step that finishes the
  // task.
  EXPECT_EQ(parent->ChildCount(), 0);
  Step();
  ASSERT_TRUE(task.IsDone());
  // Held as a Ref, not a raw pointer, and tested for being alive before it is used.
  Ref<SceneObject> board = task.Result();
  ASSERT_TRUE(board);
  EXPECT_EQ(board->Parent(), parent);
  EXPECT_EQ(board->GetTransform()->Position(), kPlace);
  ASSERT_EQ(announced.size(), 1u);
  ASSERT_NE(announced[0], nullptr);
  EXPECT_EQ(announced[0]->ResourcePath(), "01. Levels/Board");
}

TEST_F(HAssetManagerTest, AnEmptyNameYieldsNullAtOnceWithoutTheStore) {
  auto task = HAssetManager::InstantiateAsync("");
  // Done with no step in between and nothing announced, so the call returns before a load is
  // started.
  ASSERT_TRUE(task.IsDone());
  EXPECT_EQ(task.Result(), nullptr);
  EXPECT_TRUE(announced.empty());
}

TEST_F(HAssetManagerTest, TypedInstantiateAsyncWithoutTheComponentLeavesTheInstance) {
  auto wheel = HAssetManager::InstantiateAsync<Wheel>("01. Levels/Board");
  auto spinner = HAssetManager::InstantiateAsync<Spinner>("01. Levels/Board");
  auto object = HAssetManager::InstantiateAsync<SceneObject>("01. Levels/Board");
  Step();
  ASSERT_TRUE(wheel.IsDone() && spinner.IsDone() && object.IsDone());
  EXPECT_EQ(wheel.Result(), nullptr);
  ASSERT_TRUE(spinner.Result());
  EXPECT_FLOAT_EQ(spinner.Result()->speed, 3);
  ASSERT_TRUE(object.Result());
  EXPECT_EQ(object.Result()->Name(), "Board");
  // Three calls, three boards. The Wheel call gave null, but the board it built is still in the
  // world with its Spinner, so a caller that gets null may have an instance left over.
  EXPECT_EQ(world->FindObjectsOfType<Spinner>().size(), 3u);
}

TEST_F(HAssetManagerTest, AParentDestroyedDuringTheLoadBuildsNothing) {
  auto* parent = SceneObject::Create("LevelRoot");
  auto task = HAssetManager::InstantiateAsync("01. Levels/Board", kPlace, kTurn, parent);
  // The load is in flight at this point. When it resumes it has to notice that the parent is gone
  // and build nothing, rather than put the board at the root of the scene.
  DestroyImmediate(parent);
  Step();
  ASSERT_TRUE(task.IsDone());
  EXPECT_EQ(task.Result(), nullptr);
  EXPECT_TRUE(world->FindObjectsOfType<Spinner>().empty());
}

TEST_F(HAssetManagerTest, AWorldEndingDuringTheLoadAbandonsIt) {
  auto task = HAssetManager::InstantiateAsync("01. Levels/Board");
  // No frame can follow this, so ending the world must itself settle the task. It counts as done,
  // but reading its result throws, which tells it apart from a load that found nothing.
  world.reset();
  ASSERT_TRUE(task.IsDone());
  EXPECT_THROW(task.Result(), TaskAbandoned);
  EXPECT_TRUE(announced.empty());
}

TEST_F(HAssetManagerTest, LoadAsyncOfAClipResumesInTheNextFrame) {
  auto task = HAssetManager::LoadAsync<AudioClip>("07. Sound/Beep");
  EXPECT_FALSE(task.IsDone());
  Step();
  ASSERT_TRUE(task.IsDone());
  ASSERT_NE(task.Result(), nullptr);
  EXPECT_EQ(task.Result()->Name(), "Beep");
}

TEST_F(HAssetManagerTest, AnInstantiationThatThrowsIsLoggedWithTheAssetName) {
  auto asset = HAssetManager::GetAsset("07. Sound/Beep");
  // Asking for the base class Resource lets a clip pass the cast that failed for TemplateResource
  // above. The descriptor now holds something that cannot be built into a scene object.
  ASSERT_NE(asset->Load<Resource>(), nullptr);
  auto task = asset->InstantiateAsync(kPlace, kTurn);
  // Already loaded, so the build is tried at once, with no step. Its failure is caught, logged and
  // turned into a null result, whereas a cast error during the load leaves the task faulted.
  ASSERT_TRUE(task.IsDone());
  EXPECT_EQ(task.Result(), nullptr);
  ASSERT_EQ(log->Entries().size(), 1u);
  EXPECT_EQ(log->Entries()[0].level, LogLevel::Error);
  // rfind with position 0 can match only at the start, so this checks the message's prefix.
  EXPECT_EQ(log->Entries()[0].message.rfind("[HAsset][07. Sound/Beep]", 0), 0u) << log->Entries()[0].message;
}

// ----- the descriptor cache

TEST_F(HAssetManagerTest, ACachedDescriptorIsFoundByNameWhateverTheKind) {
  auto first = HAssetManager::GetAsset(eAssetType::CorvelResources, "a", true);
  // The cache goes by name alone: asking for Text returns the descriptor made as CorvelResources,
  // and the kind in this call is ignored. With caching off, the last call gets a descriptor of its
  // own.
  auto second = HAssetManager::GetAsset(eAssetType::Text, "a", true);
  EXPECT_EQ(second, first);
  EXPECT_EQ(second->AssetType(), eAssetType::CorvelResources);
  EXPECT_NE(HAssetManager::GetAsset(eAssetType::Text, "a", false), first);
}

TEST_F(HAssetManagerTest, ReleaseAssetKeepsTheCacheAndReleaseCachingAssetsEmptiesIt) {
  auto cached = HAssetManager::GetAsset("01. Levels/Board", true);
  HAssetManager::ReleaseAsset("01. Levels/Board");
  EXPECT_EQ(HAssetManager::GetAsset("01. Levels/Board", true), cached);
  HAssetManager::ReleaseCachingAssets();
  // The local pointer keeps the old descriptor alive, so a new one cannot reuse its address and
  // the comparison means what it says.
  EXPECT_NE(HAssetManager::GetAsset("01. Levels/Board", true), cached);
}

struct CachingCase {
  const char* name;
  bool caching;
  // Loads announced by three calls, a frame apart.
  std::size_t loads;
  // Whether the calls after the first complete at once.
  bool laterCallsAtOnce;
};

// Found by gtest through the struct's namespace, so a failing case prints its name instead of its
// raw bytes.
void PrintTo(const CachingCase& c, std::ostream* os) { *os << c.name; }

class HAssetCachingTest : public HAssetManagerTest, public ::testing::WithParamInterface<CachingCase> {};

TEST_P(HAssetCachingTest, HowOftenATemplateLoads) {
  const CachingCase& c = GetParam();
  std::vector<Task<Ref<SceneObject>>> tasks;
  for (int i = 0; i < 3; ++i) {
    tasks.push_back(HAssetManager::InstantiateAsync("01. Levels/Board", kPlace, kTurn, nullptr, c.caching));
    // The first call has nothing loaded to use in either case, so only the second and third are
    // compared.
    if (i > 0) {
      EXPECT_EQ(tasks.back().IsDone(), c.laterCallsAtOnce) << "call " << i;
    }
    // Lets one load finish before the next call. The cached descriptor is then loaded from the
    // second call on, giving one announcement against three without caching.
    Step();
  }
  EXPECT_EQ(announced.size(), c.loads);
  for (auto& task : tasks) {
    EXPECT_TRUE(task.IsDone() && task.Result());
  }
  // Caching saves loads, not instances: three calls build three boards either way.
  EXPECT_EQ(world->FindObjectsOfType<Spinner>().size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Cases, HAssetCachingTest,
                         ::testing::Values(CachingCase{"uncached_loads_every_time", false, 3, false},
                                           CachingCase{"cached_loads_once", true, 1, true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(HAssetManagerTest, TwoCachedLoadsInFlightBothLoadTheSameTemplate) {
  auto first = HAssetManager::InstantiateAsync("01. Levels/Board", kPlace, kTurn, nullptr, true);
  // Made before any step, so the shared descriptor is not loaded yet and this call starts a load
  // too. That gives two announcements, but both carry the same template object, and the descriptor
  // ends up holding it.
  auto second = HAssetManager::InstantiateAsync("01. Levels/Board", kPlace, kTurn, nullptr, true);
  Step();
  ASSERT_TRUE(first.IsDone() && second.IsDone());
  EXPECT_TRUE(first.Result() && second.Result());
  ASSERT_EQ(announced.size(), 2u);
  EXPECT_EQ(announced[0], announced[1]);
  EXPECT_EQ(HAssetManager::GetAsset("01. Levels/Board", true)->ImplAsset(), announced[0]);
}

TEST_F(HAssetManagerTest, DownloadsHaveNothingToDo) {
  EXPECT_TRUE(HAssetManager::DownloadAllAssets().IsDone());
  EXPECT_TRUE(HAssetManager::DownloadAllAssets({"a", "b"}).IsDone());
  EXPECT_EQ(HAssetManager::GetDownloadPercent(), 0);
  // The board is in the resource store, but this asks about addressable assets and says no.
  EXPECT_FALSE(HAsset::AddressableResourceExists("01. Levels/Board"));
}

} // namespace
