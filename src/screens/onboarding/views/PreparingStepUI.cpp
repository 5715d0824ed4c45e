/*
 * Builds one line of styled text from a label, a summary and a done flag; text and state are
 * worked out at each read, so a setter only has to report its change.
 */
#include "screens/onboarding/views/PreparingStepUI.h"

namespace {

QString Coloured(const QColor& colour, const QString& text) {
    // Escaping keeps a "<" or "&" in the text from being read as markup.
    return QString("<font color=\"%1\">%2</font>").arg(colour.name(), text.toHtmlEscaped());
}

}  // namespace

PreparingStepUI::PreparingStepUI(QObject* parent) : QObject(parent) {}

void PreparingStepUI::ShowBase(const QString& label) {
    SetLabel(label);
    SetSummary({});
    SetDone(false);
}

void PreparingStepUI::PlayComplete(const QString& baseLabel, const QString& summaryLabel) {
    SetLabel(baseLabel);
    SetSummary(summaryLabel);
    // Comes last, so that the summary is already there when the state turns to Done.
    SetDone(true);
}

void PreparingStepUI::ResetState() {
    // The empty label is what hides the line; the colours stay.
    ShowBase({});
}

void PreparingStepUI::SetLabel(const QString& label) {
    Change(_label, label);
}

void PreparingStepUI::SetSummary(const QString& summary) {
    Change(_summary, summary);
}

void PreparingStepUI::SetDone(bool done) {
    Change(_done, done);
}

void PreparingStepUI::SetBaseColor(const QColor& color) {
    Change(_baseColor, color);
}

void PreparingStepUI::SetSummaryColor(const QColor& color) {
    Change(_summaryColor, color);
}

QString PreparingStepUI::Text() const {
    switch (GetState()) {
        case Hidden: return {};
        case Working: return Coloured(_baseColor, _label);
        case Done: return Coloured(_baseColor, _label + " — ") + Coloured(_summaryColor, _summary);
    }
    return {};
}

PreparingStepUI::State PreparingStepUI::GetState() const {
    // Tested before `_done`, so a finished line without a label is hidden too.
    if (_label.isEmpty()) return Hidden;
    return _done ? Done : Working;
}
