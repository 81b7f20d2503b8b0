// The event switchboard: chains in registration order, removal of the last
// occurrence, signature matching on firing, entity versus global tables, the
// clear, delayed firing through the scheduler, null targets and throwing
// handlers.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/event/Delegate.h"
#include "framework/event/HEventHandler.h"
#include "framework/schedule/HScheduler.h"
#include "support/FrameworkFixture.h"

using namespace Corvel;
using namespace Halvorn;
using namespace ZarvoTest;

namespace {

// A target with member-function handlers, so handlers compare by target and
// function the way the game's own do.
struct Listener {
  // Borrowed: every listener points at the fixture's one journal, so entries from different
  // handlers land there in the order of the calls. The pointer is to the vector itself, not to an
  // element, and stays valid as the vector grows.
  std::vector<std::string>* journal;
  std::string label;

  void OnEvent() { journal->push_back(label); }
  // Label and value together show who was called and what arrived: listener "1" called with 5
  // leaves "1:5".
  void OnInt(int v) { journal->push_back(label + ":" + std::to_string(v)); }
  // The entry is written before the throw, so a test can see that the handler was reached although
  // it never returned.
  void OnThrow() {
    journal->push_back(label);
    throw std::runtime_error("handler " + label + " failed");
  }
};

class HEventHandlerTest : public FrameworkFixture {
protected:
  // Builds a new delegate on each call. The tests unregister with a second one, which works
  // because delegates on the same target and function compare equal.
  Delegate<> Plain(Listener& l) { return Delegate<>(&l, &Listener::OnEvent); }
  Delegate<int> WithInt(Listener& l) { return Delegate<int>(&l, &Listener::OnInt); }

