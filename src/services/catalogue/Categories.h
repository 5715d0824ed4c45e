// The ways in which stories are grouped. Member names are parts of terms and analytics values.
#pragma once

#include "core/JsonRecord.h"

// `None` comes first and so has the value 0, which makes it what a value-initialised Genre holds.
enum class Genre {
    None,
    Comedy,
    Fantasy,
    Detective,
    Horror,
    Romance,
    Spicy,
    Mystery,
    RealityShow,
    Witches,
    LGBTQ,
    Drama,
    Adventure,
    AlternativeStory,
    ContemporaryRomance,
    Historical,
    Paranormal
};
// Repeats the members by hand, so a genre that is added, renamed or removed above has to be
// changed here too.
NAMED_ENUM(Genre, None, Comedy, Fantasy, Detective, Horror, Romance, Spicy, Mystery, RealityShow, Witches, LGBTQ, Drama,
           Adventure, AlternativeStory, ContemporaryRomance, Historical, Paranormal)

enum class Trope {
    // `RealityShow` is a genre as well as a trope. The scoped enums keep the two apart in code,
    // but the bare name in a text does not tell which is meant.
    None,
    EnemiesToLovers,
    ForbiddenLove,
    ForcedProximity,
    SlowBurn,
    LoveTriangle,
    MarriageOfConvenience,
    Polyamory,
    GrumpySunshine,
    FakeDating,
    SecondChance,
    FriendsToLovers,
    MafiaRomance,
    DarkRomance,
    BadBoy,
    Possessive,
    BullyRomance,
    AgeGap,
    EnemyCaptor,
    Revenge,
    Vampire,
    WerewolfShifter,
    FatedMates,
    WhyChoose,
    AIRomance,
    MonsterRomance,
    DemonFallen,
    CEOBillionaire,
    Royalty,
    BossEmployee,
    SingleDad,
    AcademyOfMagic,
    ChosenOne,
    SecretIdentity,
    SmallTown,
    CelebrityRockstar,
    HolidayRomance,
    RealityShow,
    SportsRomance
};
// As with the genres, this list has to be kept in step with the enum.
NAMED_ENUM(Trope, None, EnemiesToLovers, ForbiddenLove, ForcedProximity, SlowBurn, LoveTriangle, MarriageOfConvenience,
           Polyamory, GrumpySunshine, FakeDating, SecondChance, FriendsToLovers, MafiaRomance, DarkRomance, BadBoy,
           Possessive, BullyRomance, AgeGap, EnemyCaptor, Revenge, Vampire, WerewolfShifter, FatedMates, WhyChoose,
           AIRomance, MonsterRomance, DemonFallen, CEOBillionaire, Royalty, BossEmployee, SingleDad, AcademyOfMagic,
           ChosenOne, SecretIdentity, SmallTown, CelebrityRockstar, HolidayRomance, RealityShow, SportsRomance)

// A name that a writer got wrong costs only itself, not the story or the catalogue around it.
template <>
struct JsonCodec<QList<Genre>> : ForgivingListCodec<QList<Genre>> {};
// A specialisation must be declared before the list's codec is first used, so it stands beside the
// enum, where whoever can name a Trope also sees it. It covers lists only, not a single Trope.
template <>
struct JsonCodec<QList<Trope>> : ForgivingListCodec<QList<Trope>> {};

// The kinds of block on the home screen.
enum class SortingBlockType {
    // `Genre` in this enum is a kind of block, not the type Genre above; being scoped, it does not
    // hide that type.
    None,
    NewReleases,
    MostPopular,
    Recommended,
    Genre,
    MyStories,
    ComingSoon,
    MyStoriesAll,
    FreeWeekends,
    Trops
};
// `MyStories` and `MyStoriesAll` are separate kinds, so text that names a block has to be compared
// whole, not by its beginning.
NAMED_ENUM(SortingBlockType, None, NewReleases, MostPopular, Recommended, Genre, MyStories, ComingSoon, MyStoriesAll,
           FreeWeekends, Trops)
