/*
 * Shows one configured test at a time and writes the tester's changes to script variables, not to
 * the configuration. The selected index is its only state of its own; the getters resolve it
 * through Shown() at each read and fall back to an empty string or false when that gives null.
 * Both edits go the same way: set the variable, tell the view, then save.
 */
#include "screens/debug/cheat/CheatAbTests.h"

#include "novel/state/VariableManager.h"
#include "services/abtests/AbTestsService.h"
#include "services/player/ICustomSaves.h"

CheatAbTests::CheatAbTests(const AbTestsConfiguration& configuration, const AbTestsService& service,
                           novel::VariableManager& variables, ICustomSaves& saves)
    : _configuration(configuration), _service(service), _variables(variables), _saves(saves) {}

void CheatAbTests::Initialize() {
    // With no tests configured, index 0 is out of range too and the selection stays -1.
    Select(0);
}

// The variants are applied after the menu starts, and a script may change them.
void CheatAbTests::HandleMenuVisibilityChanged(bool visible) {
    if (visible) emit changed();
}

QStringList CheatAbTests::Tests() const {
    QStringList keys;
    for (const AbTestValue& test : _configuration.abTests) keys << test.remoteConfigId;
    return keys;
}

QString CheatAbTests::RemoteVariableId() const {
    return Shown() ? Shown()->remoteConfigId : QString();
}

QString CheatAbTests::GlobalVariableId() const {
    return Shown() ? Shown()->globalVariableId : QString();
}

QString CheatAbTests::CurrentValue() const {
    return Shown() ? _service.GetAbTestValue(Shown()->remoteConfigId) : QString();
}

QString CheatAbTests::DefaultValue() const {
    return Shown() ? Shown()->defaultValue : QString();
}

QString CheatAbTests::IsActive() const {
    if (!Shown()) return {};
    return Shown()->isActive ? "True" : "False";
}

bool CheatAbTests::DoNotOverwrite() const {
    if (!Shown()) return false;
    return _service.IsProtected(*Shown());
}

void CheatAbTests::Select(int index) {
    // With three tests, 0 to 2 are kept, while 3 or -5 becomes -1.
    _selected = index >= 0 && index < _configuration.abTests.size() ? index : -1;
    emit changed();
}

void CheatAbTests::ChangeAbValue() {
    const AbTestValue* test = Shown();
    if (!test) return;
    // Starts from the value the view shows, so the new variant always differs from what the tester
    // sees.
    const QString variant = CurrentValue() == "v1" ? "v2" : "v1";
    _variables.SetVariableValue(test->globalVariableId, variant);
    emit changed();
    emit flipped();
    SaveLocally();
}

void CheatAbTests::SetDoNotOverwrite(bool protect) {
    const AbTestValue* test = Shown();
    if (!test) return;
    _variables.SetVariableValue(AbTestsService::ProtectionVariable(*test), protect ? "True" : "False");
    emit changed();
    SaveLocally();
}

// The bound is checked again at each call, so an index left over from a longer list gives null and
// not a read past the end. The pointer leads into the configuration's own list and must not be
// kept beyond a change to it.
const AbTestValue* CheatAbTests::Shown() const {
    return _selected >= 0 && _selected < _configuration.abTests.size() ? &_configuration.abTests[_selected] : nullptr;
}

void CheatAbTests::SaveLocally() {
    // Nothing here waits for the save or looks at how it ended.
    _saves.SaveGlobalAsync(false);
}
