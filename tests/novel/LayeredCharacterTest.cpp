#include "ScriptFixture.h"
#include "novel/actors/layered/LayeredCharacterCustom.h"

namespace novel {
namespace {

const QByteArray kMira = R"({
  "Layers": [
    {"Group": "Hair-Style", "Name": "Long", "SortingOrder": 9, "Picture": "long"},
    {"Group": "Body/Top", "Name": "Shirt", "Picture": "shirt", "Enabled": true},
    {"Group": "Body/Top", "Name": "Coat", "Picture": "coat"},
    {"Group": "Body/Bottom", "Name": "Skirt", "Picture": "skirt", "Enabled": true},
    {"Group": "Eyes", "Name": "Open", "Picture": "eyes", "Enabled": true}
  ],
  "PartParents": ["Outfits"],
  "CompositionMap": [
    {"Key": "Cold", "Composition": "Body/Top>Coat,Asleep"}, {"Key": "Asleep", "Composition": "Eyes-Open"},
    {"Key": "Hen", "Composition": "Egg"}, {"Key": "Egg", "Composition": "Hen"}
  ]
})";

class LayeredCharacterTest : public ScriptFixture {
protected:
    LayeredCharacterTest() {
        content.Write("Characters/Mira.json", kMira);
        content.Write("BigPrefabs/Gala.json", R"({"Layers": [{"Name": "Dress", "Picture": "dress"}]})");
    }

    static std::unique_ptr<LayeredCharacterCustom> Mira() {
        return Engine::Current().Construct<LayeredCharacterCustom>(QString("Mira"), CharacterMetadata());
    }
    static QString Drawn(const StageActor& actor) { return actor.Pictures().join(' '); }
};

TEST_F(LayeredCharacterTest, CompositionsSwitchLayers) {
    const struct {
        QString composition, drawn, warning;
    } cases[] = {
        {"Body/Top>Coat", "coat skirt eyes", ""},
        {"Body/Top>", "shirt coat eyes", ""},
        {"Eyes>", "eyes", ""},
        {"Hair-Style>Long", "shirt skirt eyes long", ""},
        {"Body-", "eyes", ""},
        {"-,Body/Top+Coat", "coat", ""},
        {"Cold", "coat skirt", ""},
        {"Outfits/Gala+Dress", "shirt skirt eyes dress", ""},
        {"Eyes-Shut", "shirt skirt eyes", ""},
        {"Eyes>Shut", "shirt skirt", "layer `Shut` inside composition group `Eyes` not found"},
        {"Body-, Eyes-", "eyes", "group ` Eyes` not found"},
        {"Outfits/Rags+", "shirt skirt eyes", "group `Outfits/Rags` not found"},
        {"Hats/Gala+,Body-", "eyes", "no group 'Hats'"},
        {"Smile,Body-", "eyes", "Unrecognized `Mira`"},
    };
    for (const auto& [composition, drawn, warning] : cases) {
        SCOPED_TRACE(composition.toStdString());
        log.Clear();
        const auto mira = Mira();
        Await(mira->ChangeAppearanceAsync(composition, 0));
        EXPECT_EQ(Drawn(*mira), drawn);
        EXPECT_TRUE(warning.isEmpty() ? log.Lines(Log::Level::Warning).isEmpty() : log.Contains(warning));
    }
}

TEST_F(LayeredCharacterTest, ACyclicMapFailsAndLaterLooksStillApply) {
    const auto mira = Mira();
    EXPECT_THROW(Await(mira->ChangeAppearanceAsync("Hen", 0)), Error);
    Await(mira->ChangeAppearanceAsync("Body-", 0));
    EXPECT_EQ(Drawn(*mira), "eyes");
}

TEST_F(LayeredCharacterTest, OnlyAShortCompositionLoadsAPartToSwitchALayerOff) {
    for (const int length : {301, 300}) {
        Await(Mira()->ChangeAppearanceAsync(QString("Outfits/Gala-Dress").leftJustified(length, ','), 0));
        EXPECT_EQ(Get<BigPrefabService>().GetPrefab("Gala") != nullptr, length == 300);
    }
}

TEST_F(LayeredCharacterTest, LooksThatWaitForAPartAttachItOnceAndAreSaved) {
    const auto mira = Mira();
    mira->ChangeAppearanceAsync("Outfits/Gala+,Eyes+", 0);
    const Task<> last = mira->ChangeAppearanceAsync("Outfits/Gala+,Eyes-", 0);
    ASSERT_FALSE(last.IsDone());
    StateMap whileLoading;
    mira->SaveState(whileLoading, "Mira");
    Await(last);
    EXPECT_EQ(Drawn(*mira), "shirt skirt dress");
    StateMap afterwards;
    mira->SaveState(afterwards, "Mira");

    for (const StateMap& state : {whileLoading, afterwards}) {
        Get<BigPrefabService>().ReleaseResources();
        const auto restored = Mira();
        Await(restored->ChangeAppearanceAsync("+", 0));
        Await(restored->LoadStateAsync(state, "Mira"));
        EXPECT_EQ(Drawn(*restored), "shirt skirt dress");
    }
}

}  // namespace
}  // namespace novel
