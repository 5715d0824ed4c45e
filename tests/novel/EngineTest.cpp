/*
 * Registers small services with an engine and checks the order in which they start, how they find
 * each other, and what they leave behind. Most services write to a shared list of steps, which the
 * engine passes to their constructors because the fixture has provided it. Services are added
 * first and come into being with InitializeAsync, so the tests add, then await, then look.
 * Variables and UIs are also taken through a save and a load.
 */
#include "novel/Engine.h"

#include "novel/state/VariableManager.h"
#include "novel/uis/UIManager.h"
#include "support/Testing.h"

namespace novel {
namespace {

class RegistryTest : public testing::Test {
protected:
    RegistryTest() {
        engine.Provide(steps);
        engine.Provide(uis);
    }

    // The engine is declared last and so destroyed first, while the list and the UI registry that
    // it was given still exist.
    Clock clock{Clock::Stepped};
    QStringList steps;
    UIRegistry uis;
    Engine engine{Content()};
};

struct IStore {
    virtual ~IStore() = default;
};

// The letter makes each use a type of its own, which the engine needs to tell them apart. Needs
// are taken as constructor references, and that alone makes them dependencies.
template <char Name, class... Needs>
struct Step : Service, IStore {
    explicit Step(QStringList& steps, Needs&...) : steps(steps) {}
    Task<> InitializeServiceAsync() override {
        steps.append(QString("begin ") + Name);
        // The pause between the two notes would let another service's "begin" slip in if services
        // were started side by side.
        co_await Delay(1);
        steps.append(QString("end ") + Name);
    }
    QStringList& steps;
};

TEST_F(RegistryTest, StartsByPriorityAfterDependenciesOneAtATime) {
    engine.Add<Step<'c'>>({.priority = 1});
    engine.Add<Step<'a'>, IStore>({.priority = 9});
    // The lowest priority would go first, but this one needs IStore, so "a" is started ahead of it
    // in spite of its 9. Then comes "b" with -1, and "c" with 1 is last.
    engine.Add<Step<'b', IStore>>({.priority = -1});
    engine.WhenInitialized(&engine, [&] { steps.append("finished"); });
    engine.AddPostInitializationTask([&] {
        steps.append("post");
        return Delay(1);
    });
    // Adding a service does not construct it.
    EXPECT_EQ(engine.Find<IStore>(), nullptr);
    Await(engine.InitializeAsync());
    EXPECT_EQ(steps.join(','), "begin a,end a,begin b,end b,begin c,end c,post,finished");
    // The interface and the concrete type lead to the same object.
    EXPECT_EQ(engine.Find<IStore>(), &engine.Get<Step<'a'>>());
}

// Names the other for later, which a reference could not do when the other names this one too.
template <char Name, class Other>
struct NamesLater : Service {
    NamesLater(QStringList& steps, Later<Other> other) : steps(steps), other(other) {}
    Task<> InitializeServiceAsync() override {
        steps.append(QString(Name));
        return {};
    }
    QStringList& steps;
    Later<Other> other;
};

// Early has to name Late before it is defined. An alias cannot be declared ahead, so Late is a
// struct that inherits its constructor.
struct Late;
using Early = NamesLater<'e', Late>;
struct Late : NamesLater<'l', Early> {
    using NamesLater::NamesLater;
};

TEST_F(RegistryTest, WhatIsNamedForLaterIsFoundAtFirstUseAndDoesNotStartFirst) {
    engine.Add<Late>({.priority = 2});
    // Early names Late, yet it starts first by its priority: Later does not count as a dependency.
    engine.Add<Early>({.priority = 1});
    Await(engine.InitializeAsync());
    EXPECT_EQ(steps.join(','), "e,l");
    EXPECT_EQ(&*engine.Get<Early>().other, &engine.Get<Late>());
    EXPECT_EQ(&*engine.Get<Late>().other, &engine.Get<Early>());
}

TEST_F(RegistryTest, AMissingDependencyIsNamed) {
    engine.Add<Step<'b', IStore>>();
    EXPECT_THAT([&] { Await(engine.InitializeAsync()); }, testing::ThrowsMessage<Error>(testing::HasSubstr("IStore")));
}

TEST_F(RegistryTest, GlobalVariablesOutliveTheStoryAndUpdatesFireOnChanges) {
    engine.Configuration<VariablesConfiguration>().predefined = {{"G_Coins", "5"}};
    engine.Add<VariableManager>();
    Await(engine.InitializeAsync());
    auto& variables = engine.Get<VariableManager>();
    QObject::connect(&variables, &VariableManager::OnVariableUpdated,
                     [&](const VariableUpdate& update) { steps.append(update.name); });
    StateMap slot;
    variables.SaveServiceState(slot);
    for (const auto* name : {"mood", "mood", "G_Coins"}) variables.SetVariableValue(name, "");
    // Setting "mood" to the same value again is not reported, though its first setting is.
    EXPECT_EQ(steps, QStringList({"mood", "G_Coins"}));

    // The slot was saved before either was set. The load removes "mood", but "G_Coins" keeps its
    // new empty value and does not return to 5.
    Await(variables.LoadServiceStateAsync(StateMap::Parse(slot.Serialize())));
    EXPECT_FALSE(variables.VariableExists("mood"));
    EXPECT_EQ(variables.FindVariable("G_Coins"), "");
}

template <StoryRole Role>
struct Panel : ManagedUI {
    Panel() : ManagedUI({.role = Role}) {}
};

TEST_F(RegistryTest, ALoadRestoresSavedUIsAndKeepsThoseShownSinceItBegan) {
    uis.Add<Panel<StoryRole::Saved>>({"saved", "other name"});
    uis.Add<Panel<StoryRole::Saved>>({"late"});
    uis.Add<Panel<StoryRole::HiddenOnLoad>>({"ending"});
    uis.Add<Panel<StoryRole::Independent>>({"home"});
    engine.Add<UIManager>();
    Await(engine.InitializeAsync());
    auto& manager = engine.Get<UIManager>();
    const auto visible = [&] {
        QStringList names;
        for (const auto* ui : manager.All()) {
            if (ui->Visible()) names.append(ui->Name());
        }
        return names.join(',');
    };
    // "other name" is a second name of the UI whose Name() is "saved".
    for (const auto* name : {"other name", "ending", "home"}) manager.GetUI(name)->Show();
    StateMap slot;
    manager.SaveServiceState(slot);

    manager.BeginStateChange();
    // Shown after the state change began, so the load leaves it visible although the slot has it
    // hidden. The second load, outside any state change, hides it.
    manager.GetUI("late")->Show();
    Await(manager.LoadServiceStateAsync(slot));
    manager.EndStateChange();
    EXPECT_EQ(visible(), "saved,late,home");

    Await(manager.LoadServiceStateAsync(slot));
    EXPECT_EQ(visible(), "saved,home");
}

// Reports its end to the part that it was made with.
struct Reporter : Service {
    explicit Reporter(QStringList& ends) : ends(ends) {}
    ~Reporter() override { ends.append("service"); }
    QStringList& ends;
};

struct Part {
    explicit Part(QStringList& ends) : ends(ends) {}
    ~Part() { ends.append("part"); }
    QStringList& ends;
};

TEST(EnginePartsTest, AreProvidedAndGoAfterTheServices) {
    const Clock clock{Clock::Stepped};
    QStringList ends;
    {
        // The inner scope destroys the engine before the list is compared; the list lies outside
        // because both destructors write to it.
        Engine engine{Content()};
        engine.Provide(ends);
        // Construct needs the list provided above, and Keep makes the part available through Get
        // and ties its life to the engine's.
        Part& part = engine.Keep(engine.Construct<Part>());
        engine.Add<Reporter>();
        Await(engine.InitializeAsync());
        EXPECT_EQ(&engine.Get<Part>(), &part);
    }
    // In this order a service can still use a part while it is being destroyed.
    EXPECT_EQ(ends, QStringList({"service", "part"}));
}

}  // namespace
}  // namespace novel
