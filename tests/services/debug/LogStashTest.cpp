// The stub of the critical log: whatever a save held for it, the global save holds an empty list.

#include "../ServicesTest.h"
#include "core/Json.h"
#include "services/debug/LogStashService.h"
#include "services/player/ICustomSaves.h"

namespace {

class LogStashTest : public ServicesTest {
protected:
    Json Saved() {
        Await(game.Get<ICustomSaves>().SaveGlobalAsync(false));
        return ParseJson(*game.Device().data.Read("saves/GlobalSave.json", [](const QByteArray&) { return true; }));
    }
};

}  // namespace

TEST_F(LogStashTest, TheGlobalSaveHoldsAnEmptyListOfCriticalLogsWhateverWasStashedOrRead) {
    Launch();
    game.Get<ILogStashService>().StashLog("A line that must not travel");
    Json save = Saved();
    EXPECT_EQ(save["LogStashService"], Json::parse(R"({"criticalLogs": []})"));

    save["LogStashService"]["criticalLogs"] = {"from another device"};
    Await(game.Device().data.Write("saves/GlobalSave.json", QByteArray::fromStdString(save.dump())));
    Launch();
    EXPECT_EQ(Saved()["LogStashService"], Json::parse(R"({"criticalLogs": []})"));
}
