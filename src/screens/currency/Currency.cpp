#include "screens/currency/Currency.h"

#include "novel/uis/UIManager.h"
#include "screens/currency/NotEnoughPopup.h"

void AddCurrency(novel::UIRegistry& uis) {
    uis.Add<NotEnoughPopup>();
}
