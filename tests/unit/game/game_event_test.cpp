// The rules of the manager's notifications: order, duplicates, the last equal entry, and a
// raise that works on the list it started with.
#include <gtest/gtest.h>

#include <set>

#include "core/game_manager.h"

namespace gigsmith {
namespace {

// Records which handlers an Event calls and in what order. Each Listener appends its tag to a
// shared list, and the fixture clears that list before a raise and compares it afterwards. Two of
// the handlers change the subscriptions while a raise is running, which tests that the raise works
// on a fixed list. The last test checks the manager's table of events in the same strict way.
struct Listener {
  std::string tag;
  std::vector<std::string>* calls;
  Event* event = nullptr;
  void Refresh() { calls->push_back(tag); }
  void Other() { calls->push_back(tag + ".other"); }
  // The event pointer must be set, since the handler removes itself through it during the raise.
  void RefreshAndLeave() {
    calls->push_back(tag);
    event->Unsubscribe(this, &Listener::RefreshAndLeave);
  }
  // Each call adds one more entry, so the list grows with every raise.
  void RefreshAndInvite() {
    calls->push_back(tag);
    event->Subscribe(this, &Listener::Other);
  }
};

class GameEventTest : public ::testing::Test {
 protected:
  std::vector<std::string> Raise() {
    calls.clear();
    event.Raise();
    return calls;
  }
  // The list and the event are declared before the listeners, which store their addresses.
  std::vector<std::string> calls;
  Event event;
  Listener a{"a", &calls, &event};
  Listener b{"b", &calls, &event};
};

TEST_F(GameEventTest, RaisingWithNoHandlersDoesNothing) {
  EXPECT_TRUE(Raise().empty());
  event.Unsubscribe(&a, &Listener::Refresh);  // not listed: ignored
  EXPECT_EQ(event.handler_count(), 0u);
}

TEST_F(GameEventTest, HandlersRunInOrderAndATwiceAddedHandlerTwice) {
  event.Subscribe(&a, &Listener::Refresh);
  event.Subscribe(&b, &Listener::Refresh);
  event.Subscribe(&a, &Listener::Refresh);
  EXPECT_EQ(Raise(), (std::vector<std::string>{"a", "b", "a"}));
  // From a, b, a the last a is removed. Taking the first instead would leave b, a.
  event.Unsubscribe(&a, &Listener::Refresh);
  EXPECT_EQ(Raise(), (std::vector<std::string>{"a", "b"})) << "the last equal entry goes";
  event.Unsubscribe(&a, &Listener::Refresh);
  EXPECT_EQ(Raise(), (std::vector<std::string>{"b"}));
}

TEST_F(GameEventTest, AHandlerIsTheSameObjectWithTheSameOperation) {
  event.Subscribe(&a, &Listener::Refresh);
  event.Subscribe(&a, &Listener::Other);
  event.Subscribe(&b, &Listener::Refresh);
  // Object and operation must both match, so a's other handler and b's Refresh remain.
  event.Unsubscribe(&a, &Listener::Refresh);
  EXPECT_EQ(Raise(), (std::vector<std::string>{"a.other", "b"}));
  EXPECT_TRUE(Handler(&a, &Listener::Refresh) == Handler(&a, &Listener::Refresh));
  EXPECT_FALSE(Handler(&a, &Listener::Refresh) == Handler(&b, &Listener::Refresh));
  EXPECT_FALSE(Handler(&a, &Listener::Refresh) == Handler(&a, &Listener::Other));
}

TEST_F(GameEventTest, ARaiseCallsTheListAsItStoodWhenItBegan) {
  event.Subscribe(&a, &Listener::RefreshAndLeave);
  event.Subscribe(&b, &Listener::Refresh);
  EXPECT_EQ(Raise(), (std::vector<std::string>{"a", "b"})) << "leaving does not stop the others";
  // The removal made during the first raise takes effect now.
  EXPECT_EQ(Raise(), (std::vector<std::string>{"b"}));

  Event other;
  Listener c{"c", &calls, &other};
  other.Subscribe(&c, &Listener::RefreshAndInvite);
  calls.clear();
  other.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"c"})) << "a handler added during the raise waits for the next";
  calls.clear();
  other.Raise();
  // The second raise also subscribes another entry, yet Other runs once, because that new entry
  // waits for the third raise.
  EXPECT_EQ(calls, (std::vector<std::string>{"c", "c.other"}));
}

TEST_F(GameEventTest, AScopedSubscriptionEndsWithItsHandleAndMayOutliveTheEvent) {
  {
    EventSubscription held = event.SubscribeScoped(&a, &Listener::Refresh);
    // An equal entry without a handle is added too. Ending the scope must take away one of the two
    // and leave the other.
    event.Subscribe(&a, &Listener::Refresh);
    EXPECT_EQ(Raise(), (std::vector<std::string>{"a", "a"}));
  }
  EXPECT_EQ(Raise(), (std::vector<std::string>{"a"}));

  EventSubscription outliving;
  {
    Event short_lived;
    // The subscription is moved out of the inner scope, so it still exists when its event has been
    // destroyed.
    outliving = short_lived.SubscribeScoped(&b, &Listener::Refresh);
  }
  outliving.Reset();  // the event is gone: nothing to do, nothing to crash
}

TEST(GameEventsTest, TheManagerHasItsThirtyFiveNotificationsInDeclaredOrder) {
  GameManager manager;
  // Sets drop duplicates, so 35 entries in each mean that no name and no event field is listed
  // twice.
  std::set<std::string> names;
  std::set<const Event*> events;
  for (const auto& named : GameManager::kEvents) {
    names.insert(named.name);
    // The table stores member pointers, which are applied to this manager to get the address of
    // the actual field.
    events.insert(&(manager.*named.event));
  }
  EXPECT_EQ(names.size(), 35u);
  EXPECT_EQ(events.size(), 35u) << "35 distinct event fields";
  EXPECT_STREQ(GameManager::kEvents[0].name, "OnDiamondsChanged");
  EXPECT_STREQ(GameManager::kEvents[15].name, "OnProjectProcess");
  // Index 34 is the last of 35, so the first, one middle and the last position are pinned.
  EXPECT_STREQ(GameManager::kEvents[34].name, "OnLampChanged");
}

}  // namespace
}  // namespace gigsmith
