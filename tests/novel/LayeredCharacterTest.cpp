/*
 * Drives one kind of stage character through composition strings and checks which pictures it
 * draws afterwards, in order. The constructor writes one character with named layers and two
 * single-layer parts as JSON. Most tests then build a character with Mira(), await
 * ChangeAppearanceAsync and compare Drawn() with a list of pictures. Parts are attached when a
 * composition names them, so the later tests also follow BigPrefabService: when it loads a part,
 * keeps a hidden one, lets it go and brings it back.
 */
#include "ScriptFixture.h"
#include "novel/actors/layered/LayeredCharacterCustom.h"
#include "novel/actors/stage/BackgroundManager.h"

namespace novel {
namespace {

// Without any composition the enabled layers draw as "shirt skirt eyes". Long is listed first, but
// its SortingOrder of 9 puts it last once it is on. Cold leads on to Asleep, while Hen and Egg
// name each other, so following either of them would never end.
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
    // The base constructor has already started the engine when these files are written. They need
    // to exist before the first load of a character or part, not before the start.
    LayeredCharacterTest() {
        content.Write("Characters/Mira.json", kMira);
        content.Write("BigPrefabs/Gala.json", R"({"Layers": [{"Name": "Dress", "Picture": "dress"}]})");
        content.Write("BigPrefabs/Veil.json", R"({"Layers": [{"Name": "Lace", "Picture": "lace"}]})");
    }

    // Needs a running engine, and hands over a new character on each call, so no switched layer
    // carries over from an earlier one.
    static std::unique_ptr<LayeredCharacterCustom> Mira() {
        return Engine::Current().Construct<LayeredCharacterCustom>(QString("Mira"), CharacterMetadata());
    }
    static QString Drawn(const StageActor& actor) { return actor.Pictures().join(' '); }
};

// With `>` and a layer name, the other layers of that group go off: `Body/Top>Coat` leaves skirt
// and eyes alone. With nothing after it, the group's layers all go on and those outside it go off,
// so `Body/Top>` loses both. `Body-` reaches the subgroups Body/Top and Body/Bottom. Spaces count:
// in `Body-, Eyes-` the second group is ` Eyes`, which is not found. An entry that fails is
// skipped with a warning and the rest still applies, as in `Smile,Body-`.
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
        // A case without an expected text demands a log free of warnings, so `Eyes-Shut` also
        // proves that switching off an unknown layer is silent, unlike `Eyes>Shut`.
        EXPECT_TRUE(warning.isEmpty() ? log.Lines(Log::Level::Warning).isEmpty() : log.Contains(warning));
    }
}

// A cycle in the map ends as an Error from the awaited task instead of endless recursion, and the
// same character still takes the next look.
TEST_F(LayeredCharacterTest, ACyclicMapFailsAndLaterLooksStillApply) {
    const auto mira = Mira();
    EXPECT_THROW(Await(mira->ChangeAppearanceAsync("Hen", 0)), Error);
    Await(mira->ChangeAppearanceAsync("Body-", 0));
    EXPECT_EQ(Drawn(*mira), "eyes");
}

TEST_F(LayeredCharacterTest, OnlyAShortCompositionLoadsAPartToSwitchALayerOff) {
    // The commas add empty entries and change only the length. 301 goes first because both rounds
    // share one engine: a part loaded at 300 would still be there and spoil the check for 301.
    for (const int length : {301, 300}) {
        Await(Mira()->ChangeAppearanceAsync(QString("Outfits/Gala-Dress").leftJustified(length, ','), 0));
        EXPECT_EQ(Get<BigPrefabService>().GetPrefab("Gala") != nullptr, length == 300);
    }
}

TEST_F(LayeredCharacterTest, LooksThatWaitForAPartAttachItOnceAndAreSaved) {
    const auto mira = Mira();
    // The first task is dropped and the second starts while the part is still loading. Both looks
    // want Gala, yet one dress is drawn, and the later `Eyes-` wins over the earlier `Eyes+`.
    mira->ChangeAppearanceAsync("Outfits/Gala+,Eyes+", 0);
    const Task<> last = mira->ChangeAppearanceAsync("Outfits/Gala+,Eyes-", 0);
    // If loading had already finished, the first snapshot would no longer cover a look that is
    // still waiting.
    ASSERT_FALSE(last.IsDone());
    StateMap whileLoading;
    mira->SaveState(whileLoading, "Mira");
    Await(last);
    EXPECT_EQ(Drawn(*mira), "shirt skirt dress");
    StateMap afterwards;
    mira->SaveState(afterwards, "Mira");

    for (const StateMap& state : {whileLoading, afterwards}) {
        // Without this the restored character could find the part already loaded, and the test
        // would not show that a saved state loads it.
        Get<BigPrefabService>().ReleaseResources();
        const auto restored = Mira();
        // Switches on what is off by default, so the load has to switch coat, eyes and long off
        // again, not just add the dress.
        Await(restored->ChangeAppearanceAsync("+", 0));
        Await(restored->LoadStateAsync(state, "Mira"));
        EXPECT_EQ(Drawn(*restored), "shirt skirt dress");
    }
}

