// The profile editor's bio: the preview on the editor, and the dialog in which it is written. The bio is saved from the
// dialog alone, and only once it holds enough besides blanks, so it cannot be emptied again. Lengths are counted in
// UTF-16 units, as the input counts them, and no cut splits a character in two.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>

#include <functional>

class ProfileBioEditor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to the profile editor.")
    // The preview button, or else the button that adds a first bio.
    Q_PROPERTY(bool previewShown READ PreviewShown NOTIFY changed)
    Q_PROPERTY(QString previewText MEMBER _previewText NOTIFY changed)
    Q_PROPERTY(bool open MEMBER _open NOTIFY changed)
    // What the input is to show when the dialog opens. Typing does not change it: the input reports each change.
    Q_PROPERTY(QString draft MEMBER _draft NOTIFY draftChanged)
    Q_PROPERTY(bool valid MEMBER _valid NOTIFY changed)
    Q_PROPERTY(QString counterText MEMBER _counterText NOTIFY changed)
    Q_PROPERTY(QColor counterColor READ CounterColor NOTIFY changed)
    Q_PROPERTY(int maxLength MEMBER MaxBioLength CONSTANT)
public:
    static constexpr int MinBioLength = 10;
    static constexpr int MaxBioLength = 120;
    static constexpr int BioPreviewLength = 35;
    inline static const QColor ValidCounterColor{110, 107, 138};
    inline static const QColor InvalidCounterColor{213, 139, 139};

    // `onSaved` follows every bio that was stored.
    ProfileBioEditor(std::function<void()> onSaved, QObject* parent);

    // The stored bio, trimmed and cut to its first characters.
    static QString Preview(const QString& bio);
    // How much of the input the bio may hold: its first units up to the limit, less half a character at the end.
    Q_INVOKABLE static int FittingLength(const QString& text);

    void RefreshPreview();
    Q_INVOKABLE void Close();

    Q_INVOKABLE void OpenBioPopup();
    Q_INVOKABLE void UpdateBioValidation(const QString& text);
    Q_INVOKABLE void SaveBio();

signals:
    void changed();
    void draftChanged();
    // The input is to take the keys.
    void focusRequested();

private:
    bool PreviewShown() const { return !_previewText.isEmpty(); }
    QColor CounterColor() const { return _valid ? ValidCounterColor : InvalidCounterColor; }

    std::function<void()> _onSaved;
    QString _previewText;
    QString _draft;
    QString _input;
    QString _counterText;
    bool _open = false;
    bool _valid = false;
};
