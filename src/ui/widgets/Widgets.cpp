/*
 * Gives the text helper its emoji sheet and registers the shared UIs; the engine must be able to
 * supply the sheet when this is called.
 */
#include "ui/widgets/Widgets.h"

#include "novel/Engine.h"
#include "novel/uis/UIManager.h"
#include "ui/text/EmojiHelper.h"
#include "ui/widgets/FakeLoaderPopup.h"
#include "ui/widgets/InputBlockerUI.h"
#include "ui/widgets/ToastUI.h"

void AddWidgets(novel::Engine& engine, novel::UIRegistry& uis) {
    ui::EmojiHelper::Init(engine.Get<ui::EmojiSheet>());
    uis.Add<ToastUI>();
    uis.Add<InputBlockerUI>();
    uis.Add<FakeLoaderPopup>();
}