  // Tests compare the whole vector, so an extra call fails them just as a missing or misplaced one
  // does.
  std::vector<std::string> journal;
  Listener one{&journal, "1"};
  Listener two{&journal, "2"};
  Listener three{&journal, "3"};
};

// ----- chains

TEST_F(HEventHandlerTest, HandlersRunInRegistrationOrder) {
  // Registered as 2, 1, 3 so that registration order cannot be mistaken for order by label or by
  // position in the fixture.
  HEventHandler::RegisterEvent("A", Plain(two));
  HEventHandler::RegisterEvent("A", Plain(one));
  HEventHandler::RegisterEvent("A", Plain(three));
  HEventHandler::ExecuteEvent("A");
  EXPECT_EQ(journal, (std::vector<std::string>{"2", "1", "3"}));
}

TEST_F(HEventHandlerTest, RemovingAHandlerRegisteredTwiceLeavesOne) {
  HEventHandler::RegisterEvent("A", Plain(one));
  HEventHandler::RegisterEvent("A", Plain(one));
  // The delegate passed here equals both entries, yet one call takes out a single entry. A handler
  // registered twice has to be unregistered twice.
  HEventHandler::UnregisterEvent("A", Plain(one));
  HEventHandler::ExecuteEvent("A");
  EXPECT_EQ(journal, (std::vector<std::string>{"1"}));
}

TEST_F(HEventHandlerTest, RemovalTakesTheLastOccurrence) {
  HEventHandler::RegisterEvent("A", Plain(one));
  HEventHandler::RegisterEvent("A", Plain(two));
  HEventHandler::RegisterEvent("A", Plain(one));
  HEventHandler::UnregisterEvent("A", Plain(one));
  HEventHandler::ExecuteEvent("A");
  // The first 1 stays ahead of 2; removing the first occurrence would give 2, 1.
  EXPECT_EQ(journal, (std::vector<std::string>{"1", "2"}));
}

TEST_F(HEventHandlerTest, RemovingWhatIsNotThereChangesNothing) {
  HEventHandler::RegisterEvent("A", Plain(one));
  // The misses in turn: a handler not in an existing chain, a name with no chain, and an object
  // that has no events, with and without a handler. The entity calls use the same name and handler
  // as the global entry, which must survive them.
  HEventHandler::UnregisterEvent("A", Plain(two));
  HEventHandler::UnregisterEvent("B", Plain(one));
  SceneObject* obj = SceneObject::Create("obj");
  HEventHandler::UnregisterEvent(obj, "A", Plain(one));
  HEventHandler::UnregisterEvent(obj, "A");
  HEventHandler::ExecuteEvent("A");
  EXPECT_EQ(journal, (std::vector<std::string>{"1"}));
}

TEST_F(HEventHandlerTest, FunctionObjectsAreEqualOnlyToTheirCopies) {
  // Same body and same capture, but a function object has no target and function to compare by.
  // Code that wants to unregister one later has to keep the callback it registered, or a copy.
  auto a = HEventCallback::Of<>([this] { journal.push_back("a"); });
  auto lookalike = HEventCallback::Of<>([this] { journal.push_back("a"); });
  HEventHandler::RegisterEvent("A", a);
  HEventHandler::UnregisterEvent("A", lookalike);
  HEventHandler::ExecuteEvent("A");
  HEventHandler::UnregisterEvent("A", a);
  // This firing must add nothing. The single "a" comes from the firing before it, which also shows
  // that the lookalike removed nothing.
  HEventHandler::ExecuteEvent("A");
  EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
}

TEST_F(HEventHandlerTest, UnregisteringANameDropsEveryHandlerUnderIt) {
  HEventHandler::RegisterEvent("A", Plain(one));
  HEventHandler::RegisterEvent("A", Plain(two));
  HEventHandler::RegisterEvent("B", Plain(three));
  // Without a handler argument the whole chain under the name goes, while the chain of "B" is left
  // alone.
  HEventHandler::UnregisterEvent("A");
  HEventHandler::ExecuteEvent("A");
  HEventHandler::ExecuteEvent("B");
  EXPECT_EQ(journal, (std::vector<std::string>{"3"}));
}

// A firing walks the chain as it stood when it began.
TEST_F(HEventHandlerTest, ChangesDuringAFiringTakeEffectAtTheNextFiring) {
  // Adds one handler and removes another while the chain is being walked. In this firing two still
  // runs and three does not yet, which gives "first", "2".
  HEventHandler::RegisterEvent("A", HEventCallback::Of<>([this] {
    journal.push_back("first");
    HEventHandler::RegisterEvent("A", Plain(three));
    HEventHandler::UnregisterEvent("A", Plain(two));
  }));
  HEventHandler::RegisterEvent("A", Plain(two));
  HEventHandler::ExecuteEvent("A");
  EXPECT_EQ(journal, (std::vector<std::string>{"first", "2"}));
  journal.clear();
  // After the first firing the chain holds this function object and three. Taking three out leaves
  // the function object alone, so the next journal shows that the removal of two has taken hold.
  HEventHandler::UnregisterEvent("A", Plain(three));  // keep the next firing short
  HEventHandler::ExecuteEvent("A");
  EXPECT_EQ(journal, (std::vector<std::string>{"first"}));
}

// ----- signatures

struct FiringCase {
  const char* name;
  // Wrapped in a function so that building the table fires nothing; the loop calls it once the
  // handler is registered.
  std::function<void()> fire;
  // The complete journal after one firing. Empty means that the handler must not run, and that the
  // mismatch raises no exception either.
  std::vector<std::string> expected;
};

TEST_F(HEventHandlerTest, OnlyAFiringOfTheChainsSignatureCallsIt) {
  // The chain takes an int and types have to match exactly: 5.0f and 5u would convert in an
  // ordinary call but are ignored here. Constness does not count, so the const int 7 arrives as
  // "1:7". The network form reaches the same chain with the same argument.
  const FiringCase cases[] = {
      {"same type", [] { HEventHandler::ExecuteEvent("A", 5); }, {"1:5"}},
      {"no argument", [] { HEventHandler::ExecuteEvent("A"); }, {}},
      {"a float", [] { HEventHandler::ExecuteEvent("A", 5.0f); }, {}},
      {"an unsigned", [] { HEventHandler::ExecuteEvent("A", 5u); }, {}},
      {"two ints", [] { HEventHandler::ExecuteEvent("A", 5, 6); }, {}},
      {"a text", [] { HEventHandler::ExecuteEvent("A", std::string("5")); }, {}},
      {"a const int lvalue", [] { const int v = 7; HEventHandler::ExecuteEvent("A", v); }, {"1:7"}},
      {"as a network event", [] { HEventHandler::ExecuteNetworkEvent("A", 8); }, {"1:8"}},
  };
  HEventHandler::RegisterEvent("A", WithInt(one));
  for (const auto& c : cases) {
    // One registration serves all cases, so entries of an earlier case would otherwise spoil the
    // comparison.
    journal.clear();
    c.fire();
    EXPECT_EQ(journal, c.expected) << c.name;
  }
}

TEST_F(HEventHandlerTest, TextEventsWantTextNotLiterals) {
  // The handler's const reference is no part of the match: a std::string temporary reaches it.
  HEventHandler::RegisterEvent("A", HEventCallback::Of<const std::string&>([this](const std::string& s) {
    journal.push_back(s);
  }));
  // A literal is character data, not a std::string, and no conversion is tried, so this firing is
  // dropped without an error. Callers have to build the std::string themselves.
  HEventHandler::ExecuteEvent("A", "literal");
  HEventHandler::ExecuteEvent("A", std::string("text"));
  EXPECT_EQ(journal, (std::vector<std::string>{"text"}));
}

TEST_F(HEventHandlerTest, SixArgumentsArriveInOrder) {
  // Six different types, so two arguments changing places could not go unnoticed.
  HEventHandler::RegisterEvent(
      "A", HEventCallback::Of<int, float, bool, std::string, char, double>(
               [this](int a, float b, bool c, std::string d, char e, double f) {
                 journal.push_back(std::to_string(a) + std::to_string(b) + (c ? "T" : "F") + d + e +
                                   std::to_string(f));
               }));
  HEventHandler::ExecuteEvent("A", 1, 2.5f, true, std::string("x"), 'y', 0.25);
  // std::to_string writes floating-point values with six decimals: "1", "2.500000", "T", "x", "y"
  // and "0.250000" joined without separators.
  EXPECT_EQ(journal, (std::vector<std::string>{"12.500000Txy0.250000"}));
}

TEST_F(HEventHandlerTest, ABoxedHandlerGetsTheArgumentsOfItsSignature) {
  std::vector<std::any> seen;
  // The handler receives its arguments as one list of std::any, but int and std::string still fix
  // the signature that a firing has to match.
  HEventHandler::RegisterEvent("A", HEventCallback::Boxed<int, std::string>(Delegate<HEventArgs>(
                                        [&seen](HEventArgs args) { seen.assign(args.begin(), args.end()); })));
  HEventHandler::ExecuteEvent("A", 3);  // another signature: ignored
  EXPECT_TRUE(seen.empty());
  HEventHandler::ExecuteEvent("A", 3, std::string("three"));
  ASSERT_EQ(seen.size(), 2u);
  // std::any_cast throws unless the stored type is exactly the one asked for, so these lines check
  // the types as well as the values.
  EXPECT_EQ(std::any_cast<int>(seen[0]), 3);
  EXPECT_EQ(std::any_cast<std::string>(seen[1]), "three");
}

TEST_F(HEventHandlerTest, ARegistrationOfAnotherSignatureIsRefused) {
  HEventHandler::RegisterEvent("A", Plain(one));
  // Registering is stricter than firing: a firing with the wrong signature is skipped quietly, but
  // a handler with the wrong one throws. The chain keeps what it had, as the next firing shows.
  EXPECT_THROW(HEventHandler::RegisterEvent("A", WithInt(two)), std::invalid_argument);
  HEventHandler::ExecuteEvent("A");
  EXPECT_EQ(journal, (std::vector<std::string>{"1"}));
  // An emptied chain behaves like a missing one and takes any signature.
  HEventHandler::UnregisterEvent("A", Plain(one));
  HEventHandler::RegisterEvent("A", WithInt(two));
  HEventHandler::ExecuteEvent("A", 4);
  EXPECT_EQ(journal, (std::vector<std::string>{"1", "2:4"}));
}

// ----- entity and global tables

TEST_F(HEventHandlerTest, EntityAndGlobalEventsReachDifferentChains) {
  SceneObject* a = SceneObject::Create("a");
  SceneObject* b = SceneObject::Create("b");
  // One name, three separate chains. Firing on an object does not pass on to the global chain, nor
  // the other way round, so each firing below adds exactly one entry.
  HEventHandler::RegisterEvent("A", Plain(one));
  HEventHandler::RegisterEvent(a, "A", Plain(two));
  HEventHandler::RegisterEvent(b, "A", Plain(three));
  HEventHandler::ExecuteEvent(a, "A");
  EXPECT_EQ(journal, (std::vector<std::string>{"2"}));
  HEventHandler::ExecuteEvent("A");
  EXPECT_EQ(journal, (std::vector<std::string>{"2", "1"}));
  HEventHandler::ExecuteEvent(b, "A");
  EXPECT_EQ(journal, (std::vector<std::string>{"2", "1", "3"}));
}

TEST_F(HEventHandlerTest, UnregisteringAnEntityNameDropsOnlyThatObjectsChain) {
  SceneObject* a = SceneObject::Create("a");
  SceneObject* b = SceneObject::Create("b");
  HEventHandler::RegisterEvent(a, "A", Plain(one));
  HEventHandler::RegisterEvent(a, "A", Plain(two));
  HEventHandler::RegisterEvent(a, "B", Plain(one));
  HEventHandler::RegisterEvent(b, "A", Plain(three));
  // Object and name pick the chain together. Both handlers of "A" on a go, while "B" on a and "A"
  // on b remain, which gives "1" and then "3".
  HEventHandler::UnregisterEvent(a, "A");
  HEventHandler::ExecuteEvent(a, "A");
  HEventHandler::ExecuteEvent(a, "B");
  HEventHandler::ExecuteEvent(b, "A");
  EXPECT_EQ(journal, (std::vector<std::string>{"1", "3"}));
}

TEST_F(HEventHandlerTest, AnEntityHandlerIsRemovedByTargetAndFunction) {
  SceneObject* a = SceneObject::Create("a");
  HEventHandler::RegisterEvent(a, "A", WithInt(one));
  HEventHandler::RegisterEvent(a, "A", WithInt(two));
  // Entity chains follow the same equality as global ones, here with a handler that takes an
  // argument.
  HEventHandler::UnregisterEvent(a, "A", WithInt(one));
  HEventHandler::ExecuteEvent(a, "A", 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"2:1"}));
}

