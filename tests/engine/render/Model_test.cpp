// Models and skies read from real files in a temporary resource store, and
// built into scene objects the way animation and the camera find them.
#include "engine/render/Model.h"

#include <gtest/gtest.h>

#include "engine/reflection/EngineTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/SkyMaterial.h"
#include "engine/render/Skybox.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

// Four parts, three levels deep: Body holds Neck and Tail, and Neck holds Head. Neck has no mesh,
// and Tail is the one part that turns its shadow off; the tests below rely on both, and on the
// path Body/Neck/Head.
const char* kDinosaur = R"({"parts": [
  {"name": "Body", "mesh": "Box", "position": [0, 0.5, 0], "scale": [0.6, 0.5, 1], "color": "#6CC24A",
   "children": [
     {"name": "Neck", "position": [0, 0.3, 0.4], "rotation": [-20, 0, 0],
      "children": [{"name": "Head", "mesh": "Sphere", "position": [0, 0.2, 0.1], "color": "#7DD35B"}]},
     {"name": "Tail", "mesh": "Cone", "position": [0, 0, -0.6], "rotation": [-90, 0, 0], "castShadows": false}
   ]}
]})";

class ModelTest : public WorldFixture {
protected:
  // Templates name their component types as text, so the engine's types have to be registered
  // before one is instantiated. `folder` is a member and therefore exists by the time this body
  // runs, which lets the store be pointed at it here.
  ModelTest() {
    RegisterEngineTypes();
    Resources::SetRoot(folder.Path());
  }
  // A destructor's body runs before its members are destroyed, so the store lets go of the
  // folder's path while `folder` still exists.
  ~ModelTest() override { Resources::SetRoot({}); }

  TempFolder folder;
};

TEST_F(ModelTest, LoadsNamedPartsFromTheStore) {
  folder.Write("Models/Dinosaur.model.json", kDinosaur);
  // The path leaves out ".model.json"; asking for a Model picks the ending. The JSON gives the
  // whole no name, so "Dinosaur" comes from the file's name.
  auto model = Resources::Load<Model>("Models/Dinosaur");
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->Name(), "Dinosaur");
  EXPECT_EQ(model->PartCount(), 4u);
  const ModelPart* head = model->FindPart("Head");
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->mesh, PrimitiveMesh::Sphere);
  // FromHex returns an optional, and an empty one never equals a colour, so this would also fail
  // if the hex text could not be read.
  EXPECT_EQ(head->color, Color::FromHex("#7DD35B"));
  const ModelPart* neck = model->FindPart("Neck");
  ASSERT_NE(neck, nullptr);
  EXPECT_EQ(neck->mesh, std::nullopt) << "a part without a mesh is a pivot";
  EXPECT_FALSE(model->FindPart("Tail")->castShadows);
  EXPECT_TRUE(log->Entries().empty());
}

TEST_F(ModelTest, InstantiatingMakesOneObjectPerPartWithItsPlacement) {
  folder.Write("Models/Dinosaur.model.json", kDinosaur);
  auto model = Resources::Load<Model>("Models/Dinosaur");
  ASSERT_NE(model, nullptr);
  SceneObject* root = model->Instantiate();
  EXPECT_EQ(root->Name(), "Dinosaur");
  SceneObject* head = root->FindPath("Body/Neck/Head");
  ASSERT_NE(head, nullptr);
  auto* renderer = head->GetComponent<MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->Mesh(), PrimitiveMesh::Sphere);
  // The pivot gets an object, or the path to Head would break, but no renderer, as it has nothing
  // to draw.
  EXPECT_EQ(root->FindPath("Body/Neck")->GetComponent<MeshRenderer>(), nullptr);
  EXPECT_FALSE(root->FindPath("Body/Tail")->GetComponent<MeshRenderer>()->CastShadows());
  EXPECT_TRUE(ApproxEqual(root->FindPath("Body")->GetTransform()->LocalScale(), {0.6f, 0.5f, 1}));
  // The file says -20 degrees, and the angle reads back as 360 - 20 = 340. The wider tolerance
  // leaves room for rounding on the way through the rotation.
  EXPECT_TRUE(ApproxEqual(root->FindPath("Body/Neck")->GetTransform()->LocalEulerAngles(), {340, 0, 0}, 1e-3f));
}

// One broken file: `name` labels the case in a failure, `json` is the file's whole content, and
// `message` is a piece of the error it must log.
struct BadModelCase {
  const char* name;
  const char* json;
  const char* message;
};

