/*
 * Decides at the end of the inactivity count whether the tip may show. A missing "Chat" printer
 * counts as a hidden one.
 */
#include "screens/playback/tips/NavigationTipPopup.h"

#include "novel/actors/choices/ChoiceHandlerManager.h"
#include "novel/actors/printers/TextPrinterManager.h"

void NavigationTipPopup::OnTimerFinish() {
    const novel::TextPrinter* chat = _printers.FindActor("Chat");
    const bool choosing = std::ranges::any_of(_handlers.Actors(), &novel::Actor::Visible);
    if (!choosing && !(chat && chat->Visible())) Show();
}