TEST_F(HEventHandlerTest, ClearTableDropsEveryEntityEventAndTellsTheGlobalListeners) {
  SceneObject* a = SceneObject::Create("a");
  SceneObject* b = SceneObject::Create("b");
  HEventHandler::RegisterEvent(a, "A", Plain(one));
  HEventHandler::RegisterEvent(b, "B", Plain(two));
  HEventHandler::RegisterEvent("A", Plain(three));
  // ClearTable fires this event itself, so "cleared" stands in the journal ahead of anything the
  // test fires. Global chains outlive the clear, which is why three still answers at the end.
  HEventHandler::RegisterEvent("OnEventHandlerClear", HEventCallback::Of<>([this] { journal.push_back("cleared"); }));
  HEventHandler::ClearTable();
  HEventHandler::ExecuteEvent(a, "A");
  HEventHandler::ExecuteEvent(b, "B");
  HEventHandler::ExecuteEvent("A");
  EXPECT_EQ(journal, (std::vector<std::string>{"cleared", "3"}));
}

// ----- null targets

TEST_F(HEventHandlerTest, NullTargetsAreReportedAndChangeNothing) {
  // A typed null, so that the calls below go to the overloads that take an object.
  const SceneObject* none = nullptr;
  HEventHandler::RegisterEvent(none, "A", Plain(one));
  HEventHandler::UnregisterEvent(none, "A");
  HEventHandler::UnregisterEvent(none, "A", Plain(one));
  HEventHandler::ExecuteEvent(none, "A");  // silent
  // Had the null registration fallen back to the global table, this firing would call one.
  HEventHandler::ExecuteEvent("A");
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(Messages(LogLevel::Info), (std::vector<std::string>{
                                          "HEventHandler.RegisterEvent error: target object cannot be null.",
                                          "HEventHandler.UnregisterEvent error: target object cannot be null.",
                                          "HEventHandler.UnregisterEvent error: target object cannot be null.",
                                      }));
  // Counts entries of every level: three calls logged one message each, and the firing on null
  // logged nothing.
  EXPECT_EQ(log->Entries().size(), 3u);
}

