// The cheat menu's local saves: the save files of the player's folder, one of which the tester copies to the clipboard
// whole. The list is read a few seconds after the start and again whenever the menu shows; what the tester picks is a
// name as shown, so a list that changed since cannot swap it for another.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/Task.h"
#include "screens/debug/cheat/CheatSection.h"

class DataFolder;
namespace device {
class IClipboard;
}

class CheatLocalSaves : public CheatSection {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The cheat menu makes it.")
    Q_PROPERTY(QStringList saveNames READ SaveNames NOTIFY changed)
    Q_PROPERTY(int selectedIndex READ SelectedIndex NOTIFY changed)
    Q_PROPERTY(bool canCopy READ CanCopy NOTIFY changed)
public:
    // After the start, before the list is first read.
    static constexpr double FillDelaySeconds = 6;

    CheatLocalSaves(DataFolder& folder, device::IClipboard& clipboard);

    void Initialize() override;
    void HandleMenuVisibilityChanged(bool visible) override;

    // The names of the ".json" files directly in the save folder, without their extension, "GlobalSave" left out in
    // any case. Empty, with a warning, when there is no such folder.
    QStringList ReadSaveNames() const;
    void Refresh();

    QStringList SaveNames() const { return _names; }
    // -1 while the picked save is not in the list.
    int SelectedIndex() const { return _names.indexOf(_selected); }
    bool CanCopy() const { return !_selected.isEmpty(); }

    // An index of the list as shown.
    Q_INVOKABLE void OnSaveSelected(int index);
    Q_INVOKABLE void CopySaveFileToClipboard();

signals:
    void changed();

private:
    Task<> FillLaterAsync();

    DataFolder& _folder;
    device::IClipboard& _clipboard;
    QStringList _names;
    QString _selected;
};
