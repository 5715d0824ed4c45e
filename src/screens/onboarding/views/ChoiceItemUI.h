// The rules of one answer of a quiz question, which its view makes: given its texts it fades in and takes a tap only
// once it is fully there. Once an answer is chosen the chosen one shows its outline and check mark and takes no second
// tap, and the others dim and take none while dimmed; the chosen one is never dimmed, whichever is set first. Fades
// count game time, so a frozen game holds them.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "core/Tween.h"

class ChoiceItemUI : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ Title NOTIFY textsChanged)
    Q_PROPERTY(QString description READ Description NOTIFY textsChanged)
    // A picture address; empty for an answer without an icon.
    Q_PROPERTY(QString icon READ Icon NOTIFY textsChanged)
    Q_PROPERTY(bool selected READ IsSelected WRITE SetSelected NOTIFY stateChanged)
    Q_PROPERTY(bool dimmed READ IsDimmed WRITE SetDimmed NOTIFY stateChanged)
    Q_PROPERTY(double opacity READ Opacity NOTIFY opacityChanged)
    Q_PROPERTY(bool interactive READ IsInteractive NOTIFY stateChanged)
public:
    static constexpr double kFadeSeconds = 0.3;
    static constexpr double kDimmedOpacity = 0.35;

    explicit ChoiceItemUI(QObject* parent = nullptr);

    Q_INVOKABLE void Init(const QString& title, const QString& description, const QString& icon);
    void SetSelected(bool selected);
    // Has no effect on the selected item.
    void SetDimmed(bool dimmed);

    QString Title() const { return _title; }
    QString Description() const { return _description; }
    QString Icon() const { return _icon; }
    bool IsSelected() const { return _selected; }
    bool IsDimmed() const { return _dimmed; }
    double Opacity() const { return _opacity; }
    bool IsInteractive() const { return _shown && !_dimmed && !_selected; }

    // A tap on its button, passed on as `clicked` unless it takes none now.
    Q_INVOKABLE void Click();

signals:
    void clicked();
    void textsChanged();
    void stateChanged();
    void opacityChanged();

private:
    Task<> FadeTo(double opacity, Ease ease);
    void SetOpacity(double opacity);

    QString _title;
    QString _description;
    QString _icon;
    Tween _fade;
    double _opacity = 0;
    bool _shown = false;
    bool _selected = false;
    bool _dimmed = false;
};