TEST_F(HEventHandlerTest, AnObjectWithoutATableFiresNothingAndLogsNothing) {
  SceneObject* a = SceneObject::Create("a");
  // An object on which nothing was registered is an ordinary case, so firing on it is silent with
  // and without an argument.
  HEventHandler::ExecuteEvent(a, "A");
  HEventHandler::ExecuteEvent(a, "A", 1);
  EXPECT_TRUE(log->Entries().empty());
}

// ----- throwing handlers

TEST_F(HEventHandlerTest, AHandlerThatThrowsStopsItsChainAndReachesTheCaller) {
  HEventHandler::RegisterEvent("A", Plain(one));
  // Second of three: one runs, two writes its entry and throws, and three is never reached. The
  // exception passes through ExecuteEvent to whoever fired.
  HEventHandler::RegisterEvent("A", Delegate<>(&two, &Listener::OnThrow));
  HEventHandler::RegisterEvent("A", Plain(three));
  EXPECT_THROW(HEventHandler::ExecuteEvent("A"), std::runtime_error);
  EXPECT_EQ(journal, (std::vector<std::string>{"1", "2"}));
}

// ----- delayed firing

TEST_F(HEventHandlerTest, ADelayedEventFiresAtTheSchedulersNextStep) {
  // Nothing is registered yet. The chain is looked up when the event fires, not when it is
  // scheduled.
  HEventHandler::ExecuteDelayedEvent("A");
  HEventHandler::RegisterEvent("A", Plain(one));  // after the scheduling: still called
  EXPECT_TRUE(journal.empty());
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"1"}));
  // A delayed event fires once; the second step must not repeat it.
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"1"}));
}

