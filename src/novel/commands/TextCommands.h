#pragma once

#include "novel/script/Command.h"

namespace novel {

class TextPrinter;
class TextPrinterPanel;

// Reveals a line and waits for the reader. A first tap completes the line, and the next goes on.
class PrintText : public Command {
public:
    Parameter<QString> Text{this, Nameless, Required | Localizable};
    Parameter<QString> Author{this, "author"};
    Parameter<QString> Look{this, "look"};
    Parameter<QString> PrinterId{this, "printer"};
    Parameter<bool> MakeDefault{this, "default"};
    Parameter<double> Speed{this, "speed"};
    Parameter<bool> Reset{this, "reset"};
    Parameter<int> LineBreaks{this, "br"};
    Parameter<bool> WaitInput{this, "waitInput"};
    Parameter<double> FadeTime{this, "fadeTime"};
    Parameter<QString> VoiceId{this, "voiceId"};

    Task<> ExecuteAsync(CommandContext context) override;
    // Both its waits, for the reveal and for the reader, do.
    bool EndsWithItsToken() const override { return true; }

protected:
    virtual double RevealSpeed() const { return Speed.Or(1); }

private:
    void AddLineTo(TextPrinter& printer) const;
    Task<> DressAndVoiceAsync() const;
    Task<> RevealAsync(TextPrinter& printer, CancellationToken token) const;
    Task<> FollowRevealAsync(TextPrinterPanel* panel, Task<> reveal, CancellationToken token) const;
};

// @printer Chat choiceTimer:10 defaultChoice:2
class ModifyTextPrinter : public Command {
public:
    Parameter<QString> Id{this, Nameless};
    Parameter<QString> Look{this, "look"};
    Parameter<double> Time{this, "time"};
    Parameter<bool> MakeDefault{this, "default"};
    Parameter<bool> HideOther{this, "HideOther"};
    Parameter<int> ChoiceTimer{this, "choiceTimer"};
    Parameter<int> DefaultChoice{this, "defaultChoice"};
    Parameter<QString> ChoiceBubbleType{this, "choiceBubbleType"};

    Task<> ExecuteAsync(CommandContext context) override;
};

// @input name summary:What is your name?
class InputCustomVariable : public Command {
public:
    Parameter<QString> VariableName{this, Nameless, Required};
    Parameter<QString> Summary{this, "summary", Localizable};
    Parameter<QString> PredefinedValue{this, "value"};
    Parameter<bool> PlayOnSubmit{this, "play"};

    Task<> ExecuteAsync(CommandContext context) override;
};

}  // namespace novel
