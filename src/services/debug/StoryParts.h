// The choice variables that one story's scripts set, by part (the script of an episode), each with the values seen for
// it. Parts, choices and values keep the order in which they were first found, and a value is listed once.
//
// A position is brought into its list before it is used, and written back: one at or past the end becomes 0, a
// negative one the last.
#pragma once

#include <QStringList>
#include <vector>

class StoryParts {
public:
    struct Choice {
        QString name;
        QStringList values;
    };

    void Add(const QString& partName, const QString& choiceName, const QString& choiceVariant);

    // Empty when there are no parts.
    QString GetPart(int& partIndex) const;
    // Null when there are no parts.
    const Choice* GetChoice(int& partIndex, int& choiceIndex, int& variantIndex) const;

private:
    struct Part {
        QString name;
        std::vector<Choice> choices;
    };

    std::vector<Part> _partChoices;
};