// Messages lead to the spot with indexes from 0: parts[1].children[0].name is the first child of
// the second part. That case also shows that names must be unique in the whole model, not just
// among siblings, because FindPart searches by name alone. A misspelt key is an error rather than
// being ignored.
TEST_F(ModelTest, BadModelsAreRefusedWithThePathOfTheProblem) {
  const BadModelCase cases[] = {
      {"no parts", R"({"part": []})", "Models/Bad.model.json: a model is a JSON object with a \"parts\" array"},
      {"a nameless part", R"({"parts": [{"mesh": "Box"}]})", "parts[0].name: every part needs a name"},
      {"a name twice", R"({"parts": [{"name": "Leg"}, {"name": "Body", "children": [{"name": "Leg"}]}]})",
       "parts[1].children[0].name: a second part named 'Leg'"},
      {"an unknown mesh", R"({"parts": [{"name": "Egg", "mesh": "Egg"}]})",
       "parts[0].mesh: expected Box, Sphere, Cylinder, Capsule, Cone or Plane"},
      {"a misspelt key", R"({"parts": [{"name": "Egg", "colour": "#FFFFFF"}]})", "parts[0].colour: unknown key"},
      {"a bad colour", R"({"parts": [{"name": "Egg", "color": "yellow"}]})", "parts[0].color: expected a colour"},
      {"a short position", R"({"parts": [{"name": "Egg", "position": [1, 2]}]})", "parts[0].position"},
      {"not JSON", R"({"parts": [)", "Models/Bad.model.json: not valid JSON"},
  };
  for (const BadModelCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The check for exactly one error counts the whole log, so each case has to start with an
    // empty one.
    log->Clear();
    // Every case writes to the same path, so nothing the store kept from the previous case may
    // answer for this one.
    Resources::ClearCache();
    folder.Write("Models/Bad.model.json", c.json);
    EXPECT_EQ(Resources::Load<Model>("Models/Bad"), nullptr);
    ASSERT_EQ(log->Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log->Contains(c.message)) << log->Entries().front().message;
  }
}

// Parts are read one level per call: a chain of 50,000 nested parts is
// refused while the file is read.
TEST_F(ModelTest, PartsNestedTooDeepAreRefusedBeforeTheyAreWalked) {
  std::string chain = R"({"parts": [)";
  // Each part opens an object and an array, two levels of nesting, on top of the two that the
  // model itself opens. The 256 allowed levels are thus used up after 127 parts. The names differ,
  // so the rule against repeated names cannot be what refuses the file.
  for (int i = 0; i < 50'000; ++i) chain += R"({"name": "p)" + std::to_string(i) + R"(", "children": [)";
  // Closes the children array and the object of each part; the line after the loop does the same
  // for the model, so depth is the only thing wrong with the text.
  for (int i = 0; i < 50'000; ++i) chain += "]}";
  chain += "]}";
  folder.Write("Models/Deep.model.json", chain);
  EXPECT_EQ(Resources::Load<Model>("Models/Deep"), nullptr);
  ASSERT_EQ(log->Count(LogLevel::Error), 1u);
  // The message speaks of JSON, not of a part's path, which shows that the parser stopped before
  // any part was looked at.
  EXPECT_TRUE(log->Contains("Models/Deep.model.json: not valid JSON: JSON nested more than 256 levels deep"))
      << log->Entries().front().message;
}

TEST_F(ModelTest, AModelRendererBuildsItsPartsOnceEvenWhenCopied) {
  folder.Write("Models/Dinosaur.model.json", kDinosaur);
  // The template names only the model; the part objects are not in it and have to come from the
  // ModelRenderer.
  folder.Write("Dino.json", R"({"name": "Dino", "components": [{"type": "ModelRenderer", "fields": {"model": "Models/Dinosaur"}}]})");
  SceneObject* dino = Resources::InstantiateTemplate("Dino");
  ASSERT_NE(dino, nullptr);
  auto* renderer = dino->GetComponent<ModelRenderer>();
  ASSERT_NE(renderer, nullptr);
  SceneObject* head = renderer->FindPart("Head");
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->Parent()->Name(), "Neck");
  EXPECT_EQ(renderer->BuiltObject()->Name(), ModelRenderer::kBuiltObjectName);

  // The original has built its parts by now, so the copy arrives with a full set of its own. A
  // single child means they were not built a second time, and the different Head pointer below
  // shows that the copy finds its own parts, not the original's.
  SceneObject* copy = Instantiate(*dino);
  EXPECT_EQ(copy->ChildCount(), 1) << "the copy adopted the copied parts instead of building more";
  auto* copied = copy->GetComponent<ModelRenderer>();
  ASSERT_NE(copied->FindPart("Head"), nullptr);
  EXPECT_NE(copied->FindPart("Head"), head);
  EXPECT_EQ(copied->ModelPath(), "Models/Dinosaur");
}

TEST_F(ModelTest, SettingAnotherModelReplacesTheParts) {
  folder.Write("Models/Dinosaur.model.json", kDinosaur);
  folder.Write("Models/Egg.model.json", R"({"parts": [{"name": "Shell", "mesh": "Sphere"}]})");
  SceneObject* holder = SceneObject::Create("Holder");
  auto* renderer = holder->AddComponent<ModelRenderer>();
  renderer->SetModelPath("Models/Dinosaur");
  ASSERT_NE(renderer->FindPart("Tail"), nullptr);
  renderer->SetModelPath("Models/Egg");
  EXPECT_EQ(renderer->FindPart("Tail"), nullptr);
  EXPECT_NE(renderer->FindPart("Shell"), nullptr);
  // No frame is stepped in between, so the old parts must be gone from the holder as soon as the
  // path changes, not at some later update.
  EXPECT_EQ(holder->ChildCount(), 1);
}

// Sample takes a height from -1 (bottom) through 0 (horizon) to 1 (top). Red is 0x30, about 0.19,
// at the top and 1 at the horizon, so a quarter of the way up it must be greater than at the top.
TEST_F(ModelTest, ASkyComesFromTheStoreAndBlendsThroughTheHorizon) {
  folder.Write("Skies/Day.sky.json", R"({"top": "#3080FF", "horizon": "#FFFFFF", "bottom": "#204020"})");
  folder.Write("Camera.json", R"({"name": "Main Camera", "components": [
    {"type": "Camera", "fields": {"fieldOfView": 45, "clearFlags": "Skybox"}},
    {"type": "Skybox", "fields": {"material": "Skies/Day"}}]})");
  SceneObject* object = Resources::InstantiateTemplate("Camera");
  ASSERT_NE(object, nullptr);
  auto* camera = object->GetComponent<Camera>();
  EXPECT_FLOAT_EQ(camera->FieldOfView(), 45.0f);
  // The sky is asked of the camera, though the template puts it on a Skybox component beside it;
  // the camera has to find that component on its own object.
  auto sky = camera->Sky();
  ASSERT_NE(sky, nullptr);
  EXPECT_TRUE(ApproxEqual(sky->Sample(1), *Color::FromHex("#3080FF")));
  EXPECT_TRUE(ApproxEqual(sky->Sample(0), *Color::FromHex("#FFFFFF")));
  EXPECT_TRUE(ApproxEqual(sky->Sample(-1), *Color::FromHex("#204020")));
  EXPECT_GT(sky->Sample(0.25f).r, sky->Sample(1).r) << "the horizon's white fades in towards it";
  EXPECT_TRUE(log->Entries().empty());
}

// All three colours are required: one left out refuses the whole sky instead of falling back to a
// default.
TEST_F(ModelTest, ASkyWithoutAColourIsRefused) {
  folder.Write("Skies/Half.sky.json", R"({"top": "#3080FF", "horizon": "#FFFFFF"})");
  EXPECT_EQ(Resources::Load<SkyMaterial>("Skies/Half"), nullptr);
  EXPECT_TRUE(log->Contains("Skies/Half.sky.json: the sky has no \"bottom\" colour"));
}

TEST_F(ModelTest, MeshRenderersTakeTheirMeshByNameFromTemplates) {
  folder.Write("Ball.json", R"({"name": "Ball", "components": [
    {"type": "MeshRenderer", "fields": {"mesh": "Sphere", "color": "#FF0000", "castShadows": false}}]})");
  SceneObject* ball = Resources::InstantiateTemplate("Ball");
  ASSERT_NE(ball, nullptr);
  auto* renderer = ball->GetComponent<MeshRenderer>();
  EXPECT_EQ(renderer->Mesh(), PrimitiveMesh::Sphere);
  EXPECT_EQ(renderer->GetColor(), Color::Red());
  EXPECT_FALSE(renderer->CastShadows());
  // "Ball" is the name of this object but not of any mesh. The bad name is logged and the Sphere
  // stays, so a typing error does not make the object vanish.
  renderer->SetMeshName("Ball");
  EXPECT_EQ(renderer->Mesh(), PrimitiveMesh::Sphere) << "an unknown name leaves the mesh";
  EXPECT_TRUE(log->Contains("unknown mesh 'Ball'"));
}

} // namespace
