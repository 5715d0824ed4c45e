// The layers of a layered character, or of a large part that is attached to one. All their pictures have one size.
#pragma once

#include "core/JsonRecord.h"

namespace novel {

struct Layer {
    // A path such as "Body/Top". In a part it is relative to the part, and may be empty.
    QString Group;
    QString Name;
    bool Enabled = false;
    // Greater is further in front.
    int SortingOrder = 0;
    // A content picture, when that is not "<the template's folder>/<Group>/<Name>".
    QString Picture;
    JSON_MEMBERS(Group, Name, Enabled, SortingOrder, Picture)
};

struct CompositionMapItem {
    QString Key;
    QString Composition;
    JSON_MEMBERS(Key, Composition)
};

struct LayerTemplate {
    std::vector<Layer> Layers;
    // Groups that have no layers of their own, but take parts.
    QStringList PartParents;
    // Short names for compositions.
    std::vector<CompositionMapItem> CompositionMap;
    JSON_MEMBERS(Layers, PartParents, CompositionMap)

    // The template "<folder>.json", with the picture of every layer filled in. Throws JsonError.
    static LayerTemplate Parse(const QByteArray& json, const QString& folder);
};

// "a/b", or the one that is not empty.
QString JoinPath(const QString& first, const QString& second);

}  // namespace novel
