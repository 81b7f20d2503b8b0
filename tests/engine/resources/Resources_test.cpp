// The resource store against real files in a temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateResource.h"
#include "support/TempFolder.h"
#include "support/TestComponents.h"
#include "support/WorldFixture.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

// A resource of another class, from ".note" files.
class NoteResource final : public Resource {
public:
  explicit NoteResource(std::string text) : text(std::move(text)) {}
  std::string text;
};

// Returns null when the text cannot be read, so no resource is made from a failed read.
std::shared_ptr<Resource> ImportNote(const ImportSource& source) {
  auto text = source.ReadText();
  return text ? std::make_shared<NoteResource>(*text) : nullptr;
}

const char* kSpinTemplate = R"({"name": "Spin", "components": [{"type": "Spinner", "fields": {"speed": 3}}]})";

class ResourcesTest : public WorldFixture {
protected:
  // The types and the "note" importer have to be known before a test loads anything: the templates
  // name Spinner, and a file's extension selects its importer.
  ResourcesTest() {
    RegisterTestTypes();
    Resources::RegisterImporter("note", ImportNote);
    Resources::SetRoot(root);
  }
  ~ResourcesTest() override { Resources::SetRoot({}); }

  void Write(const std::string& relative, const std::string& content) {
    folder.Write("Resources/" + relative, content);
  }

  TempFolder folder;
  // Must stay declared after folder, because members are initialised in that order and this one
  // reads folder.Path(). As a subfolder it leaves room for files that are in the temporary folder
  // but outside the root.
  std::filesystem::path root = folder.Path() / "Resources";
};

TEST_F(ResourcesTest, LoadsATemplateByItsPathWithoutExtension) {
  // The folder name holds a dot and a space. Neither may be taken for the start of an extension
  // when the path is resolved.
  Write("07. Blocks/Spin.json", kSpinTemplate);
  auto spin = Resources::Load<TemplateResource>("07. Blocks/Spin");
  ASSERT_NE(spin, nullptr);
  EXPECT_EQ(spin->ResourcePath(), "07. Blocks/Spin");
  EXPECT_EQ(spin->Get().Root().name, "Spin");
  EXPECT_TRUE(log->Entries().empty());
}

TEST_F(ResourcesTest, InstantiateTemplateBuildsUnderTheParent) {
  Write("Blocks/Spin.json", kSpinTemplate);
  auto* parent = SceneObject::Create("palette");
  SceneObject* made = Resources::InstantiateTemplate("Blocks/Spin", parent);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Parent(), parent);
  EXPECT_FLOAT_EQ(made->GetComponent<Spinner>()->speed, 3.0f);
  EXPECT_EQ(Resources::InstantiateTemplate("Blocks/None", parent), nullptr);
}

TEST_F(ResourcesTest, AMissingResourceGivesNullAndOneWarningNamingThePath) {
  // Counted before the load and compared afterwards, to show that a failed load leaves no object
  // behind.
  std::size_t objects = world->ObjectCount();
  EXPECT_EQ(Resources::Load<TemplateResource>("07. Sound/Click_4"), nullptr);
  ASSERT_EQ(log->Entries().size(), 1u);
  EXPECT_EQ(log->Entries()[0].level, LogLevel::Warning);
  EXPECT_TRUE(log->Contains("'07. Sound/Click_4'"));
  EXPECT_EQ(world->ObjectCount(), objects);
}

TEST_F(ResourcesTest, RepeatedLoadsComeFromTheCacheUntilItIsCleared) {
  Write("Blocks/Spin.json", kSpinTemplate);
  auto first = Resources::Load<TemplateResource>("Blocks/Spin");
  // The file changes on disk, yet the next load must return the same pointer, as cached paths are
  // not read again.
  Write("Blocks/Spin.json", R"({"name": "Changed"})");
  auto second = Resources::Load<TemplateResource>("Blocks/Spin");
  EXPECT_EQ(first, second);
  Resources::ClearCache();
  auto third = Resources::Load<TemplateResource>("Blocks/Spin");
  ASSERT_NE(third, nullptr);
  // The variable first still holds the old resource, so its address cannot have been reused and
  // the comparison is meaningful.
  EXPECT_NE(third, first);
  EXPECT_EQ(third->Get().Root().name, "Changed");
}

