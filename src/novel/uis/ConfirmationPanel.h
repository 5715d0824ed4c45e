// A dialog that asks the player a question or tells them something, one at a time.
#pragma once

#include "novel/uis/ManagedUI.h"

namespace novel {

class IConfirmationUI {
public:
    virtual ~IConfirmationUI() = default;

    // False at once when the dialog is already visible, and also when it is hidden without an answer.
    virtual Task<bool> ConfirmAsync(QString message) = 0;
    // Ends when the player has closed it; at once when the dialog is already visible.
    virtual Task<> NotifyAsync(QString message, QString title, QString closeButtonText) = 0;
};

class ConfirmationPanel : public ManagedUI, public IConfirmationUI {
    Q_OBJECT
    Q_PROPERTY(QString message READ Message NOTIFY changed)
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(QString closeButtonText READ CloseButtonText NOTIFY changed)
    Q_PROPERTY(bool isNotice READ IsNotice NOTIFY changed)
    Q_PROPERTY(bool closable READ Closable NOTIFY changed)
    Q_PROPERTY(int price READ Price NOTIFY changed)
    Q_PROPERTY(QString priceIcon READ PriceIcon NOTIFY changed)
public:
    ConfirmationPanel();

    Task<bool> ConfirmAsync(QString message) override;
    Task<> NotifyAsync(QString message, QString title, QString closeButtonText) override;

    const QString& Message() const { return _content.message; }
    const QString& Title() const { return _content.title; }
    const QString& CloseButtonText() const { return _content.closeButtonText; }
    bool IsNotice() const { return _content.isNotice; }
    bool Closable() const { return _content.closable; }
    int Price() const { return _content.price; }
    const QString& PriceIcon() const { return _content.priceIcon; }

    Q_INVOKABLE virtual void Confirm();
    Q_INVOKABLE virtual void Cancel() { Hide(); }

signals:
    void changed();

protected:
    struct Texts {
        QString message;
        QString title;
        QString closeButtonText;
        bool isNotice = false;
        // A close button takes the place of "No".
        bool closable = false;
        // Shown when above 0, beside the picture at that address.
        int price = 0;
        QString priceIcon;
    };

    // Takes the place of whatever the dialog shows.
    void Present(Texts content);

private:
    Task<bool> AskAsync(Texts content);

    Texts _content;
    bool _confirmed = false;
};

}  // namespace novel
