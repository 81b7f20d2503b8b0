/*
 * Runs StarDataManager against a scripted platform whose save route overwrites a StoredDocument
 * and whose load route returns it, so a save that drops stars shows up in the document. A test
 * seeds that document, loads it, reports results through CheckNewRecord and compares the requests,
 * the parsed stars and the text left on the platform. The order matters: a record reported before
 * the first successful load is held and merged once the stars arrive. CheckNewRecord counts grade,
 * stage and level from zero, while the document's names count from one, so (0, 1, 2, 3) puts 3
 * stars in the third place of grade1, stage2.
 */
#include "net/StarDataManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>

#include "engine/ui/Image.h"
#include "net/NetFixture.h"
#include "net/StarActiveManager.h"

namespace {

using nlohmann::json;
using ZarvoTest::Answer;
using ZarvoTest::RecordedRequest;
using ZarvoTest::TestReply;

// A platform that keeps the last document it was sent, as it was sent, so
// any document the game sends too early or too thin overwrites stars.
class StoredDocument {
public:
  explicit StoredDocument(std::string text) : _text(std::move(text)) {}
  // Returns a copy, so the caller can go on reading after the lock is released.
  std::string Text() const {
    std::lock_guard lock(_mutex);
    return _text;
  }
  void Set(std::string text) {
    std::lock_guard lock(_mutex);
    _text = std::move(text);
  }

private:
  // The route handlers and the test body both reach the text, and the lock lets them do so from
  // different threads. It is mutable so that the const Text() can take it.
  mutable std::mutex _mutex;
  std::string _text;
};

class StarDataTest : public ZarvoTest::NetFixture {
protected:
  StarDataTest() {
    // Sets the session key directly, so the requests carry one without a sign-in first.
    NetworkManager::uuid = "key-0001";
    stars = Add<StarDataManager>("StarDataManager");
    platform.On("/api/game/prog/detail/save", [this](const RecordedRequest& r) {
      stored->Set(r.Field("starData"));
      return TestReply{200, Answer(1)};
    });
    platform.On("/api/game/get/prog/detail", [this](const RecordedRequest&) {
      // The document travels as a string inside the JSON answer: dump() escapes its quotes, and
      // the game has to parse twice.
      return TestReply{200, Answer(1, json{{"progDetailContent", stored->Text()}}.dump())};
    });
  }
  void Load() {
    stars->GetStarData();
    Settle();
  }
  // The documents in the order they were sent. They are compared as parsed JSON, so spacing and
  // key order don't matter; a document that doesn't parse throws and fails the test.
  std::vector<json> Saved() const {
    std::vector<json> out;
    for (const auto& r : platform.Requests("/api/game/prog/detail/save")) out.push_back(json::parse(r.Field("starData")));
    return out;
  }

  std::shared_ptr<StoredDocument> stored = std::make_shared<StoredDocument>("{}");
  StarDataManager* stars = nullptr;
};

TEST_F(StarDataTest, ARecordOnAnEmptyDocumentSendsOnlyThatLevel) {
  Load();
  stars->CheckNewRecord(0, 1, 2, 3);
  Settle();
  const auto saves = platform.Requests("/api/game/prog/detail/save");
  ASSERT_EQ(saves.size(), 1u);
  // Compared as text, which also shows that stages and grades without a record are left out rather
  // than sent as zeros.
  EXPECT_EQ(saves[0].Field("starData"), R"({"grade1":{"stage2":[0,0,3,0,0]}})");
  const std::vector<std::string> order{"gameId", "starData", "uuid"};
  ASSERT_EQ(saves[0].form.size(), 3u);
  for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(saves[0].form[i].first, order[i]);
  EXPECT_EQ(saves[0].Field("gameId"), "18");
  EXPECT_TRUE(LogContains("[송신할 데이터] {\"grade1\":{\"stage2\":[0,0,3,0,0]}}"));
  EXPECT_TRUE(LogContains("[송신 성공]"));
}

TEST_F(StarDataTest, OnlyMoreStarsThanStoredAreSent) {
  stored->Set(R"({"grade1":{"stage2":[0,0,3,0,0],"stage3":[0,1,0,0,0]}})");
  Load();
  // Two stars are fewer than the stored three and the next call only equals them, so neither may
  // cause a save.
  stars->CheckNewRecord(0, 1, 2, 2);
  stars->CheckNewRecord(0, 1, 2, 3);
  Settle();
  EXPECT_EQ(platform.Hits("/api/game/prog/detail/save"), 0);
  // Raises the second level of stage3 from 1 to 2. The save carries the whole document, so the
  // untouched stage2 must be in it too.
  stars->CheckNewRecord(0, 2, 1, 2);
  Settle();
  const auto saved = Saved();
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0], json::parse(R"({"grade1":{"stage2":[0,0,3,0,0],"stage3":[0,2,0,0,0]}})"));
}

