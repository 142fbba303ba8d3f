/*
 * Follows progression ids from a report through memory and the event bus to the saved file. A new
 * id is remembered and announced at once, but it is written only by an explicit save, and only if
 * something has changed since the last successful one. Loading replaces what is in memory and does
 * not count as a change. The spy counts saves, and the file's text shows what really arrived.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Services/Events/Impl/EventBus.h"
#include "Features/Events/GlobalEvents.h"
#include "Features/GameCore/MetaTestSupport.h"
#include "Features/Progression/Impl/ProgressionService.h"
#include "Modules/SaveLoad/SaveLoadConstants.h"
#include "Support/GameTest.h"
#include "Support/TempDataFolder.h"
#include "engine/Storage/FileSystem.h"

using Features::Events::GlobalEvents::ProgressionEventExecutedEvent;
using Features::Progression::Impl::ProgressionService;

namespace {

struct Announcements {
    std::vector<std::string> ids;
    void OnExecuted(ProgressionEventExecutedEvent& event) { ids.push_back(event.ProgressionId); }
};

class ProgressionServiceTest : public GameTests::GameTest {
  protected:
    ProgressionServiceTest() {
        executedHeard =
            bus->Subscribe<ProgressionEventExecutedEvent>(Engine::Bind(&announced, &Announcements::OnExecuted));
    }

    GameTests::TempDataFolder folder;
    // The bus and the storage must be declared before the service, which is constructed from them.
    std::shared_ptr<Core::Services::Events::Impl::EventBus> bus = std::make_shared<Core::Services::Events::Impl::EventBus>();
    std::shared_ptr<MetaTests::SaveLoadSpy> storage = std::make_shared<MetaTests::SaveLoadSpy>();
    Announcements announced;
    Core::Services::Events::Subscription executedHeard;
    ProgressionService service{bus, storage};
};

TEST_F(ProgressionServiceTest, RejectsMissingDependenciesInParameterOrder) {
    // Both arguments are null, and the first parameter is the one reported.
    EXPECT_EQ(MetaTests::NullParameterOf([] { ProgressionService(nullptr, nullptr); }), "eventBus");
    EXPECT_EQ(MetaTests::NullParameterOf([&] { ProgressionService(bus, nullptr); }), "saveLoadService");
}

TEST_F(ProgressionServiceTest, ASecondReportOfTheSameIdIsIgnored) {
    service.ReportSingleProgressionEventExecuted("tutorial_tower");
    service.ReportSingleProgressionEventExecuted("tutorial_tower");
    // An empty id is dropped without a trace: not announced, not remembered.
    service.ReportSingleProgressionEventExecuted("");

    EXPECT_EQ(announced.ids, std::vector<std::string>{"tutorial_tower"});
    EXPECT_TRUE(service.IsSingleProgressionIdExecuted("tutorial_tower"));
    EXPECT_FALSE(service.IsSingleProgressionIdExecuted("Tutorial_Tower")); // exact comparison
    EXPECT_FALSE(service.IsSingleProgressionIdExecuted(""));
    service.SaveProgressions();
    // Nothing has changed since the first save, so this one must not reach the storage and the
    // count stays at 1.
    service.SaveProgressions();
    EXPECT_EQ(storage->progressionSaves, 1);
}

TEST_F(ProgressionServiceTest, StepsSurviveASaveAndLoadWhileALoadAloneWritesNothing) {
    service.ReportSingleProgressionEventExecuted("a");
    service.ReportSingleProgressionEventExecuted("b");
    service.SaveProgressions();

    // A second service on the same storage stands for the next run of the game.
    ProgressionService next(bus, storage);
    next.LoadProgressionEvents();
    // Loaded steps are already on disk, so this save has nothing to write. The single counted save
    // is the one made by the first service.
    next.SaveProgressions();

    EXPECT_TRUE(next.IsSingleProgressionIdExecuted("a"));
    EXPECT_TRUE(next.IsSingleProgressionIdExecuted("b"));
    EXPECT_EQ(storage->progressionSaves, 1);
}

TEST_F(ProgressionServiceTest, AFailedWriteIsRetriedAtTheNextSave) {
    service.ReportSingleProgressionEventExecuted("a");
    // The refused write must leave the step marked as unsaved, otherwise the second save would
    // skip it and the progress would be lost.
    storage->refuseProgressionSaves = true;
    service.SaveProgressions();
    storage->refuseProgressionSaves = false;
    service.SaveProgressions();

    // The spy counts the refused attempt as well as the retry, hence 2. The file is read below
    // because the count alone does not prove that the id was written.
    EXPECT_EQ(storage->progressionSaves, 2);
    EXPECT_EQ(Engine::FileSystem::ReadAllText(Modules::SaveLoad::SaveLoadConstants::SingleProgressionsFilePath()),
              R"({"_items":["a"]})");
}

TEST_F(ProgressionServiceTest, LoadingReplacesStepsInMemoryAndKeepsDuplicatesFromTheFile) {
    // Puts a list with a repeated id straight into the storage, without going through the service.
    storage->SaveSingleProgressions({"x", "x", "y"});
    // Known only in memory at this point, so the load that follows discards it.
    service.ReportSingleProgressionEventExecuted("unsaved");
    service.LoadProgressionEvents();

    EXPECT_FALSE(service.IsSingleProgressionIdExecuted("unsaved"));
    EXPECT_TRUE(service.IsSingleProgressionIdExecuted("x"));
    // A new step is needed here, since a save right after a load writes nothing. It goes to the
    // end of the list, behind the loaded ids in their file order, with the repeated "x" kept.
    service.ReportSingleProgressionEventExecuted("z");
    service.SaveProgressions();
    EXPECT_EQ(Engine::FileSystem::ReadAllText(Modules::SaveLoad::SaveLoadConstants::SingleProgressionsFilePath()),
              R"({"_items":["x","x","y","z"]})");
}

} // namespace
