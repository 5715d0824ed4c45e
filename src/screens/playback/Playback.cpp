/*
 * Registers this game's own commands, actors and screens with the story engine, along with the
 * scene that plays them. AddPlayback adds the services, then the kinds of actor, the screens and
 * the maker of the stage. The script commands come in through Vocabulary, a service whose
 * constructor does all its work and keeps nothing.
 */
#include "screens/playback/Playback.h"

#include "device/Preferences.h"
#include "device/Scenes.h"
#include "novel/actors/ActorRegistry.h"
#include "novel/actors/choices/ChoiceHandlerManager.h"
#include "novel/actors/layered/BigPrefabService.h"
#include "novel/actors/printers/ContinueInput.h"
#include "novel/actors/printers/TextPrinterManager.h"
#include "novel/actors/stage/BackgroundManager.h"
#include "novel/actors/stage/CharacterManager.h"
#include "novel/actors/stage/SpawnManager.h"
#include "novel/script/ScriptManager.h"
#include "novel/state/VariableManager.h"
#include "novel/uis/FontSettings.h"
#include "novel/uis/Navigator.h"
#include "screens/exit/ExitPopup.h"
#include "screens/playback/backlog/BacklogUI.h"
#include "screens/playback/cards/FlipCard.h"
#include "screens/playback/commands/CustomFunctions.h"
#include "screens/playback/commands/PopupCommands.h"
#include "screens/playback/commands/ProgressCommands.h"
#include "screens/playback/commands/RevealSpeed.h"
#include "screens/playback/commands/StoryCommands.h"
#include "screens/playback/header/InGameHeader.h"
#include "screens/playback/header/MagicDisplay.h"
#include "screens/playback/popups/CharacterStatIncreasePopup.h"
#include "screens/playback/popups/ChoiceScrollPopup.h"
#include "screens/playback/popups/NoticePopup.h"
#include "screens/playback/popups/TrailerProgressUI.h"
#include "screens/playback/printers/ChatPrinterPanelCustom.h"
#include "screens/playback/printers/ChatPrinterPanelPhone.h"
#include "screens/playback/printers/RevealableTextPrinterPanelCustom.h"
#include "screens/playback/printers/VariableInputPanelCustom.h"
#include "screens/playback/tips/InactivityTimer.h"
#include "screens/playback/tips/NavigationTipPopup.h"
#include "services/account/PlayFabDataService.h"
#include "services/catalogue/NovelsStatsService.h"
#include "services/progress/gallery/GalleryService.h"
#include "ui/stage/Stage.h"

namespace {

// A service only so that it is made with the others, before any of them can load a script.
class Vocabulary : public novel::Service {
public:
    // Functions and commands both go into the script manager it is given, so that manager has to
    // exist first.
    explicit Vocabulary(novel::ScriptManager& scripts) {
        CustomFunctions::AddTo(scripts.Functions());
        novel::CommandRegistry& commands = scripts.Commands();
        // Each command gets two names, a short one and that of its type. The second is a plain
        // string and does not follow when the type is renamed.
        commands.Add<ChangeNextRevealSpeedCommand>("s", "ChangeNextRevealSpeedCommand");
        commands.Add<MyCustomPrintCommand>("print", "MyCustomPrintCommand");
        commands.Add<CustomSaveCommand>("customSave", "CustomSaveCommand");
        commands.Add<ProcessRomanticThingCommand>("romanticScene", "ProcessRomanticThingCommand");
        commands.Add<InsightProgressCommand>("insightProgress", "InsightProgressCommand");
        commands.Add<ResetInsightStatsCommand>("resetInsightStats", "ResetInsightStatsCommand");
        commands.Add<StageInsightStatsCommand>("stageInsightStats", "StageInsightStatsCommand");
        commands.Add<LoadPrefab>("loadPrefab", "LoadPrefab");
        commands.Add<UnloadPrefab>("unloadPrefab", "UnloadPrefab");
        commands.Add<ShowHeartCommand>("showHeart", "ShowHeartCommand");
        commands.Add<UnlockArtCommand>("unlockArt", "UnlockArtCommand");
        commands.Add<SendEventOnboardingCommand>("sendEventOnboarding", "SendEventOnboardingCommand");
        commands.Add<StatIncrease>("statIncrease", "StatIncrease");
        commands.Add<HideStatIncrease>("hideStatIncrease", "HideStatIncrease");
        commands.Add<Notice>("notice", "Notice");
        // The short name is plural here, unlike the type: "choicesScroll" beside "ChoiceScroll".
        commands.Add<ChoiceScroll>("choicesScroll", "ChoiceScroll");
        commands.Add<TrailerProgress>("trailerProgress", "TrailerProgress");
    }
};

}  // namespace

void AddPlayback(novel::Engine& engine, novel::UIRegistry& uis, device::Scenes& scenes) {
    engine.Add<Vocabulary>();
    engine.Add<ChangeNextRevealSpeedService>();
    engine.Add<InactivityTimer>();

    // The registry is not added here, so the engine must be able to give it when AddPlayback is
    // called.
    auto& actors = engine.Get<novel::ActorRegistry>();
    // A type is registered, not an object: a FlipCard's constructor asks for an id and metadata,
    // which belong to one card.
    actors.characters.Add<FlipCard>();
    // Printer panels have a list of their own in the registry, apart from the characters.
    actors.printerPanels.Add<RevealableTextPrinterPanelCustom>();
    actors.printerPanels.Add<ChatPrinterPanelCustom>();
    actors.printerPanels.Add<ChatPrinterPanelPhone>();

    // The control that turns a FlipCard is not in this list, because each card makes its own and
    // hands it to the UI manager.
    uis.Add<VariableInputPanelCustom>();
    uis.Add<InGameHeader>();
    uis.Add<MagicDisplay>();
    uis.Add<ExitPopup>();
    uis.Add<CharacterStatIncreasePopup>();
    uis.Add<NoticePopup>();
    uis.Add<ChoiceScrollPopup>();
    uis.Add<TrailerProgressUI>();
    uis.Add<NavigationTipPopup>();
    uis.Add<BacklogUI>();
    // The stage is made when the scene's function runs, not now. The function holds the engine by
    // reference, so the engine must outlive the registration; "Game" is the name the scene is
    // known by.
    scenes.Register("Game", [&engine] { return engine.Construct<ui::Stage>(); });
}