TEST_F(StarDataTest, AShortStageArrayReadsZerosAndIsPaddedWithZerosWhenWritten) {
  stored->Set(R"({"grade1":{"stage3":[1,2,3]}})");
  Load();
  EXPECT_EQ(stars->StarDatas()[0][2], (std::array<std::int32_t, 5>{1, 2, 3, 0, 0}));
  // A stage missing from the document reads as zeros, and so does a whole missing grade on the
  // next line.
  EXPECT_EQ(stars->StarDatas()[0][0], (std::array<std::int32_t, 5>{0, 0, 0, 0, 0}));
  EXPECT_EQ(stars->StarDatas()[1][2], (std::array<std::int32_t, 5>{0, 0, 0, 0, 0}));
  stars->CheckNewRecord(0, 2, 4, 1);
  Settle();
  ASSERT_EQ(Saved().size(), 1u);
  // The record is for the fifth level, so the missing fourth is filled with 0 to keep the places
  // right.
  EXPECT_EQ(Saved()[0], json::parse(R"({"grade1":{"stage3":[1,2,3,0,1]}})"));
}

TEST_F(StarDataTest, ARefusedOrUnreadableLoadLeavesTheStars) {
  stored->Set(R"({"grade1":{"stage1":[2]}})");
  // A good load comes first, so that the bad answers below have stars they could wrongly wipe out.
  Load();
  struct Case { const char* name; std::string body; const char* logged; };
  const Case cases[] = {
      {"refused", R"({"code":-1,"error":"권한이 없습니다."})", "[수신 실패] 권한이 없습니다."},
      {"document not an object", Answer(1, R"({"progDetailContent":"[1,2]"})"), "[수신 중 알 수 없는 오류]"},
      {"document not JSON", Answer(1, R"({"progDetailContent":"{grade1"})"), "[수신 중 알 수 없는 오류]"},
      {"no document", Answer(1, "{}"), "[수신 중 알 수 없는 오류]"},
      {"not JSON", "<html>", "[수신 중 알 수 없는 오류]"},
  };
  for (const auto& c : cases) {
    // Without this a message logged by an earlier case could satisfy the check of a later one.
    log->Clear();
    platform.On("/api/game/get/prog/detail", [body = c.body](const RecordedRequest&) { return TestReply{200, body}; });
    Load();
    EXPECT_EQ(stars->StarDatas()[0][0][0], 2) << c.name;
    // The short array is still [2] here: padding happens when a stage is written, not when it is
    // loaded.
    EXPECT_EQ(stars->JsonData(), json::parse(R"({"grade1":{"stage1":[2]}})")) << c.name;
    EXPECT_TRUE(LogContains(c.logged)) << c.name;
  }
}

TEST_F(StarDataTest, ARecordBeforeTheFirstLoadWaitsAndIsMergedIntoTheStoredStars) {
  // The stored grade9 is not a grade in the usual form; it has to come back unchanged in the save.
  stored->Set(R"({"grade1":{"stage1":[3,3,0,0,0],"stage2":[1,0,0,0,0]},"grade9":{"x":1}})");
  stars->CheckNewRecord(0, 1, 0, 2);  // stage 2, level 1: 2 beats the stored 1
  stars->CheckNewRecord(0, 0, 1, 1);  // stage 1, level 2: 1 is less than the stored 3
  Settle();
  EXPECT_EQ(platform.Hits("/api/game/prog/detail/save"), 0) << "nothing is sent before the stars are known";
  Load();
  const auto saved = Saved();
  // Both held records are settled by one save, not one each.
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0], json::parse(R"({"grade1":{"stage1":[3,3,0,0,0],"stage2":[2,0,0,0,0]},"grade9":{"x":1}})"));
  EXPECT_EQ(stars->StarDatas()[0][0][1], 3);
  EXPECT_EQ(stars->StarDatas()[0][1][0], 2);
}

