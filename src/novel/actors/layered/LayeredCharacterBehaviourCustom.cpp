/*
 * Turns composition texts into changes of the Enabled flags in one flat list, _tree.Layers.
 * ApplyComposition expands the mapped names, then handles the expressions one after another: one
 * is parsed, may load and attach a missing part, and then edits the flags. The layers of a part
 * are copied into the same list with the part's path before their group, so matching treats them
 * like the character's own and Detach finds them by that path. Composition goes the other way and
 * writes the list as text.
 */
#include "novel/actors/layered/LayeredCharacterBehaviourCustom.h"

#include "core/Log.h"

namespace novel {
namespace {

constexpr QChar selectLiteral = u'>';
constexpr QChar enableLiteral = u'+';
constexpr QChar disableLiteral = u'-';
constexpr QChar splitLiteral = u',';
constexpr QChar splitGroupLiteral = u'/';

}  // namespace

// An empty name means that the expression is about a whole group.
struct LayeredCharacterBehaviourCustom::Expression {
    QString group;
    QChar operation;
    QString name;

    static std::optional<Expression> Parse(const QString& text) {
        // The signs are tried in this order, not by their place in the text: "A-B>C" splits at ">"
        // into "A-B" and "C", while "A-B-C" splits at its first "-" into "A" and "B-C".
        for (const QChar operation : {selectLiteral, enableLiteral, disableLiteral}) {
            const qsizetype at = text.indexOf(operation);
            if (at >= 0) return Expression{text.first(at), operation, text.sliced(at + 1)};
        }
        return std::nullopt;
    }

    bool DisablesOneLayer() const { return operation == disableLiteral && !name.isEmpty(); }

    // Groups are matched as texts, not by path segments.
    bool Concerns(const Layer& layer) const {
        if (!name.isEmpty()) return layer.Group == group && layer.Name == name;
        if (operation != selectLiteral) return layer.Group.startsWith(group);
        // Selecting a group also concerns its siblings, so the match is on the parent: "Body/Arms"
        // is cut to "Body". Without a slash lastIndexOf gives -1, which becomes 0, and the empty
        // prefix matches every layer.
        return layer.Group.startsWith(group.first(std::max<qsizetype>(group.lastIndexOf(splitGroupLiteral), 0)));
    }

    bool IsFoundIn(const std::vector<Layer>& layers) const {
        return std::ranges::any_of(layers, [this](const Layer& layer) { return Concerns(layer); });
    }

    void ApplyTo(std::vector<Layer>& layers) const {
        for (Layer& layer : layers) {
            // This case comes before Concerns, which would match just the named layer and leave
            // the rest of its group on.
            if (operation == selectLiteral && !name.isEmpty()) {
                if (layer.Group == group) layer.Enabled = layer.Name == name;
            } else if (Concerns(layer)) {
                // "Body/Arms>" turns "Body/Arms/Left" on and "Body/Legs" off, as both begin with
                // "Body".
                layer.Enabled = operation == selectLiteral ? layer.Group.startsWith(group) : operation == enableLiteral;
                if (!name.isEmpty()) return;
            }
        }
    }
};

// Stands for one attached part in the template loader's list. The character is its QObject owner,
// so it does not outlive the character it refers to.
class LayeredCharacterBehaviourCustom::Part : public PrefabInstance {
public:
    Part(LayeredCharacterBehaviourCustom& character, QString path, const QString& name)
        : PrefabInstance(name, &character), _character(character), _path(std::move(path)) {}

