// The stories of a block or a grid, for a view that makes only the tiles in sight. Every `Set` makes them anew, so that
// they show the player's present progress.
#pragma once

#include <QAbstractListModel>
#include <QQmlEngine>

#include "screens/shared/tile/StoryTiles.h"
#include "services/catalogue/Story.h"

class StoryList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to a presenter.")
    Q_PROPERTY(int count READ Count NOTIFY changed)
    Q_PROPERTY(int blockType READ BlockType CONSTANT)
    Q_PROPERTY(QString name READ Name CONSTANT)
    // For the tiles of the list.
    Q_PROPERTY(StoryTiles* tiles READ Tiles CONSTANT)
public:
    StoryList(SortingBlockType type, StoryTiles& tiles) : _type(type), _tiles(tiles) {}

    SortingBlockType Type() const { return _type; }
    const QList<int>& Ids() const { return _ids; }
    int Count() const { return int(_ids.size()); }

    void Set(const QList<const Story*>& stories);
    void Refresh();

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : Count(); }
    QVariant data(const QModelIndex& index, int) const override { return _ids.value(index.row()); }
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "storyId"}}; }

signals:
    void changed();

private:
    int BlockType() const { return int(_type); }
    QString Name() const { return EnumName(_type); }
    StoryTiles* Tiles() const { return &_tiles; }

    const SortingBlockType _type;
    StoryTiles& _tiles;
    QList<int> _ids;
};
