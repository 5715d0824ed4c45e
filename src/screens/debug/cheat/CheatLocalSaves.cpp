/*
 * Lists the save slots found on disk and copies the text of one to the clipboard. The delayed
 * first read and each showing of the menu both end in Refresh(), which replaces the list but
 * leaves the pick alone. The copy turns the picked name back into a file and looks for it anew,
 * since the file may have gone after the list was read.
 */
#include "screens/debug/cheat/CheatLocalSaves.h"

#include <QDir>

#include "core/Clock.h"
#include "core/DataFolder.h"
#include "core/Log.h"
#include "core/Text.h"
#include "device/Clipboard.h"
#include "novel/state/StateManager.h"

namespace {

using novel::StateManager;

const QString kExtension = StateManager::kSlotExtension;

}  // namespace

CheatLocalSaves::CheatLocalSaves(DataFolder& folder, device::IClipboard& clipboard)
    : _folder(folder), _clipboard(clipboard) {}

void CheatLocalSaves::Initialize() {
    FillLaterAsync();
}

Task<> CheatLocalSaves::FillLaterAsync() {
    co_await DelayReal(FillDelaySeconds);
    Refresh();
}

void CheatLocalSaves::HandleMenuVisibilityChanged(bool visible) {
    if (visible) Refresh();
}

QStringList CheatLocalSaves::ReadSaveNames() const {
    const QString path = _folder.PathOf(StateManager::kSlotFolder);
    const QDir folder(path);
    if (!folder.exists()) {
        Log::Warning("[SaveManager] Folder SaveDataPath not found: " + path);
        return {};
    }
    QStringList names;
    // The pattern is matched by case, so "A.JSON" is left out, and subfolders are not entered.
    for (const QString& file : folder.entryList({'*' + kExtension}, QDir::Files | QDir::CaseSensitive, QDir::Name)) {
        // Cuts by length: "slot1.json" loses its last five characters and gives "slot1". A name
        // with nothing before the extension would come out empty, and the next line drops it.
        const QString name = file.chopped(kExtension.size());
        if (!name.isEmpty() && name.compare(StateManager::kGlobalSlot, Qt::CaseInsensitive) != 0) names << name;
    }
    return names;
}

void CheatLocalSaves::Refresh() {
    _names = ReadSaveNames();
    emit changed();
}

void CheatLocalSaves::OnSaveSelected(int index) {
    if (index < 0 || index >= _names.size()) return;
    _selected = _names[index];
    emit changed();
}

void CheatLocalSaves::CopySaveFileToClipboard() {
    if (_selected.isEmpty()) {
        Log::Error("File name is null or empty.");
        return;
    }
    try {
        const QString file = StateManager::FileOf(_selected);
        if (!_folder.Exists(file)) {
            Log::Error("Save file not found: " + _folder.PathOf(file));
            SetStatus("Not found: " + _selected);
            return;
        }
        // The callback accepts any content, so a save that does not parse can be copied as well.
        const auto bytes = _folder.Read(file, [](const QByteArray&) { return true; });
        // Thrown so that a failed read ends in the handler below, with the same log and status as
        // other failures.
        if (!bytes) throw Error("the file cannot be read");
        _clipboard.SetText(QString::fromUtf8(*bytes));
        Log::Info(Format("Successfully copied \"{0}{1}\" to clipboard.", _selected, kExtension));
        SetStatus(Format("Copied {0}{1}", _selected, kExtension));
    } catch (const std::exception& error) {
        Log::Error(QString("Failed to read or copy file: ") + error.what());
        SetStatus("Failed to copy " + _selected);
    }
}
