/*
 * Checks a map from component types to handlers: which handlers a dispatch calls, in what order,
 * and what happens when a handler edits the map while it runs. Recorders bound by member pointer
 * append their names to a journal owned by the fixture. The fixture's Dispatch clears that
 * journal, runs the map over one object that has both component types and returns the names, so
 * one comparison covers order, repeats and absence.
 */
#include "Core/Components/Collisions/TypedHandlerMap.h"
#include "Support/GameTest.h"
#include "engine/Objects/Behaviour.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Core::Components::Collisions::TypedHandlerMap;

class Battler : public Engine::Behaviour {};
class Healer : public Engine::Behaviour {};

// Writes its name into a shared journal; may change the map while it is called.
struct Recorder {
    std::string name;
    std::vector<std::string>* journal = nullptr;
    // Runs after the name is written, so a handler that edits the map still appears in the
    // journal.
    std::function<void()> sideEffect;

    void OnBattler(Battler&) { Note(); }
    void OnHealer(Healer&) { Note(); }

  private:
    void Note() {
        journal->push_back(name);
        // Calling an empty std::function throws, and most recorders have no side effect.
        if (sideEffect) {
            sideEffect();
        }
    }
};

class TypedHandlerMapTest : public GameTests::GameTest {
  protected:
    TypedHandlerMap map;
    std::vector<std::string> journal;
    Engine::GameObject* object = Engine::GameObject::Create("Both");

    TypedHandlerMapTest() {
        object->AddComponent<Battler>();
        object->AddComponent<Healer>();
    }
    // Subscriptions bind the address of the local that receives this recorder, so that local must
    // stay in place while the map can still call it.
    Recorder Make(const std::string& name) { return Recorder{name, &journal, {}}; }
    std::vector<std::string> Dispatch() {
        journal.clear();
        map.Dispatch(*object);
        return journal;
    }
};

TEST_F(TypedHandlerMapTest, SameBoundHandlerTwiceRunsTwiceAndEachRemovalTakesOneUntilTheEntryIsGone) {
    Recorder finder = Make("finder");
    map.Subscribe<Battler>(Engine::Bind(&finder, &Recorder::OnBattler));
    map.Subscribe<Battler>(Engine::Bind(&finder, &Recorder::OnBattler));
    EXPECT_EQ(Dispatch(), (std::vector<std::string>{"finder", "finder"}));

    map.Unsubscribe<Battler>(Engine::Delegate<Battler&>([](Battler&) {})); // a fresh closure matches nothing
    map.Unsubscribe<Healer>(Engine::Bind(&finder, &Recorder::OnHealer));   // a type never subscribed
    map.Unsubscribe<Battler>(Engine::Bind(&finder, &Recorder::OnBattler));
    EXPECT_EQ(Dispatch(), (std::vector<std::string>{"finder"}));

    map.Unsubscribe<Battler>(Engine::Bind(&finder, &Recorder::OnBattler));
    // The second removal empties the list and the type's entry goes with it, so the count is 0
    // rather than 1 with no handlers.
    EXPECT_FALSE(map.Contains<Battler>());
    EXPECT_EQ(map.TypeCount(), 0u);
    EXPECT_TRUE(Dispatch().empty());
}

TEST_F(TypedHandlerMapTest, TypesRunInFirstSubscriptionOrderAndOnlyForComponentsTheObjectHas) {
    Recorder healer = Make("healer");
    Recorder battler = Make("battler");
    Recorder other = Make("battler2");
    map.Subscribe<Healer>(Engine::Bind(&healer, &Recorder::OnHealer));
    map.Subscribe<Battler>(Engine::Bind(&battler, &Recorder::OnBattler));
    map.Subscribe<Battler>(Engine::Bind(&other, &Recorder::OnBattler));
    // Healer comes first because it was subscribed first, although the object got its Battler
    // first.
    EXPECT_EQ(Dispatch(), (std::vector<std::string>{"healer", "battler", "battler2"}));

    auto* plain = Engine::GameObject::Create("Plain");
    plain->AddComponent<Battler>();
    journal.clear();
    map.Dispatch(*plain);
    EXPECT_EQ(journal, (std::vector<std::string>{"battler", "battler2"}));
}

TEST_F(TypedHandlerMapTest, ChangesMadeDuringADispatchFollowTheSnapshotTakenWhenItBegan) {
    Recorder first = Make("first");
    Recorder healer = Make("healer");
    Recorder healer2 = Make("healer2");
    Recorder late = Make("late");
    map.Subscribe<Battler>(Engine::Bind(&first, &Recorder::OnBattler));
    map.Subscribe<Healer>(Engine::Bind(&healer, &Recorder::OnHealer));
    map.Subscribe<Healer>(Engine::Bind(&healer2, &Recorder::OnHealer));

    // Removed from a type that keeps another handler: still called this time; added: next time.
    first.sideEffect = [&] {
        // healer stays subscribed, so the Healer entry survives this edit.
        map.Unsubscribe<Healer>(Engine::Bind(&healer2, &Recorder::OnHealer));
        map.Subscribe<Healer>(Engine::Bind(&late, &Recorder::OnHealer));
        first.sideEffect = nullptr;
    };
    EXPECT_EQ(Dispatch(), (std::vector<std::string>{"first", "healer", "healer2"}));
    // The side effect cleared itself in the first run, so this dispatch edits nothing and simply
    // shows the new list.
    EXPECT_EQ(Dispatch(), (std::vector<std::string>{"first", "healer", "late"}));

    // A type whose entry went away meanwhile is skipped.
    first.sideEffect = [&] {
        // Healer now holds healer and late. Removing both drops the entry before the dispatch
        // reaches it, so neither runs.
        map.Unsubscribe<Healer>(Engine::Bind(&healer, &Recorder::OnHealer));
        map.Unsubscribe<Healer>(Engine::Bind(&late, &Recorder::OnHealer));
    };
    EXPECT_EQ(Dispatch(), (std::vector<std::string>{"first"}));
}

} // namespace
