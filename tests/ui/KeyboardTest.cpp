/*
 * Feeds each report, as text, to a fresh manager and checks that a number emits OnShow once with
 * that height and marks the keyboard as shown, while other text does neither.
 */
#include "support/Testing.h"
#include "ui/keyboard/NativeKeyboardManager.h"

using ui::NativeKeyboardManager;

namespace {

struct Report {
    const char* text;
    std::optional<double> height;
};

// As a phone's listener writes them: any white space, a sign, a decimal point and an exponent.
const Report kReports[] = {
    {"320", 320}, {" 287.5\n", 287.5}, {"+1.2e2", 120}, {"-0", 0}, {"", {}}, {"12px", {}}, {"3,5", {}}, {"nan", {}},
};

TEST(Keyboard, AHeightThatReadsAsANumberOpensTheKeyboardAndAnyOtherReportNothing) {
    for (const Report& report : kReports) {
        NativeKeyboardManager keyboard(nullptr);
        std::vector<double> shown;
        QObject::connect(&keyboard, &NativeKeyboardManager::OnShow, [&](double height) { shown.push_back(height); });
        keyboard.OnKeyboardShow(report.text);
        // What counts is that a height was read, not how large it is: "-0" still gives one OnShow.
        EXPECT_EQ(shown, report.height ? std::vector{*report.height} : std::vector<double>()) << report.text;
        EXPECT_EQ(keyboard.IsShown(), report.height.has_value()) << report.text;
    }
}

}  // namespace
