// The cast. A character that is not listed takes the default metadata.
#pragma once

#include "novel/actors/Actor.h"

namespace novel {

enum class LookDirection { Center, Left, Right };
NAMED_ENUM(LookDirection, Center, Left, Right)

struct CharacterMetadata {
    // A class in the ActorRegistry.
    QString Implementation = "PictureCharacter";
    // "{name}" stands for the value of that variable.
    QString DisplayName;
    // By language, where the name differs.
    QMap<QString, QString> TranslatedNames;
    // The content folder of its pictures, when that is not "Characters/<id>".
    QString Folder;
    QString DefaultAppearance = "Neutral";
    // Where the figure is turned in its pictures. One that is turned to the centre is never mirrored.
    LookDirection BakedLookDirection = LookDirection::Center;
    // A content picture.
    QString Avatar;
    bool UseCharacterColor = false;
    QString NameColor = "white";
    QString MessageColor = "white";
    ActorData Data;

    QString FolderOf(const QString& id) const { return Folder.isEmpty() ? "Characters/" + id : Folder; }

    JSON_MEMBERS(Implementation, DisplayName, TranslatedNames, Folder, DefaultAppearance, BakedLookDirection, Avatar,
                 UseCharacterColor, NameColor, MessageColor, Data)
};

using CharacterMetadataMap = QMap<QString, CharacterMetadata>;

// The characters of one story.
struct CharacterGroupAsset {
    QString NovelId;
    CharacterMetadataMap Metadata;
    JSON_MEMBERS(NovelId, Metadata)
};

struct CharactersConfiguration {
    static constexpr auto kName = "CharactersConfiguration";

    struct GroupRef {
        QString NovelId;
        std::optional<CharacterGroupAsset> Asset;
        JSON_MEMBERS(NovelId, Asset)
    };

    double DefaultDuration = 0.3;
    CharacterMetadata DefaultMetadata;
    CharacterMetadataMap UngroupedMetadata;
    std::vector<GroupRef> NovelGroups;
    JSON_MEMBERS(DefaultDuration, DefaultMetadata, UngroupedMetadata, NovelGroups)

    // All characters, merged on first use. Of two with one id, the later group's counts.
    const CharacterMetadataMap& ActorMetadataMap() const;
    void InvalidateMergedMapCache() { _mergedMapCache.reset(); }

private:
    mutable std::optional<CharacterMetadataMap> _mergedMapCache;
};

}  // namespace novel
