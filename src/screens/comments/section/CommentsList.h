// The full list of a story's comments, oldest first: a row a comment, all made anew at every load, and a loading, a
// failed and an empty look. A load that a newer one overtakes is dropped, rows and all, so that the list never holds
// the rows of two loads.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <functional>

#include "core/Cancellation.h"
#include "core/Flow.h"
#include "screens/comments/rows/CommentView.h"

class CommentsList : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The comments section has one.")
    Q_PROPERTY(QList<CommentView*> rows READ Rows NOTIFY rowsChanged)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY changed)
    Q_PROPERTY(bool failed READ HasFailed NOTIFY changed)
public:
    explicit CommentsList(CommentRows& rows);

    QList<CommentView*> Rows() const { return _rows; }
    bool IsLoading() const { return _loading.IsRunning(); }
    bool HasFailed() const { return _failed; }

    // Given to every row.
    std::function<void(const CommentData&)> onRepliesPressed;
    std::function<void(const CommentData&)> onManagePressed;

    // Ends once the rows of the story's comments are drawn, with their number; with nothing when it failed or a newer
    // load has overtaken it.
    Task<std::optional<qsizetype>> LoadAsync(int storyId);
    // Drops the rows and any load.
    void Clear();
    // After a block: the rows of what the blocked player wrote go, and the others lose their replies.
    void LeaveOutBlocked();

signals:
    void rowsChanged();
    void changed();

private:
    void SetRows(QList<CommentView*> rows);
    void SetFailed(bool failed);

    CommentRows& _commentRows;
    CancellationSource _load;
    Flow _loading{[this] { emit changed(); }};
    QList<CommentView*> _rows;
    bool _failed = false;
};
