// The layers of one character, and the compositions that switch them. A composition is a list of expressions:
//
//     Group>Name   that layer on, the rest of its group off      Group>   the group on, its sibling groups off
//     Group+Name   that layer on                                 Group+   the group on
//     Group-Name   that layer off                                Group-   the group off
//
// A group "Parent/Part" that the character lacks is loaded as the large template "Part" and attached under "Parent".
// An attached part stays, with its layers as the compositions left them, also while none of them is on. It is listed
// with the template loader, whose release of unused instances alone takes it off; a later composition that names it
// then attaches it anew.
#pragma once

#include "core/Cancellation.h"
#include "novel/actors/layered/BigPrefabService.h"

namespace novel {

class LayeredCharacterBehaviourCustom : public QObject {
    Q_OBJECT
public:
    // In a longer composition, switching one layer off never loads a part.
    static constexpr qsizetype groupCharsLimitation = 300;

    // `name` is the character's in warnings.
    LayeredCharacterBehaviourCustom(QString name, LayerTemplate base, BigPrefabService& bigPrefabService);

    // Ends when every expression has been applied, in order. Fails when a part is unreadable or the composition map
    // leads back to itself.
    Task<> ApplyComposition(QString value, CancellationToken token = {});

    const std::vector<Layer>& Layers() const { return _tree.Layers; }
    // Of the enabled layers, from back to front.
    QStringList Pictures() const;
    // The composition that leads to the layers as they are now, whatever they were before.
    QString Composition() const;

private:
    struct Expression;
    class Part;

    void Expand(const QString& composition, QStringList& openKeys, QStringList& expressions) const;
    Task<> ApplyExpressionAsync(QString text, bool isLongComposition, CancellationToken token);
    Task<> TryLoadGroup(QString group);
    bool HasGroup(const QString& path) const;
    void Attach(const QString& path, const LayerTemplate& part);
    void Detach(const QString& path);
    static bool IsIn(const Layer& layer, const QString& path);

    QString _name;
    LayerTemplate _tree;
    QStringList _attachedParts;
    BigPrefabService& _bigPrefabService;
};

}  // namespace novel