TEST_F(ResourcesTest, BadContentGivesTheImportersErrorAndIsNotCached) {
  Write("Blocks/Bad.json", R"({"name": "Bad", "components": [{"type": "Spinner", "fields": {"count": "x"}}]})");
  std::size_t objects = world->ObjectCount();
  EXPECT_EQ(Resources::Load<TemplateResource>("Blocks/Bad"), nullptr);
  ASSERT_EQ(log->Entries().size(), 1u);
  EXPECT_EQ(log->Entries()[0].message, "Blocks/Bad.json: components[0].fields.count: expected an integer");
  // This goes through the same failing load again and must stop before it builds anything.
  EXPECT_EQ(Resources::InstantiateTemplate("Blocks/Bad"), nullptr);
  EXPECT_EQ(world->ObjectCount(), objects);
  // Fixed on disk, it loads: the failure was not remembered.
  Write("Blocks/Bad.json", R"({"name": "Good"})");
  EXPECT_NE(Resources::Load<TemplateResource>("Blocks/Bad"), nullptr);
}

TEST_F(ResourcesTest, PathsThatCouldLeaveTheRootAreRefused) {
  // A valid template right outside the root, the prize of a path escape.
  folder.Write("secret.json", R"({"name": "Secret"})");
  folder.Write("Resources/Inner/ok.json", R"({"name": "Ok"})");
  // Several of these would reach a real file if the path were merely normalised:
  // "Inner/../../secret" steps back to the root and then out of it, and "./Inner/ok" names a file
  // that exists. The NUL case needs the explicit length, 8 + 1 + 5 = 14, because a string built
  // from the bare literal would end at "Inner/ok".
  const std::vector<std::pair<std::string, const char*>> cases = {
      {"../secret", "\"..\" would leave the resource root"},
      {"Inner/../../secret", "\"..\" would leave the resource root"},
      {(folder.Path() / "secret").string(), "it is absolute"},
      {"/secret", "it is absolute"},
      {"Inner\\ok", "it holds a backslash"},
      {std::string("Inner/ok\0.json", 14), "it holds a NUL character"},
      {"", "the path is empty"},
      {"Inner//ok", "it has an empty folder name"},
      {"Inner/", "it has an empty folder name"},
      {"./Inner/ok", "it holds a \".\" folder"},
  };
  for (const auto& [path, reason] : cases) {
    log->Clear();
    EXPECT_EQ(Resources::Load<TemplateResource>(path), nullptr) << path;
    ASSERT_EQ(log->Entries().size(), 1u) << path;
    // The level separates a refused path from a missing file, which is only a warning.
    EXPECT_EQ(log->Entries()[0].level, LogLevel::Error);
    EXPECT_TRUE(log->Contains("refused path")) << log->Entries()[0].message;
    EXPECT_TRUE(log->Contains(reason)) << log->Entries()[0].message;
  }
  // A NUL is shown, not allowed to cut the message short.
  log->Clear();
  Resources::Load<TemplateResource>(std::string("Inner/ok\0.json", 14));
  EXPECT_TRUE(log->Contains("'Inner/ok\\0.json'"));
}

TEST_F(ResourcesTest, AResourceOfAnotherClassIsNull) {
  Write("Notes/readme.note", "hello");
  // The file imports well, and the class is compared afterwards. The mismatch gives null and a
  // message, and asking for the right class still works.
  EXPECT_EQ(Resources::Load<TemplateResource>("Notes/readme"), nullptr);
  EXPECT_TRUE(log->Contains("Resources.Load: 'Notes/readme' is a NoteResource, not a TemplateResource"));
  auto note = Resources::Load<NoteResource>("Notes/readme");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->text, "hello");
}

