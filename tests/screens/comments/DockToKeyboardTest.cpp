// The comment input of the episode screen's comments, which stands above the soft keyboard while it is open.

#include <QQuickItem>

#include "drive/Commands.h"
#include "drive/FirstLaunchQuiz.h"
#include "support/Testing.h"

namespace {

class DockToKeyboardTest : public testing::TestWithParam<QSize> {
protected:
    static void SetUpTestSuite() { ui::GameWindow::PrepareProcess(); }

    void Play(const QString& lines) { drive::ExecuteAll(play, lines); }

    // Where the placeholder of the input stands, in layout units, once it is at rest.
    double InputTop() {
        Play("advance 1");
        const QList<QQuickItem*> items = drive::Items(play.Window());
        const auto input = std::ranges::find(items, QString("typeYourComment"), &QObject::objectName);
        if (input == items.end()) throw Error("no input");
        return (*input)->mapToScene({0, 0}).y() * 432 / GetParam().width();
    }

    drive::Playthrough play{{}, GetParam()};
};

// The same screen at two scales: the keyboard's pixels are the screen's, which the second has twice as many of.
INSTANTIATE_TEST_SUITE_P(Windows, DockToKeyboardTest, testing::Values(QSize(432, 936), QSize(864, 1872)));

TEST_P(DockToKeyboardTest, TheInputRisesByTheKeyboardsShareOfTheScreenAndComesBackWhenItCloses) {
    play.Stepped().TheGame().Start();
    Play("tap acceptTerms; tap allowNotifications; " + kPassFirstLaunchQuiz +
         "; gone startScreen; tap billboard; tap openComments");
    Play("tap allComments; wait typeYourComment");
    const double resting = InputTop();
    const double quarter = GetParam().height() / 4.0;

    Play(QString("keyboard %1").arg(quarter));
    // The canvas is 936 units high at both sizes.
    EXPECT_NEAR(InputTop(), resting - 936 / 4.0, 0.5);
    Play("keyboard hide");
    EXPECT_NEAR(InputTop(), resting, 0.5);
}

}  // namespace
