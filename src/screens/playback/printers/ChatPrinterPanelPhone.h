// A chat with a top bar, which shows the character that the story names in "G_AvatarTopAuthorId".
#pragma once

#include "screens/playback/printers/ChatPrinterPanel.h"

// The bar is filled from two sources, the story's global variable while lines are printed and the
// saved record on loading. One signal announces both of its properties.
class ChatPrinterPanelPhone : public ChatPrinterPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString avatarImage READ AvatarImage NOTIFY topBarChanged)
    Q_PROPERTY(QString characterName READ CharacterName NOTIFY topBarChanged)
public:
    using ChatPrinterPanel::ChatPrinterPanel;

    const QString& AvatarImage() const { return _topBar.avatarImage; }
    const QString& CharacterName() const { return _topBar.characterName; }

    // The bar follows the variable, not the author of the line, so a line by someone else does not
    // change whom it shows.
    void AddLine(const novel::PrintedLine& line, bool reset) override;
    void SerializeState(novel::StateMap& state) const override;
    Task<> DeserializeState(novel::StateMap state) override;

signals:
    void topBarChanged();

private:
    struct GameState {
        QString avatarImage;
        QString characterName;
        JSON_MEMBERS(avatarImage, characterName)
    };

    // Serves both as the live bar and as what is saved. Both texts are empty until a line is added
    // or a slot with a bar is loaded.
    GameState _topBar;
};