TEST_F(ResourcesTest, TheFirstRegisteredExtensionWinsASharedPath) {
  Write("Both/thing.note", "note");
  Write("Both/thing.json", R"({"name": "Thing"})");
  EXPECT_NE(Resources::Load<TemplateResource>("Both/thing"), nullptr);
  // The extension is chosen by order of registration and not by the class asked for. The path
  // therefore resolves to the .json file, and the note beside it cannot be reached.
  EXPECT_EQ(Resources::Load<NoteResource>("Both/thing"), nullptr);
}

TEST_F(ResourcesTest, AnAsyncLoadCompletesOnlyInTheNextFrame) {
  Write("Blocks/Spin.json", kSpinTemplate);
  Task<std::shared_ptr<TemplateResource>> task = Resources::LoadAsync<TemplateResource>("Blocks/Spin");
  // The task must not be done before a frame has run, so callers see the same timing whatever the
  // state of the cache.
  EXPECT_FALSE(task.IsDone());
  Step();
  ASSERT_TRUE(task.IsDone());
  ASSERT_NE(task.Result(), nullptr);
  EXPECT_EQ(task.Result()->Get().Root().name, "Spin");
  // Already cached, it still waits for the frame.
  auto again = Resources::LoadAsync<TemplateResource>("Blocks/Spin");
  EXPECT_FALSE(again.IsDone());
  Step();
  EXPECT_EQ(again.Result(), task.Result());
}

TEST_F(ResourcesTest, AnAwaitingTaskResumesInTheRoutinePhase) {
  Write("Blocks/Spin.json", kSpinTemplate);
  SceneObject* made = nullptr;
  // The coroutine uses made through the lambda's captures, which live in the lambda object and not
  // in the coroutine frame. So build must be a named variable that outlives the task; calling a
  // temporary lambda would leave the captures dangling after the first suspension.
  auto build = [&]() -> Task<> {
    auto resource = co_await Resources::LoadAsync<TemplateResource>("Blocks/Spin");
    made = resource ? resource->Get().Instantiate() : nullptr;
  };
  Task<> running = build();
  EXPECT_EQ(made, nullptr);
  Step();
  ASSERT_TRUE(running.IsDone());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Name(), "Spin");
}

TEST_F(ResourcesTest, AnAsyncLoadOfAMissingResourceCompletesWithNull) {
  auto task = Resources::LoadAsync<TemplateResource>("Nope/Nothing");
  Step();
  ASSERT_TRUE(task.IsDone());
  EXPECT_EQ(task.Result(), nullptr);
  EXPECT_EQ(log->Count(LogLevel::Warning), 1u);
}

TEST_F(ResourcesTest, TheRootComesFromSetRootThenTheEnvironmentThenTheSourceTree) {
  const char* saved = std::getenv("ZARVO_ASSETS");
  // Copied at once, because the pointer from getenv may become invalid when the variable is set or
  // removed below.
  std::string previous = saved ? saved : "";
  EXPECT_EQ(Resources::Root(), root);
  // An explicit root wins over the environment, so it has to be dropped before the variable can
  // have any effect.
  Resources::SetRoot({});
  setenv("ZARVO_ASSETS", folder.Path().c_str(), 1);
  EXPECT_EQ(Resources::Root(), folder.Path());
  unsetenv("ZARVO_ASSETS");
  EXPECT_EQ(Resources::Root(), std::filesystem::path(ZARVO_SOURCE_ASSETS));
  // The checks above are expectations, which do not end the test, so this line is reached even
  // when one fails. If the variable was not set before, the unsetenv has already restored that
  // state.
  if (saved) setenv("ZARVO_ASSETS", previous.c_str(), 1);
}

} // namespace
