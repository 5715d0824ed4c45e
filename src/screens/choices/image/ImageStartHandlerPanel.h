// A picture with one button, which confirms the choice added last. Its metadata names the picture under "Picture".
#pragma once

#include <QtQml/qqmlregistration.h>

#include "novel/actors/choices/ChoicePanel.h"
#include "novel/uis/FontSettings.h"

namespace novel {
class ContinueInput;
}

class ImageStartHandlerPanel : public novel::ChoicePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString picture MEMBER _picture CONSTANT)
    Q_PROPERTY(QString caption READ Caption NOTIFY changed)
    // The reader's choice of font, for the view's FontChanger.
    Q_PROPERTY(novel::FontSettings* fontSettings READ Fonts CONSTANT)
public:
    ImageStartHandlerPanel(const QString& id, const novel::ChoiceHandlerMetadata& metadata, novel::ContinueInput& input,
                           novel::FontSettings& fonts);

    QString Caption() const { return _choiceState.summary; }
    novel::FontSettings* Fonts() const { return &_fonts; }
    void SetChoiceState(const novel::ChoiceState& choice);
    Q_INVOKABLE void OnConfirmButtonClick();

    void AddChoiceButton(const novel::ChoiceState& choice) override { SetChoiceState(choice); }
    // The panel keeps its choice.
    void RemoveChoiceButton(const QString&) override {}
    void RemoveAllChoiceButtonsDelayed() override {}

    void SerializeState(novel::StateMap& state) const override;
    Task<> DeserializeState(novel::StateMap state) override;

signals:
    void OnChoiceConfirm(const novel::ChoiceState& choice);
    void changed();

private:
    novel::ContinueInput& _input;
    novel::FontSettings& _fonts;
    QString _picture;
    novel::ChoiceState _choiceState;
};
