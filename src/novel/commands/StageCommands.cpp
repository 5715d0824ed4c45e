/*
 * Applies script lines to the actors on stage. A command finds or makes its actor, starts all its
 * changes side by side, and mostly waits until they are over or the token is cancelled.
 * Backgrounds, characters and effects share Apply, which handles pose and visibility; appearance
 * and facing are started before it and passed in as tasks. Show and hide look for the manager by
 * the actor's id instead.
 */
#include "novel/commands/StageCommands.h"

#include "novel/Engine.h"
#include "novel/actors/choices/ChoiceHandlerManager.h"
#include "novel/actors/printers/TextPrinterManager.h"
#include "novel/actors/stage/BackgroundManager.h"
#include "novel/actors/stage/CharacterManager.h"
#include "novel/actors/stage/SpawnManager.h"
#include "novel/script/ScriptError.h"
#include "novel/script/ScriptPlayer.h"

namespace novel {
namespace {

// The manager that has the actor, or else one that is configured to make it.
ActorManager& ManagerOf(const QString& id) {
    // The order decides when several managers know an id: characters come first, choice handlers
    // last.
    const std::array<ActorManager*, 4> managers = {&Get<CharacterManager>(), &Get<BackgroundManager>(),
                                                   &Get<TextPrinterManager>(), &Get<ChoiceHandlerManager>()};
    // Actors that exist win over configured ones in all managers. If a background "Tide" exists
    // and a character "Tide" is only configured, the background is meant.
    for (ActorManager* manager : managers) {
        if (manager->FindActor(id)) return *manager;
    }
    for (ActorManager* manager : managers) {
        if (manager->IsConfigured(id)) return *manager;
    }
    throw ScriptError("unknown actor " + Quoted(id));
}

}  // namespace

double ModifyStageActor::ChangeTimeOf(const StageActor& actor, const ActorManager& manager) const {
    // A hidden actor changes at once, so that it fades in with its new look and place instead of
    // moving there in view.
    return actor.Visible() ? Time.Or(manager.DefaultDuration()) : 0;
}

Task<> ModifyStageActor::Apply(StageActor& actor, const ActorManager& manager, std::vector<Task<>> begun,
                               const CancellationToken& token) const {
    if (Position.HasValue() || Scale.HasValue() || Tint.HasValue()) {
        Pose pose = actor.GetPose();
        NumberList position = Position.Get();
        // Missing numbers become empty entries, which keep the present value: with 20 alone, x
        // turns 20 while y and depth stay. Numbers after the third are dropped.
        position.resize(3);
        pose = {position[0].value_or(pose.x), position[1].value_or(pose.y), position[2].value_or(pose.depth),
                Scale.Or(pose.scale), Tint.Or(pose.tint)};
        // Checked before the pose is handed over, so that the actor never holds a tint that is no
        // colour.
        if (!QColor::isValidColorName(pose.tint)) throw ScriptError("unknown colour " + Quoted(pose.tint));
        begun.push_back(actor.ChangePoseAsync(pose, ChangeTimeOf(actor, manager)));
    }
    // Has to come last: ChangeTimeOf asks whether the actor is visible, and showing it earlier
    // would give its pose a duration. An actor that a line names is shown unless the line says
    // otherwise.
    begun.push_back(actor.ChangeVisibilityAsync(Visible.Or(true), Time.Or(manager.DefaultDuration())));
    return WithCancellation(WhenAll(std::move(begun)), token);
}

Task<> ModifyBackground::ExecuteAsync(CommandContext context) {
    auto& backgrounds = Get<BackgroundManager>();
    BackgroundActor& actor = backgrounds.GetOrAddActor(Id.Or(backgrounds.MainId()));
    // Holds only what the line names, for the signal at the end. The change below falls back on
    // the present appearance instead.
    const QString appearance = Appearance.Get();
    const Task<> picture =
        actor.ChangeAppearanceAsync(Appearance.Or(actor.Appearance()), ChangeTimeOf(actor, backgrounds));
    co_await Apply(actor, backgrounds, {picture}, context.token);
    // Sent after the wait, not when the change begins.
    emit Get<ScriptPlayer>().OnAfterBackground(appearance);
}

Task<> ModifyCharacter::ExecuteAsync(CommandContext context) {
    auto& characters = Get<CharacterManager>();
    CharacterActor& actor = characters.GetOrAddActor(Id.Get());
    const double seconds = ChangeTimeOf(actor, characters);
    std::vector<Task<>> changes;
    if (Facing.HasValue()) {
        const auto direction = ParseEnum<LookDirection>(Facing.Get());
        if (!direction) throw ScriptError("unknown direction " + Quoted(Facing.Get()));
        changes.push_back(actor.ChangeLookDirectionAsync(*direction, seconds));
    }
    if (Look.HasValue()) changes.push_back(actor.ChangeAppearanceAsync(Look.Get(), seconds));
    co_await Apply(actor, characters, std::move(changes), context.token);
}

Task<> Spawn::ExecuteAsync(CommandContext context) {
    auto& effects = Get<SpawnManager>();
    // A new effect starts hidden, so its pose is set at once and only its appearing takes time.
    co_await Apply(effects.GetOrAddActor(Id.Get()), effects, {}, context.token);
}

Task<> Despawn::ExecuteAsync(CommandContext) {
    auto& effects = Get<SpawnManager>();
    // Not awaited, so the story goes on while the effect fades. One that was not running is hidden
    // already, and nothing is announced.
    effects.GetOrAddActor(Id.Get()).ChangeVisibilityAsync(false, Time.Or(effects.DefaultDuration()));
    co_return;
}

Task<> ActorVisibilityCommand::ExecuteAsync(CommandContext context) {
    QStringList ids = Ids.Get();
    // Without ids the command takes every character that exists, but no background, printer or
    // choice handler.
    if (!Ids.HasValue()) {
        for (const Actor* character : Get<CharacterManager>().Actors()) ids.append(character->Id());
    }
    std::vector<Task<>> fades;
    for (const QString& id : ids) {
        ActorManager& manager = ManagerOf(id);
        // Each fade starts here, so they run together and the wait below lasts as long as the
        // longest. Without a time, each actor takes the default of its own manager.
        fades.push_back(manager.GetOrAddActor(id).ChangeVisibilityAsync(_visible, Time.Or(manager.DefaultDuration())));
    }
    co_await WithCancellation(WhenAll(std::move(fades)), context.token);
}

}  // namespace novel
