#include "screens/playback/tips/NavigationTipPopup.h"

#include "novel/Engine.h"
#include "novel/actors/choices/ChoiceHandlerManager.h"
#include "novel/actors/printers/TextPrinterManager.h"

void NavigationTipPopup::OnTimerFinish() {
    const novel::TextPrinter* chat = novel::Get<novel::TextPrinterManager>().FindActor("Chat");
    const bool choosing =
        std::ranges::any_of(novel::Get<novel::ChoiceHandlerManager>().Actors(), &novel::Actor::Visible);
    if (!choosing && !(chat && chat->Visible())) Show();
}
