#include <QProcess>

#include "core/DataFolder.h"
#include "support/Testing.h"

TEST(Program, RefusesToStartWithOneClearLine) {
    const ScratchFolder folder;
    folder.Write("file", "");
    const DataFolder taken(folder.Path("taken"));

    const std::pair<QStringList, std::string> cases[] = {
        {{"--nonsense"}, "nonsense"},
        {{"stray"}, "stray"},
        {{"--language", "Spanish"}, "--language"},
        {{"--backend", "ftp://somewhere"}, "--backend"},
        {{"--content", folder.Path("nowhere")}, "nowhere"},
        {{"--data-dir", folder.Path("file/below")}, "file/below"},
        {{"--data-dir", taken.Path()}, "taken"},
    };
    for (const auto& [arguments, named] : cases) {
        QProcess game;
        game.start(QCoreApplication::applicationDirPath() + "/vantorel",
                   QStringList{"--data-dir", folder.Path("data")} + arguments);
        ASSERT_TRUE(game.waitForFinished());

        const QByteArray complaint = game.readAllStandardError();
        EXPECT_EQ(game.exitCode(), 1) << named;
        EXPECT_EQ(complaint.count('\n'), 1) << complaint.toStdString();
        EXPECT_THAT(complaint.toStdString(), testing::HasSubstr(named));
    }
}
