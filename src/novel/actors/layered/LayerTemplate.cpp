/*
 * Reads a layer template from JSON and gives a layer without a picture the path made of folder,
 * group and name.
 */
#include "novel/actors/layered/LayerTemplate.h"

namespace novel {

LayerTemplate LayerTemplate::Parse(const QByteArray& json, const QString& folder) {
    auto parsed = FromJsonText<LayerTemplate>(json, folder + ".json");
    for (Layer& layer : parsed.Layers) {
        // Folder "Hero", group "Body" and name "Top" give "Hero/Body/Top"; an empty group gives
        // "Hero/Top".
        if (layer.Picture.isEmpty()) layer.Picture = JoinPath(JoinPath(folder, layer.Group), layer.Name);
    }
    return parsed;
}

QString JoinPath(const QString& first, const QString& second) {
    return first.isEmpty() || second.isEmpty() ? first + second : first + '/' + second;
}

}  // namespace novel