TEST_F(HEventHandlerTest, AHandlerRemovedBeforeTheStepIsNotCalled) {
  HEventHandler::RegisterEvent("A", Plain(one));
  HEventHandler::RegisterEvent("A", Plain(two));
  HEventHandler::ExecuteDelayedEvent("A");
  // Scheduling takes no snapshot of the chain, so a removal between the call and the step still
  // counts.
  HEventHandler::UnregisterEvent("A", Plain(one));
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"2"}));
}

TEST_F(HEventHandlerTest, DelayedArgumentsAreCopiedWhenScheduled) {
  SceneObject* a = SceneObject::Create("a");
  HEventHandler::RegisterEvent(a, "A", WithInt(one));
  int value = 1;
  // The value 1 is stored with the scheduled event, so the assignment that follows does not reach
  // the handler.
  HEventHandler::ExecuteDelayedEvent(a, "A", value);
  value = 2;
  HEventHandler::ExecuteDelayedEvent(a, "A", 2.0f);  // another signature: ignored at the step
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"1:1"}));
}

TEST_F(HEventHandlerTest, DelayedEventsOfOneFrameFireNewestFirst) {
  HEventHandler::RegisterEvent("A", Plain(one));
  HEventHandler::RegisterEvent("B", Plain(two));
  HEventHandler::RegisterEvent("C", Plain(three));
  // Scheduled as A, B, C and fired as C, B, A. Code that needs delayed events of one frame in a
  // given order cannot count on the order of its calls.
  HEventHandler::ExecuteDelayedEvent("A");
  HEventHandler::ExecuteDelayedEvent("B");
  HEventHandler::ExecuteDelayedEvent("C");
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"3", "2", "1"}));
}

// The throw ends the scheduler's step: the engine logs it, and the delayed
// event scheduled before the throwing one fires only in the next frame.
TEST_F(HEventHandlerTest, ADelayedHandlerThatThrowsEndsTheSchedulersStep) {
  HEventHandler::RegisterEvent("A", Plain(one));
  HEventHandler::RegisterEvent("B", Delegate<>(&two, &Listener::OnThrow));
  HEventHandler::ExecuteDelayedEvent("A");
  // Scheduled last and therefore fired first, so its throw comes while "A" is still waiting.
  HEventHandler::ExecuteDelayedEvent("B");
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"2"}));
  // The exception does not leave Step; its text shows up in the log instead.
  EXPECT_TRUE(log->Contains("handler 2 failed"));
  // The waiting "A" survives the broken step, and the event that threw is not tried again, or "2"
  // would appear twice.
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"2", "1"}));
}

} // namespace