TEST_F(LayeredCharacterTest, AHiddenPartStaysWithItsLayersUntilUnusedInstancesAreReleased) {
    content.Write("Backgrounds/pier.png", "");
    content.Write(
        "BigPrefabs/Cape.json",
        R"({"Layers": [{"Name": "Hood", "Picture": "hood", "Enabled": true}, {"Name": "Clasp", "Picture": "clasp"}]})");
    auto& prefabs = Get<BigPrefabService>();
    const auto mira = Mira();
    // The hood is drawn though the look names only Clasp, because it is enabled in the part's own
    // file.
    Await(mira->ChangeAppearanceAsync("Outfits/Cape+Clasp,Outfits/Veil+Lace", 0));
    EXPECT_EQ(Drawn(*mira), "shirt skirt eyes hood clasp lace");

    // A change of scene takes nothing off: the hood that the look put away stays away.
    Await(mira->ChangeAppearanceAsync("Outfits/Cape-,Outfits/Veil-", 0));
    Await(Get<BackgroundManager>().GetOrAddActor(Get<BackgroundManager>().MainId()).ChangeAppearanceAsync("pier", 0));
    // Qt carries out deleteLater only when such events are delivered, so this makes a pending
    // deletion happen before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(prefabs.GetPrefab("Cape") && prefabs.GetPrefab("Veil"));
    // A part built afresh would show its hood again. Only the clasp appears, so this is the same
    // instance with its layers as they were left.
    Await(mira->ChangeAppearanceAsync("Outfits/Cape+Clasp", 0));
    EXPECT_EQ(Drawn(*mira), "shirt skirt eyes clasp");

    // Released on request, a hidden part leaves, and comes back when a look names it.
    prefabs.ReleaseUnusedCharacterInstances();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(prefabs.GetPrefab("Cape"));
    EXPECT_FALSE(prefabs.GetPrefab("Veil"));
    EXPECT_FALSE(mira->Appearance().contains("Veil"));
    Await(mira->ChangeAppearanceAsync("Outfits/Veil+Lace", 0));
    EXPECT_EQ(Drawn(*mira), "shirt skirt eyes clasp lace");

    // One that went with its character is forgotten.
    {
        const auto gone = Mira();
        Await(gone->ChangeAppearanceAsync("Outfits/Gala+", 0));
    }
    // The character and its part no longer exist here, so the service must not reach for them.
    // Veil is in use again and stays.
    prefabs.ReleaseUnusedCharacterInstances();
    EXPECT_TRUE(prefabs.GetPrefab("Veil"));
}

// Releasing the hidden part drops the template from the service, but the other character goes on
// drawing its own dress.
TEST_F(LayeredCharacterTest, OfTwoPartsFromOneTemplateTheShownOneStaysKnown) {
    auto& prefabs = Get<BigPrefabService>();
    const auto shown = Mira();
    Await(shown->ChangeAppearanceAsync("Outfits/Gala+Dress", 0));
    const auto hidden = Mira();
    Await(hidden->ChangeAppearanceAsync("Outfits/Gala+Dress", 0));
    Await(hidden->ChangeAppearanceAsync("Outfits/Gala-", 0));

    prefabs.ReleaseUnusedCharacterInstances();
    EXPECT_FALSE(prefabs.GetPrefab("Gala"));
    EXPECT_EQ(Drawn(*shown), "shirt skirt eyes dress");

    // Once hidden too, the part still shown a moment ago is released like the other.
    Await(shown->ChangeAppearanceAsync("Outfits/Gala-", 0));
    // The template went with the first release. It is loaded again so that the last check sees it
    // leave, and does not pass merely because it was absent.
    Await(prefabs.GetPrefabAsync("Gala"));
    prefabs.ReleaseUnusedCharacterInstances();
    EXPECT_FALSE(prefabs.GetPrefab("Gala"));
}

TEST_F(LayeredCharacterTest, APreloadLoadsEveryTemplateOrFails) {
    auto& prefabs = Get<BigPrefabService>();
    // Gala is named twice to show that a duplicate does no harm.
    Await(prefabs.PreloadPrefabsAsync({"Gala", "Veil", "Gala"}));
    EXPECT_TRUE(prefabs.GetPrefab("Gala") && prefabs.GetPrefab("Veil"));

    prefabs.ReleaseResources();
    content.Write("BigPrefabs/Torn.json", "{");
    // Torn holds unfinished JSON and comes first. Gala is there all the same once the exception
    // arrives, so one failure does not stop the others from loading.
    EXPECT_THROW(Await(prefabs.PreloadPrefabsAsync({"Torn", "Gala"})), std::exception);
    EXPECT_TRUE(prefabs.GetPrefab("Gala"));
}

}  // namespace
}  // namespace novel
