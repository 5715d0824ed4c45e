/*
 * Runs the commands that show and hide popups over the story. A command that shows one finds it
 * through FindPopup, ends at once if there is none, passes its parameters to Show and then makes
 * the popup visible. Most wait for that under the command's token, but StatIncrease lets it run
 * and waits only for the tutorial.
 */
#include "screens/playback/commands/PopupCommands.h"

#include "core/Markup.h"
#include "screens/playback/commands/FindPopup.h"
#include "screens/playback/popups/CharacterStatIncreasePopup.h"
#include "screens/playback/popups/ChoiceScrollPopup.h"
#include "screens/playback/popups/NoticePopup.h"
#include "screens/playback/popups/TrailerProgressUI.h"
#include "screens/tutorial/TutorialUI.h"
#include "services/player/ICustomSaves.h"
#include "services/progress/profile/PlayerProfileService.h"

namespace {

// A name, "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA". Anything else is the colour whose parts are all 0.
QColor ParseHtmlColor(QString text) {
    // QColor reads "#RGB" but not "#RGBA", so each digit is doubled here. Going from the last
    // digit to the first keeps the earlier positions valid: "#12AF" becomes "#12AFF", "#12AAFF",
    // "#122AAFF" and at last "#1122AAFF".
    if (text.startsWith('#') && text.size() == 5) {
        for (qsizetype digit = 4; digit > 0; --digit) text.insert(digit, text[digit]);
    }
    // QColor takes eight digits with the opacity in front, while the scripts write it at the end.
    const QColor color = QColor::fromString(OpacityFirst(text));
    return color.isValid() ? color : QColor(Qt::transparent);
}

}  // namespace

Task<> StatIncrease::ExecuteAsync(novel::CommandContext context) {
    auto* popup = FindPopup<CharacterStatIncreasePopup>();
    if (!popup) co_return;
    popup->Show(StatType.Get(), Text.Get(), StatAmount.Get(), ParseHtmlColor(ColorHexText.Get()),
                ParseHtmlColor(ColorHexParticles.Get()), HideAfter.Or(1));
    // Not awaited, so once the tutorial has been seen the story goes on while the popup is still
    // appearing.
    popup->ChangeVisibilityAsync(true, Time.Get());

    auto& profile = novel::Get<PlayerProfileService>();
    if (profile.StatsTutorProcessed()) co_return;
    // Marked and saved before the tutorial is shown, so that a wait cancelled halfway does not
    // bring it up again at the next increase.
    profile.ProcessStatsTutor();
    novel::Get<ICustomSaves>().SaveGlobalAsync(false);
    if (auto* tutorial = FindPopup<TutorialUI>()) {
        co_await WithCancellation(tutorial->ShowAndWaitAsync(TutorialType::StatsChanging, popup->GetItemForTutorial()),
                                  context.token);
    }
}

Task<> HideStatIncrease::ExecuteAsync(novel::CommandContext) {
    if (auto* popup = FindPopup<CharacterStatIncreasePopup>()) popup->Hide();
    co_return;
}

Task<> Notice::ExecuteAsync(novel::CommandContext context) {
    auto* popup = FindPopup<NoticePopup>();
    if (!popup) co_return;
    popup->Show(Text.Get(), OffsetY.Get(), HideAfter.Or(1));
    co_await WithCancellation(popup->ChangeVisibilityAsync(true, Time.Get()), context.token);
}

Task<> ChoiceScroll::ExecuteAsync(novel::CommandContext context) {
    auto* popup = FindPopup<ChoiceScrollPopup>();
    if (!popup) co_return;
    // Only a warning: the popup is still shown, with whatever an unset list yields.
    if (!ChoicesList.HasValue()) Log::Warning("choicesScroll has no ChoicesList.");
    popup->Show(Text.Get(), ChoicesList.Get(), HideAfter.Or(1));
    co_await WithCancellation(popup->ChangeVisibilityAsync(true, Time.Get()), context.token);
}

Task<> TrailerProgress::ExecuteAsync(novel::CommandContext context) {
    auto* popup = FindPopup<TrailerProgressUI>();
    if (!popup) co_return;
    popup->Show(FillTime.Get());
    co_await WithCancellation(popup->ChangeVisibilityAsync(true, Time.Get()), context.token);
}
