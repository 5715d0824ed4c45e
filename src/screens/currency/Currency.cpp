/*
 * Adds the popup for unaffordable prices to the given registry, and registers nothing else.
 */
#include "screens/currency/Currency.h"

#include "novel/uis/Navigator.h"
#include "novel/uis/UIManager.h"
#include "screens/currency/NotEnoughPopup.h"
#include "services/player/Wallet.h"
#include "services/progress/insights/ZodiacInsightsService.h"

void AddCurrency(novel::UIRegistry& uis) {
    uis.Add<NotEnoughPopup>();
}
