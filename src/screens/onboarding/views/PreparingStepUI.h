// The rules of one line of the preparing screen, which its view makes: what the quiz is doing ("Reading your mood")
// beside a spinner, and once done, that text followed by what it found in the reader's answer, in the summary
// colour, beside a check mark. A line without a label shows nothing.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>

class PreparingStepUI : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString label READ Label WRITE SetLabel NOTIFY changed)
    Q_PROPERTY(QString summary READ Summary WRITE SetSummary NOTIFY changed)
    Q_PROPERTY(bool done READ IsDone WRITE SetDone NOTIFY changed)
    Q_PROPERTY(QColor baseColor READ BaseColor WRITE SetBaseColor NOTIFY changed)
    Q_PROPERTY(QColor summaryColor READ SummaryColor WRITE SetSummaryColor NOTIFY changed)
    // Styled text, its parts escaped.
    Q_PROPERTY(QString text READ Text NOTIFY changed)
    Q_PROPERTY(State state READ GetState NOTIFY changed)
public:
    // Nothing shown; the spinner turning beside the text; the check mark beside text and summary.
    enum State { Hidden, Working, Done };
    Q_ENUM(State)

    explicit PreparingStepUI(QObject* parent = nullptr);

    void ShowBase(const QString& label);
    void PlayComplete(const QString& baseLabel, const QString& summaryLabel);
    void ResetState();

    QString Label() const { return _label; }
    QString Summary() const { return _summary; }
    bool IsDone() const { return _done; }
    QColor BaseColor() const { return _baseColor; }
    QColor SummaryColor() const { return _summaryColor; }
    void SetLabel(const QString& label);
    void SetSummary(const QString& summary);
    void SetDone(bool done);
    void SetBaseColor(const QColor& color);
    void SetSummaryColor(const QColor& color);

    QString Text() const;
    State GetState() const;

signals:
    void changed();

private:
    template <class T>
    void Change(T& field, const T& value) {
        if (std::exchange(field, value) != value) emit changed();
    }

    QString _label;
    QString _summary;
    bool _done = false;
    QColor _baseColor{"#FFFFFF"};
    QColor _summaryColor{"#FF4D8C"};
};
