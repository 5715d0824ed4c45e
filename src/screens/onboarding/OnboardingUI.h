// The first-launch overlay: it welcomes a new reader, asks three questions about their taste, keeps a preparing screen
// up while the engine starts underneath, and offers the stories that match the answers. It is made before the engine,
// asks for no service until the engine is up, and outlives the scene loads; on any later launch it closes at once.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QVariantList>

class OnboardingUI : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // The overlay is on screen (it fades in as this turns true) until it closes.
    Q_PROPERTY(bool shown READ Shown NOTIFY changed)
    Q_PROPERTY(Screen screen READ CurrentScreen NOTIFY changed)
    // Taps reach the current screen; off while screens hand over and after an answer.
    Q_PROPERTY(bool inputEnabled READ InputEnabled NOTIFY changed)

    // Questions: the header (question and slide indicators) fades with `questionShown`.
    Q_PROPERTY(int questionIndex READ QuestionIndex NOTIFY changed)
    Q_PROPERTY(int questionCount READ QuestionCount CONSTANT)
    Q_PROPERTY(QString questionText READ QuestionText NOTIFY changed)
    Q_PROPERTY(bool questionShown READ QuestionShown NOTIFY changed)
    // Each {title, description, icon (a source; empty for none)}, in order.
    Q_PROPERTY(QVariantList answers READ Answers NOTIFY changed)
    // -1 until one is tapped; the others dim then.
    Q_PROPERTY(int selectedAnswer READ SelectedAnswer NOTIFY changed)

    // Preparing: each step {label, summary, done}; `summary` follows the label once the step is done.
    Q_PROPERTY(QVariantList steps READ Steps NOTIFY changed)
    Q_PROPERTY(bool stepsShown READ StepsShown NOTIFY changed)
    // The bar, 0 to 1, already moving as the rules move it.
    Q_PROPERTY(double progress READ Progress NOTIFY progressChanged)
    // Each {cover, title, firstTag}, top card first; the deck shuffles while `deckRunning`.
    Q_PROPERTY(QVariantList deck READ Deck NOTIFY changed)
    Q_PROPERTY(bool deckRunning READ DeckRunning NOTIFY changed)

    // Picked: each {storyId, topMatch, cover, title, description, tags (texts), primaryTag (an index)}.
    Q_PROPERTY(QVariantList novels READ Novels NOTIFY changed)
    Q_PROPERTY(bool novelsShown READ NovelsShown NOTIFY changed)

public:
    enum Screen { None, Intro, Questions, Preparing, Picked };
    Q_ENUM(Screen)

    bool Shown() const { return _shown; }
    Screen CurrentScreen() const { return _screen; }
    bool InputEnabled() const { return _inputEnabled; }
    int QuestionIndex() const { return _questionIndex; }
    int QuestionCount() const;
    QString QuestionText() const { return _questionText; }
    bool QuestionShown() const { return _questionShown; }
    QVariantList Answers() const { return _answers; }
    int SelectedAnswer() const { return _selectedAnswer; }
    QVariantList Steps() const { return _steps; }
    bool StepsShown() const { return _stepsShown; }
    double Progress() const { return _progress; }
    QVariantList Deck() const { return _deck; }
    bool DeckRunning() const { return _deckRunning; }
    QVariantList Novels() const { return _novels; }
    bool NovelsShown() const { return _novelsShown; }

    Q_INVOKABLE void OnStartPressed();
    Q_INVOKABLE void SelectAnswer(int answer);
    // By its place in `novels`.
    Q_INVOKABLE void PickNovel(int index);
    Q_INVOKABLE void OnSeeMorePressed();

signals:
    void changed();
    void progressChanged();

private:
    bool _shown = false;
    Screen _screen = None;
    bool _inputEnabled = false;
    int _questionIndex = 0;
    QString _questionText;
    bool _questionShown = false;
    QVariantList _answers;
    int _selectedAnswer = -1;
    QVariantList _steps;
    bool _stepsShown = false;
    double _progress = 0;
    QVariantList _deck;
    bool _deckRunning = false;
    QVariantList _novels;
    bool _novelsShown = false;
};
