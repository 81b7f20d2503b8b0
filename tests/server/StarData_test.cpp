// The progress document over the API: what the game saves comes back, and
// no upload lowers a star the server already holds.
#include "PlatformFixture.h"

namespace ZarvoPlatformTest {
namespace {

// Every test starts with one pupil signed in. Save and Load use that pupil's key, so other pupils
// need a request of their own.
class StarDataTest : public PlatformFixture {
protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    ASSERT_EQ(Store().AddPupil("mina", 3, "hunter2"), ZarvoPlatform::AddPupilResult::Added);
    // Works only after the pupil exists. A refused sign-in gives an empty key, which the next line
    // stops on.
    key = SignIn("mina", "hunter2");
    ASSERT_FALSE(key.empty());
  }

  Reply Save(const std::string& document) {
    return Post("game/prog/detail/save", {{"gameId", "18"}, {"starData", document}, {"uuid", key}});
  }
  // The stored document as the game receives it: JSON text inside the answer.
  std::string Load() {
    // The tests compare the returned text character by character, so their expected documents are
    // compact and have sorted keys.
    Reply reply = Post("game/get/prog/detail", {{"uuid", key}, {"gameId", "18"}});
    EXPECT_EQ(reply.Code(), 1) << reply.body.dump();
    return reply.body["data"]["progDetailContent"].get<std::string>();
  }

  std::string key;
};

TEST_F(StarDataTest, APupilWithNoStarsGetsAnEmptyDocument) { EXPECT_EQ(Load(), "{}"); }

TEST_F(StarDataTest, ASavedRecordComesBackAsSent) {
  Reply saved = Save(R"({"grade1":{"stage2":[0,0,3,0,0]}})");
  EXPECT_EQ(saved.Code(), 1);
  EXPECT_EQ(saved.body["error"], "");
  EXPECT_EQ(Load(), R"({"grade1":{"stage2":[0,0,3,0,0]}})");
}

TEST_F(StarDataTest, ADocumentMadeBeforeTheFirstLoadDoesNotLowerStoredStars) {
  // Level by level the greater count wins: [3,2,0,0,0] with [1,3,0,0,0] gives [3,3,0,0,0]. The
  // second upload does not mention stage2, which must stay as it is.
  ASSERT_EQ(Save(R"({"grade1":{"stage1":[3,2,0,0,0],"stage2":[1,1,1,1,1]}})").Code(), 1);
  // Another run of the game that never loaded: it only knows today's clear.
  ASSERT_EQ(Save(R"({"grade1":{"stage1":[1,3,0,0,0]}})").Code(), 1);
  EXPECT_EQ(Load(), R"({"grade1":{"stage1":[3,3,0,0,0],"stage2":[1,1,1,1,1]}})");
}

TEST_F(StarDataTest, KeysTheGameDoesNotKnowAreKept) {
  ASSERT_EQ(Save(R"({"grade1":{"stage1":[1,0,0,0,0]},"grade3":{"stage6":[2,2]},"note":"from the platform"})")
                .Code(),
            1);
  // Leaves out both "grade3" and "note"; absence from an upload deletes nothing.
  ASSERT_EQ(Save(R"({"grade1":{"stage1":[2,0,0,0,0]}})").Code(), 1);
  EXPECT_EQ(Load(), R"({"grade1":{"stage1":[2,0,0,0,0]},"grade3":{"stage6":[2,2]},"note":"from the platform"})");
}

TEST_F(StarDataTest, TheSaveAnswerCarriesTheMergedDocument) {
  ASSERT_EQ(Save(R"({"grade1":{"stage1":[3,0,0,0,0]}})").Code(), 1);
  Reply saved = Save(R"({"grade1":{"stage1":[0,2,0,0,0]}})");
  // The answer holds the merged state and not an echo of the upload: [3,0,0,0,0] with [0,2,0,0,0]
  // gives [3,2,0,0,0].
  EXPECT_EQ(saved.body["data"]["progDetailContent"], R"({"grade1":{"stage1":[3,2,0,0,0]}})");
}

TEST_F(StarDataTest, AnUploadThatIsNoDocumentIsRefusedAndChangesNothing) {
  // Something is stored first, so that a refused upload that still cleared or replaced the
  // document would show up in the final Load.
  ASSERT_EQ(Save(R"({"grade1":{"stage1":[3,0,0,0,0]}})").Code(), 1);
  // Valid JSON of the wrong kind (array, number, text, null) is refused just like broken JSON and
  // an empty field.
  const char* uploads[] = {"", "[3,0,0]", "3", "\"grade1\"", "{\"grade1\":", "{'grade1':{}}", "null",
                           // Nesting no progress document needs.
                           R"({"a":[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]})"};
  for (const char* upload : uploads) {
    Reply reply = Save(upload);
    EXPECT_EQ(reply.Code(), -1) << upload;
    EXPECT_TRUE(WellFormed(reply.body)) << upload;
  }
  EXPECT_EQ(Load(), R"({"grade1":{"stage1":[3,0,0,0,0]}})");
}

TEST_F(StarDataTest, EachPupilHasADocumentOfTheirOwn) {
  ASSERT_EQ(Store().AddPupil("joon", 4, "correct horse"), ZarvoPlatform::AddPupilResult::Added);
  std::string joon = SignIn("joon", "correct horse");
  // Save still uses Mina's key, since Joon's is only a local variable, so Joon's document must
  // stay empty.
  ASSERT_EQ(Save(R"({"grade1":{"stage1":[3,0,0,0,0]}})").Code(), 1);
  Reply joons = Post("game/get/prog/detail", {{"uuid", joon}, {"gameId", "18"}});
  EXPECT_EQ(joons.body["data"]["progDetailContent"], "{}");
}

} // namespace
} // namespace ZarvoPlatformTest