// The first load fails in each way a platform can fail it; the game asks
// again, and the record it held meanwhile reaches the platform merged into
// the stored stars.
TEST_F(StarDataTest, AFailedFirstLoadIsAskedAgainAndTheHeldRecordIsSent) {
  struct Case { const char* name; std::string body; ZarvoTest::Misbehaviour how; const char* failed; };
  const Case cases[] = {
      {"refused", R"({"code":-1,"error":"잠시 후 다시 시도해 주세요."})", ZarvoTest::Misbehaviour::None, "[수신 실패]"},
      {"not JSON", "<html>", ZarvoTest::Misbehaviour::None, "[수신 중 알 수 없는 오류]"},
      {"document not JSON", Answer(1, R"({"progDetailContent":"{grade1"})"), ZarvoTest::Misbehaviour::None,
       "[수신 중 알 수 없는 오류]"},
      {"every try answered 500", "", ZarvoTest::Misbehaviour::Http500, "try 61 of 61 failed"},
  };
  for (const auto& c : cases) {
    log->Clear();
    stored->Set(R"({"grade1":{"stage1":[1,3,0,0,0]}})");
    // Shared with the handler, which stays registered after this round of the loop and so must
    // keep the flag alive; atomic because the handler may run on another thread.
    auto healed = std::make_shared<std::atomic<bool>>(false);
    platform.On("/api/game/get/prog/detail", [this, healed, body = c.body](const RecordedRequest&) {
      if (!*healed) return TestReply{200, body};
      return TestReply{200, Answer(1, json{{"progDetailContent", stored->Text()}}.dump())};
    });
    platform.Misbehave(c.how);
    // Each case needs a manager that has never loaded, as one that has would send the record
    // straight away instead of holding it.
    StarDataManager* fresh = Add<StarDataManager>("StarDataManager (fresh)");
    fresh->GetStarData();
    fresh->CheckNewRecord(0, 0, 0, 2);
    // Waits for the failure to be logged before the platform recovers; otherwise the first load
    // might succeed and the case would prove nothing.
    ASSERT_GE(ZarvoTest::StepUntil(*world, [&] { return LogContains(c.failed); }), 0) << c.name;
    // The platform's count runs on over all cases, so the check below looks at the difference.
    const int savesBefore = platform.Hits("/api/game/prog/detail/save");
    *healed = true;
    platform.Misbehave(ZarvoTest::Misbehaviour::None);
    ASSERT_GE(ZarvoTest::StepUntil(*world, [&] { return fresh->HasLoaded(); }), 0) << c.name;
    Settle();
    EXPECT_EQ(platform.Hits("/api/game/prog/detail/save"), savesBefore + 1) << c.name;
    // The held 2 beats the stored 1 in the first place, and the stored 3 in the second survives.
    EXPECT_EQ(json::parse(stored->Text()), json::parse(R"({"grade1":{"stage1":[2,3,0,0,0]}})")) << c.name;
    EXPECT_EQ(fresh->StarDatas()[0][0][1], 3) << c.name;
    // Removed before the next case adds its own manager, so that two of them don't load and save
    // side by side.
    world->DestroyImmediate(fresh->Owner());
  }
}

TEST_F(StarDataTest, AfterTheLoadsGiveUpTheNextRecordAsksAgain) {
  stored->Set(R"({"grade1":{"stage1":[1,3,0,0,0]}})");
  auto healed = std::make_shared<std::atomic<bool>>(false);
  platform.On("/api/game/get/prog/detail", [this, healed](const RecordedRequest&) {
    if (!*healed) return TestReply{200, R"({"code":-1,"error":"잠시 후 다시 시도해 주세요."})"};
    return TestReply{200, Answer(1, json{{"progDetailContent", stored->Text()}}.dump())};
  });
  stars->GetStarData();
  ASSERT_GE(ZarvoTest::StepUntil(*world, [&] { return LogContains("the next record asks again"); }), 0);
  // The platform did answer here, with a refusal, so refusals use up tries just as failed
  // transfers do.
  EXPECT_EQ(platform.Hits("/api/game/get/prog/detail"), 61);
  *healed = true;
  Step(600);
  EXPECT_EQ(platform.Hits("/api/game/get/prog/detail"), 61) << "no load on its own after giving up";
  // This record does two jobs: it starts the 62nd load and is held until that load succeeds, then
  // raises the first level from 1 to 2.
  stars->CheckNewRecord(0, 0, 0, 2);
  ASSERT_GE(ZarvoTest::StepUntil(*world, [&] { return stars->HasLoaded(); }), 0);
  Settle();
  EXPECT_EQ(platform.Hits("/api/game/get/prog/detail"), 62);
  EXPECT_EQ(json::parse(stored->Text()), json::parse(R"({"grade1":{"stage1":[2,3,0,0,0]}})"));
}

TEST_F(StarDataTest, ALoadThatAnswersAfterASaveNeverLowersAStar) {
  Load();
  stars->CheckNewRecord(0, 0, 0, 3);
  Settle();
  // A load answered from an older copy, as a slow platform may.
  stored->Set(R"({"grade1":{"stage1":[1,2,0,0,0]}})");
  Load();
  // The merge keeps the higher number for each level: 3 against 1 stays 3, and 0 against 2 becomes
  // 2.
  EXPECT_EQ(stars->StarDatas()[0][0][0], 3);
  EXPECT_EQ(stars->StarDatas()[0][0][1], 2);
  const auto saved = Saved();
  // No record was reported after the second load; the load itself sends this save because the
  // platform's copy lacks the 3.
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[1], json::parse(R"({"grade1":{"stage1":[3,2,0,0,0]}})"));
  EXPECT_EQ(json::parse(stored->Text()), saved[1]);
}

