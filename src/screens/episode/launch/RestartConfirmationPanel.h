// Asks whether to restart one episode or the whole story, or tells the reader something about a restart.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/Enum.h"
#include "novel/uis/ManagedUI.h"

namespace novel {
class Navigator;
}

enum class RestartType { None, Novel, Episode };
NAMED_ENUM(RestartType, None, Novel, Episode)

class RestartConfirmationPanel : public novel::ManagedUI {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString message MEMBER _message NOTIFY changed)
    Q_PROPERTY(int episodeNumber MEMBER _episodeNumber NOTIFY changed)
    Q_PROPERTY(int price MEMBER _price NOTIFY changed)
    Q_PROPERTY(bool warnsOfInsights MEMBER _warnsOfInsights NOTIFY changed)
    // Only the message and the close button show.
    Q_PROPERTY(bool notifying MEMBER _notifying NOTIFY changed)
public:
    explicit RestartConfirmationPanel(const novel::Navigator& navigator);

    // The usual message, in the current language.
    static QString RestartQuestion();

    // The price is in keys.
    void SetEpisodeNumberAndPrice(int episodeNumber, int price);
    // False at once when the dialog is open already, and false when something else hides it.
    Task<bool> ConfirmAsync(const QString& message);
    // Ends when the reader closes it, and at once when the dialog is open already. The dialog keeps its own look: it
    // shows no title, and its close button is its own.
    Task<> NotifyAsync(QString message, QString title = {}, QString closeButtonText = {});
    // That a confirmed restart could not start; the game is back home by then.
    Task<> NotifyRestartFailedAsync();
    void SetMessage(const QString& value);
    // What the last confirmation chose. Restarting the first episode is restarting the story.
    RestartType GetRestartType() const { return _restartType; }

    Q_INVOKABLE void ConfirmEpisode() { Confirm(_episodeNumber == 1 ? RestartType::Novel : RestartType::Episode); }
    Q_INVOKABLE void ConfirmNovel() { Confirm(RestartType::Novel); }
    Q_INVOKABLE void Cancel() { Hide(); }

signals:
    void changed();

protected:
    void HandleVisibilityChanged(bool visible) override;

private:
    void Confirm(RestartType type);
    void Open(bool notifying);
    bool StoryHasInsights() const;

    const novel::Navigator& _navigator;
    CompletionSource<bool> _answer;
    QString _message;
    RestartType _restartType = RestartType::None;
    int _episodeNumber = 1;
    int _price = 0;
    bool _confirmed = false;
    bool _warnsOfInsights = false;
    bool _notifying = false;
};
