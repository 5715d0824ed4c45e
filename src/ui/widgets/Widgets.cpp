#include "ui/widgets/Widgets.h"

#include "novel/uis/UIManager.h"
#include "ui/widgets/FakeLoaderPopup.h"
#include "ui/widgets/InputBlockerUI.h"
#include "ui/widgets/ToastUI.h"

void AddWidgets(novel::UIRegistry& uis) {
    uis.Add<ToastUI>();
    uis.Add<InputBlockerUI>();
    uis.Add<FakeLoaderPopup>();
}