TEST_F(StarDataTest, ASaveThatNeverGetsThroughIsCarriedByTheNext) {
  Load();
  platform.Misbehave(ZarvoTest::Misbehaviour::Http500);
  stars->CheckNewRecord(0, 0, 0, 1);
  // All tries of the save must be used up before the platform recovers, or a late try could
  // deliver the first record by itself.
  ASSERT_GE(ZarvoTest::StepUntil(*world, [&] { return LogContains("try 61 of 61 failed"); }), 0);
  Settle();
  platform.Misbehave(ZarvoTest::Misbehaviour::None);
  stars->CheckNewRecord(0, 0, 1, 2);
  Settle();
  // The 1 comes from the save that failed: it stayed in the manager's document and went out with
  // the new record's 2.
  EXPECT_EQ(json::parse(stored->Text()), json::parse(R"({"grade1":{"stage1":[1,2,0,0,0]}})"));
}

TEST_F(StarDataTest, TheLevelPopupShowsTheCurrentStagesStars) {
  Halvorn::Zarvo::ZvNetDataCenter::SetStage(3);
  auto* popupObject = Corvel::SceneObject::Create("LevelPopup");
  // Kept inactive while it is filled, so that the first drawing happens after the images are in
  // place and the stars are loaded.
  popupObject->SetActive(false);
  auto* view = popupObject->AddComponent<StarActiveManager>();
  // The empty picture comes first and the full one second.
  view->starSprite = {"Star_Empty", "Star_Full"};
  std::vector<Corvel::Image*> images;
  for (int i = 0; i < StarActiveManager::kImageCount; ++i) {
    images.push_back(Corvel::SceneObject::Create("Star" + std::to_string(i), popupObject)->AddComponent<Corvel::Image>());
    view->LevelStars.emplace_back(images.back());
  }
  // Grade 2 has full stars in the same stage, so drawing the wrong grade would show at once.
  stored->Set(R"({"grade1":{"stage3":[3,2,0,1,0]},"grade2":{"stage3":[3,3,3,3,3]}})");
  Load();
  popupObject->SetActive(true);  // enabling draws the rows
  std::vector<std::string> shown;
  for (auto* image : images) shown.push_back(image->Sprite() == "Star_Full" ? "*" : ".");
  // Three pictures per level, filled from the left: 3,2,0,1,0 gives ***, **., ..., *.. and ... in
  // turn.
  const std::vector<std::string> expected{"*", "*", "*", "*", "*", ".", ".", ".", ".", "*", ".", ".", ".", ".", "."};
  EXPECT_EQ(shown, expected);

  // A load while the popup is open redraws it at once.
  stored->Set(R"({"grade1":{"stage3":[3,2,1,1,0]}})");
  Load();
  // Picture 6 is the first of the third level (2 * 3), whose stars went from 0 to 1.
  EXPECT_EQ(images[6]->Sprite(), "Star_Full");
}

} // namespace
