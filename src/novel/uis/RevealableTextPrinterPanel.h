// The dialogue box: one text that is revealed over time, under the name of its author.
#pragma once

#include <QColor>

#include "novel/actors/printers/TextPrinterPanel.h"

namespace novel {

class CharacterManager;

class RevealableTextPrinterPanel : public TextPrinterPanel {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text NOTIFY changed)
    Q_PROPERTY(QString authorName READ AuthorName NOTIFY changed)
    Q_PROPERTY(QColor nameColor READ NameColor NOTIFY changed)
    Q_PROPERTY(double revealProgress READ RevealProgress NOTIFY OnRevealProgressChanged)
public:
    RevealableTextPrinterPanel(const QString&, const TextPrinterMetadata&, CharacterManager& characters,
                               FontSettings& fonts)
        : TextPrinterPanel(fonts), _characters(characters) {}

    // With markup.
    const QString& Text() const { return _text; }
    // Plain text: the display name, or else the id. Empty for narration.
    const QString& AuthorName() const { return _authorName; }
    // Transparent when the author has no colour of their own.
    QColor NameColor() const;
    // The share of the text that is seen, from 0 to 1.
    double RevealProgress() const { return _revealProgress; }

    void AddLine(const PrintedLine& line, bool reset) override;
    // Runs from the progress at the call.
    Task<> RevealPrintedTextOverTimeAsync(int lineIndex, double revealDelay) override;
    void CompleteReveal() override { _reveal.Complete(); }

    void SerializeState(StateMap& state) const override;
    Task<> DeserializeState(StateMap state) override;

signals:
    void changed();
    void OnRevealProgressChanged();

protected:
    // Called for every line, before `changed`.
    virtual void SetAuthorNameText(const QString& text) { _authorName = text; }
    void SetRevealProgress(double progress);

private:
    void SetContent(const QString& text, const QString& authorId, double revealProgress);
    Task<> RevealOverTimeAsync(double seconds);
    QString RecordName() const { return "RevealableTextPrinterPanel/" + Name(); }

    CharacterManager& _characters;
    QString _text;
    QString _authorId;
    QString _authorName;
    double _revealProgress = 1;
    Tween _reveal;
};

}  // namespace novel