    bool IsShown() const override {
        return std::ranges::any_of(_character._tree.Layers,
                                   [&](const Layer& layer) { return layer.Enabled && IsIn(layer, _path); });
    }
    void Destroy() override {
        // The layers go at once, although the object itself lives until the event loop deletes it.
        _character.Detach(_path);
        deleteLater();
    }

private:
    LayeredCharacterBehaviourCustom& _character;
    QString _path;
};

LayeredCharacterBehaviourCustom::LayeredCharacterBehaviourCustom(QString name, LayerTemplate base,
                                                                 BigPrefabService& bigPrefabService)
    : _name(std::move(name)), _tree(std::move(base)), _bigPrefabService(bigPrefabService) {}

Task<> LayeredCharacterBehaviourCustom::ApplyComposition(QString value, CancellationToken token) {
    if (_tree.Layers.empty()) co_return;
    QStringList openKeys;
    QStringList expressions;
    // Expansion is finished before the first expression runs, so a map that contains itself throws
    // while the layers are still unchanged.
    Expand(value, openKeys, expressions);
    for (const QString& expression : expressions) {
        // What counts is the length of the text as given, before expansion; exactly 300 characters
        // are not yet long.
        co_await ApplyExpressionAsync(expression, value.size() > groupCharsLimitation, token);
    }
}

// Replaces map keys by their compositions, depth first, and keeps the order. If "Happy" maps to
// "Face>Smile,Blush+", then "Happy,Hat-" becomes "Face>Smile", "Blush+", "Hat-".
void LayeredCharacterBehaviourCustom::Expand(const QString& composition, QStringList& openKeys,
                                             QStringList& expressions) const {
    for (const QString& item : composition.trimmed().split(splitLiteral, Qt::SkipEmptyParts)) {
        const auto mapped = std::ranges::find(_tree.CompositionMap, item, &CompositionMapItem::Key);
        if (mapped == _tree.CompositionMap.end()) {
            expressions.append(item);
            continue;
        }
        // openKeys holds just the keys being expanded now, so "A,A" is fine, while A leading to B
        // and back to A throws.
        if (openKeys.contains(item)) throw Error(Format("the composition '{0}' of '{1}' contains itself", item, _name));
        openKeys.append(item);
        Expand(mapped->Composition, openKeys, expressions);
        openKeys.removeLast();
    }
}

Task<> LayeredCharacterBehaviourCustom::ApplyExpressionAsync(QString text, bool isLongComposition,
                                                             CancellationToken token) {
    const auto expression = Expression::Parse(text);
    if (!expression) {
        Log::Warning(Format("Unrecognized `{0}` layered actor composition expression: `{1}`.", _name, text));
        co_return;
    }
    // Loading is tried when no layer matches.
    if (!expression->IsFoundIn(_tree.Layers) && !(isLongComposition && expression->DisablesOneLayer())) {
        co_await WithCancellation(TryLoadGroup(expression->group), token);
    }
    // Asked again because the load may have added layers. A single layer to be switched off that
    // is still missing causes no warning, since it is not shown anyway.
    if (!expression->IsFoundIn(_tree.Layers) && !expression->DisablesOneLayer()) {
        const auto& [group, operation, name] = *expression;
        Log::Warning(name.isEmpty()
                         ? Format("`{0}` layered actor composition group `{1}` not found.", _name, group)
                         : Format("`{0}` layered actor layer `{1}` inside composition group `{2}` not found.", _name,
                                  name, group));
    }
    expression->ApplyTo(_tree.Layers);
}

// Takes the first two pieces of the group: "Body/Coat/Red" asks for the part "Coat" under "Body".
// Deeper pieces lie inside the part and play no role here.
Task<> LayeredCharacterBehaviourCustom::TryLoadGroup(QString group) {
    const QStringList pieces = group.split(splitGroupLiteral);
    if (pieces.size() < 2) co_return;
    const QString &parent = pieces[0], &part = pieces[1];
    const QString path = parent + splitGroupLiteral + part;
    // The group can exist although the expression matched nothing, for instance when just the
    // layer name is unknown; there is nothing to load then.
    if (HasGroup(path)) co_return;
    if (!HasGroup(parent)) {
        Log::Warning(Format("'{0}' has no group '{1}' to take the part '{2}'", _name, parent, part));
        co_return;
    }
    const auto prefab = co_await _bigPrefabService.GetPrefabAsync(part);
    // Another composition may have attached it while it was loading.
    if (prefab && !HasGroup(path)) Attach(path, *prefab);
}

bool LayeredCharacterBehaviourCustom::HasGroup(const QString& path) const {
    // The attached parts are asked as well, because a part without layers leaves no trace in the
    // list and would be attached again.
    if (_tree.PartParents.contains(path) || _attachedParts.contains(path)) return true;
    return std::ranges::any_of(_tree.Layers, [&](const Layer& layer) {
        return layer.Group == path || layer.Group.startsWith(path + splitGroupLiteral);
    });
}

void LayeredCharacterBehaviourCustom::Attach(const QString& path, const LayerTemplate& part) {
    _attachedParts.append(path);
    // Works on a copy, so the groups in the given template stay relative to the part.
    for (Layer layer : part.Layers) {
        layer.Group = JoinPath(path, layer.Group);
        _tree.Layers.push_back(std::move(layer));
    }
    // "Body/Coat" gives the name "Coat", which is the template's own.
    _bigPrefabService.AddInstance(*new Part(*this, path, path.sliced(path.indexOf(splitGroupLiteral) + 1)));
}

void LayeredCharacterBehaviourCustom::Detach(const QString& path) {
    if (!_attachedParts.removeOne(path)) return;
    std::erase_if(_tree.Layers, [&](const Layer& layer) { return IsIn(layer, path); });
}

bool LayeredCharacterBehaviourCustom::IsIn(const Layer& layer, const QString& path) {
    // The slash at both ends makes "Body/Coat" match itself and "Body/Coat/Red", but not
    // "Body/Coat2".
    return (layer.Group + splitGroupLiteral).startsWith(path + splitGroupLiteral);
}

QStringList LayeredCharacterBehaviourCustom::Pictures() const {
    // A multimap keeps layers of equal order, and in the sequence of the list; a map would drop
    // all but the first.
    std::multimap<int, QString> byOrder;
    for (const Layer& layer : _tree.Layers) {
        if (layer.Enabled) byOrder.emplace(layer.SortingOrder, layer.Picture);
    }
    QStringList pictures;
    for (const auto& [order, picture] : byOrder) pictures.append(picture);
    return pictures;
}

QString LayeredCharacterBehaviourCustom::Composition() const {
    QStringList expressions;
    // Naming one layer of each part attaches the parts, in their order.
    for (const QString& path : _attachedParts) {
        const auto layer = std::ranges::find_if(_tree.Layers, [&](const Layer& layer) { return IsIn(layer, path); });
        if (layer != _tree.Layers.end()) expressions.append(layer->Group + enableLiteral + layer->Name);
    }
    // A lone "-" has an empty group and name and turns every layer off, also those switched on
    // just above to attach their parts. The result may read
    // "Body/Coat+Red,-,Body+Top,Body/Coat+Red".
    expressions.append(disableLiteral);
    for (const Layer& layer : _tree.Layers) {
        if (layer.Enabled) expressions.append(layer.Group + enableLiteral + layer.Name);
    }
    return expressions.join(splitLiteral);
}

}  // namespace novel
