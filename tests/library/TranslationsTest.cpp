// A translation stands in for its script's texts by their wording alone: a pair whose original the script does not have
// word for word is never used, and a text without a pair is shown in English.
#include "LibraryTest.h"
#include "core/Files.h"
#include "novel/script/ScriptManager.h"

namespace {

class Translations : public LibraryTest {
protected:
    struct File {
        QString name;
        novel::ScriptPtr script;
        novel::Translation translation;
    };

    // Those of "Scripts/<script>.<language>.story" that name a script and a language of the game; the others fail.
    std::vector<File> Files() {
        auto& scripts = game.Get<novel::ScriptManager>();
        const Content& content = game.Device().content;
        std::vector<File> files;
        for (const QString& name : content.List("Scripts", {"story"})) {
            const qsizetype dot = name.lastIndexOf('.');
            if (dot < 0) continue;
            const bool known =
                scripts.Exists(name.left(dot)) && device::Terms::Languages().contains(name.sliced(dot + 1));
            EXPECT_TRUE(known) << name.toStdString() << " is in no language of the game or translates no script";
            if (!known) continue;
            const QString text = QString::fromUtf8(ReadFile(content.Find("Scripts/" + name, {"story"})).value());
            std::vector<novel::ScriptProblem> problems;  // logged, and so failed, by the test of loading the scripts
            files.push_back({name, Await(scripts.LoadScriptAsync(name.left(dot))),
                             novel::Translation(name, text, scripts.Evaluator(), problems)});
        }
        EXPECT_FALSE(files.empty());
        return files;
    }

    // In the script's order, each once.
    static QStringList Texts(const novel::Script& script) {
        QStringList texts;
        for (const auto& command : script.Commands()) {
            for (const QStringView text : command->Originals()) {
                if (!texts.contains(text)) texts.append(text.toString());
            }
        }
        return texts;
    }

    static std::string Listed(const QString& headline, const QStringList& texts) {
        return (headline + ":\n" + texts.join('\n')).toStdString();
    }
};

TEST_F(Translations, EveryPairIsForATextOfItsScript) {
    for (const File& file : Files()) {
        const QStringList texts = Texts(*file.script);
        QStringList unused;
        for (const QStringView original : file.translation.Originals()) {
            if (!texts.contains(original)) unused.append(original.toString());
        }
        unused.sort();
        EXPECT_TRUE(unused.isEmpty()) << Listed(file.name + " pairs texts that its script does not have", unused);
    }
}

// Languages may be begun script by script, but a script's translation is begun only when it can be finished.
TEST_F(Translations, ATranslationLacksNoTextOfItsScript) {
    for (const File& file : Files()) {
        QStringList missing = Texts(*file.script);
        missing.removeIf([&file](const QString& text) { return file.translation.Find(text).has_value(); });
        EXPECT_TRUE(missing.isEmpty()) << Listed(file.name + " lacks these texts of its script", missing);
    }
}

}  // namespace
