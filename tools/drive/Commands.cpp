/*
 * Carries out the lines of a journey on the game and checks what comes of them. One table pairs
 * the words that open a line with a function; Execute finds the entry, checks the number of
 * arguments, runs it and then settles the game's clock, and the help text is built from the same
 * table. A function returns when its line holds and throws Error when it does not. Checks that may
 * need time go through AdvanceUntil, which plays the game on until a condition holds or a limit is
 * spent. State kept between lines belongs to the Playthrough, except the file size limit, which
 * belongs to the process.
 */
#include "drive/Commands.h"

#include <sys/resource.h>
#include <csignal>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "core/Text.h"
#include "device/DiskSpace.h"
#include "drive/Elsewhere.h"
#include "drive/Monkey.h"
#include "drive/Operator.h"
#include "drive/Reader.h"
#include "novel/state/VariableManager.h"
#include "services/account/LocalAccounts.h"
#include "services/player/EpisodeStarter.h"
#include "services/player/ICustomSaves.h"
#include "services/player/StoriesStateExtensions.h"
#include "ui/keyboard/NativeKeyboardManager.h"

namespace drive {

namespace {

// How much of the game's time `wait` and `gone` allow, unless the line says otherwise, and how much `expect` does.
constexpr double kWaitLimit = 30;
constexpr double kExpectLimit = 5;

// Flushes after each text, because standard output is buffered when it goes to a pipe or a file:
// without it the output of a long journey would appear late, or be lost if the process died.
void Print(const QString& text) {
    std::puts(qUtf8Printable(text));
    std::fflush(stdout);
}

// Serves both `wait` and `gone`: the condition is that the target's presence equals `seen`, so
// `gone` also holds at once for a target that was never there. The second argument, when given,
// replaces the usual limit.
void WaitFor(Playthrough& play, const Words& arguments, bool seen) {
    const double limit = arguments.size() > 1 ? arguments[1].Number() : kWaitLimit;
    if (play.AdvanceUntil([&] { return play.Sees(arguments[0]) == seen; }, limit)) return;
    throw Error(
        Format("{0} is {1} the screen after {2} s", arguments[0].AsWritten(), seen ? "not on" : "still on", limit));
}

// Prints one line for each element, indented by two spaces a level. At depth 2, an enabled element
// "play" with the text "Go" at 10,20 and 100 by 40 in size gives four spaces and then: play "Go"
// (10,20 100x40).
void PrintTree(Playthrough& play, const Words& /*arguments*/) {
    for (const Seen& seen : play.Look()) {
        QStringList parts = {seen.name, seen.text.isEmpty() ? "" : '"' + seen.text + '"',
                             seen.enabled ? "" : "disabled"};
        const QRect area = seen.area.toRect();
        parts << Format("({0},{1} {2}x{3})", area.x(), area.y(), area.width(), area.height());
        // A missing name, an empty text and the mark of an enabled element are all empty strings
        // by now; they are taken out so that the join leaves no double spaces.
        parts.removeAll("");
        Print(QString(2L * seen.depth, ' ') + parts.join(' '));
    }
}

// Compares the whole text exactly, so "5" does not equal "5.0". `read` is called afresh at each
// check, as the value may change while time passes, and once more for the message, which therefore
// shows the value at the moment of giving up.
void ExpectValue(Playthrough& play, const Words& arguments, const std::function<QString(const QString&)>& read) {
    const QString& name = arguments[0].text;
    if (play.AdvanceUntil([&] { return read(name) == arguments[1].text; }, kExpectLimit)) return;
    throw Error(Format("{0} is \"{1}\"", name, read(name)));
}

void ExpectPreference(Playthrough& play, const Words& arguments) {
    ExpectValue(play, arguments, [&](const QString& name) { return play.Device().preferences.Describe(name); });
}

void ExpectVariable(Playthrough& play, const Words& arguments) {
    ExpectValue(play, arguments, [&play](const QString& name) {
        // The manager is looked up at each check rather than once, since it may be missing at
        // first. While it is missing the variable reads as empty, which also satisfies a line that
        // expects an empty value.
        const auto* variables = play.Stepped().Find<novel::VariableManager>();
        return variables ? variables->GetVariableValue(name) : QString();
    });
}

void ExpectText(Playthrough& play, const Words& arguments) {
    // The name handed in is ignored: a target is more than its text, so the whole word is captured
    // and searched for on a fresh look at the screen each time. The name still serves as the label
    // in ExpectValue's message.
    ExpectValue(play, arguments, [&play, &target = arguments[0]](const QString&) {
        const auto seen = Find(play.Look(), target);
        return seen ? seen->text : QString();
    });
}

void ExpectLog(Playthrough& play, const Words& arguments) {
    if (play.AdvanceUntil([&] { return play.Stepped().log.Contains(arguments[0].text); }, kExpectLimit)) return;
    throw Error("the log has no such text");
}

void ExpectClipboard(Playthrough& play, const Words& arguments) {
    // Asks only that the text be contained, unlike the exact match of variables and preferences.
    // The message shows no more than the first 200 characters of what is there.
    const auto holds = [&] { return play.Stepped().platform.clipboard.text.contains(arguments[0].text); };
    if (play.AdvanceUntil(holds, kExpectLimit)) return;
    throw Error(Format("the clipboard holds \"{0}\"", play.Stepped().platform.clipboard.text.left(200)));
}

// Looks once and lets no time pass, so the upload must have arrived before this line runs; a
// journey that has just caused one needs a line before it that waits. The match is by containment,
// and the message shows the first 400 characters.
void ExpectLogUpload(Playthrough& play, const Words& arguments) {
    const Json upload = NewestLogUpload(play.Stepped());
    const QString content = QString::fromStdString(upload["content"].get<std::string>());
    if (!content.contains(arguments[0].text)) throw Error("the newest upload does not hold it: " + content.left(400));
}

void ExpectEvent(Playthrough& play, const Words& arguments) {
    constexpr double retryLimit = 35;  // After an outage the queue takes up to half a minute to try again.
    using Properties = QMap<QString, QString>;
    const Words wanted = arguments.mid(1);
    // An event fits when it has all the wanted pairs; other properties it carries do not matter.
    // Each pair is cut at its first "=", so "query=a=b" asks for the key "query" with the value
    // "a=b". The key's presence is checked apart from its value, so that "query=" matches an empty
    // property but not a missing one.
    const auto fits = [&](const Properties& event) {
        return std::ranges::all_of(wanted, [&](const Word& pair) {
            const QString key = pair.text.section('=', 0, 0);
            return event.contains(key) && event[key] == pair.text.section('=', 1);
        });
    };
    // A function rather than a list, so that each check asks the network again and sees events
    // that arrive while time passes.
    const auto delivered = [&] { return play.Stepped().Network().DeliveredEvents(arguments[0].text); };
    if (play.AdvanceUntil([&] { return std::ranges::any_of(delivered(), fits); }, retryLimit)) return;

    // Tells apart an event that never came from one that came with other properties. The second
    // message lists only the last event of that name, though earlier ones were compared too. The
    // emptiness check must stay first, as last() needs an element.
    if (delivered().isEmpty()) throw Error("no such event has reached the backend");
    const Properties last = delivered().last();
    QStringList pairs;
    for (const auto& [key, value] : last.asKeyValueRange()) pairs << key + '=' + value;
    throw Error("the last such event has " + pairs.join(' '));
}

// What a notification on the desktop shows, with its pictures by their file names.
QMap<QString, QString> FieldsOf(const device::DesktopNotification& shown) {
    const auto fileName = [](const QString& address) { return QUrl(address).fileName(); };
    return {{"title", shown.summary},
            {"text", shown.body},
            {"icon", fileName(shown.appIcon)},
            {"picture", fileName(shown.hints.value("image-path").toString())},
            {"urgency", QString::number(shown.hints.value("urgency").toUInt())},
            {"category", shown.hints.value("category").toString()},
            {"silent", shown.hints.value("suppress-sound").toBool() ? "true" : "false"}};
}

// The title must match in full, and each further pair must equal the field of that key. Pairs are
// cut at the first "=", so a text may itself contain one. A key that is not among the fields reads
// as empty.
void ExpectNotification(Playthrough& play, const Words& arguments) {
    const auto fits = [&](const device::DesktopNotification& shown) {
        const auto fields = FieldsOf(shown);
        return shown.summary == arguments[0].text && std::ranges::all_of(arguments.mid(1), [&](const Word& pair) {
                   return fields.value(pair.text.section('=', 0, 0)) == pair.text.section('=', 1);
               });
    };
    const auto& shown = play.Stepped().Tray().Shown();
    if (play.AdvanceUntil([&] { return std::ranges::any_of(shown, fits); }, kExpectLimit)) return;
    if (shown.isEmpty()) throw Error("the desktop has been asked to show no notification");
    QStringList pairs;
    for (const auto& [key, value] : FieldsOf(shown.last()).asKeyValueRange()) pairs << key + '=' + value;
    throw Error("the last notification shown has " + pairs.join(' '));
}

// Goes through the data folder, the way a second start of the program reaches the running game,
// instead of calling the game directly. Handing over only shows that the link was taken; the line
// in the log shows that the game has acted on it, and its wording here must stay the same as the
// game's.
void OpenAppLink(Playthrough& play, const Words& arguments) {
    const QString link = arguments[0].text;
    if (!device::AppLinks::HandToRunningGame(play.Device().data.Path(), link)) throw Error("the game took no link");
    const auto taken = [&] { return play.Stepped().log.Contains("Opened by a link: " + link); };
    if (!play.AdvanceUntil(taken, 1)) throw Error("the link has not reached the game");
}

void ExpectIdle(Playthrough& play, const Words& /*arguments*/) {
    if (play.CountIdleFrames() > 0) throw Error("the window keeps drawing");
}

void ShiftWallClock(Playthrough& play, const Words& arguments) {
    Clock& clock = play.Stepped().clock;
    // Hours may have a fraction, rounded to whole seconds: 1.5 adds 5400 seconds. Only the wall
    // time is set, and AdvanceUntil is not involved.
    clock.SetWallTime(clock.WallTime().addSecs(qRound64(arguments[0].Number() * 3600)));
}

void OpenEpisode(Playthrough& play, const Words& arguments) {
    const Story story = StoriesStateExtensions::Catalogue().FindStory(qRound(arguments[0].Number()));
    const EpisodePtr episode = story.FindEpisode(qRound(arguments[1].Number()));
    const Task<bool> launch = play.Stepped().Get<EpisodeStarter>().StartAsync(story, episode);
    // The order matters: the result is read only once the launch is done within the limit. A
    // launch that runs out of time and one that ends with false give the same error.
    if (!play.AdvanceUntil([&] { return launch.IsDone(); }, kWaitLimit) || !launch.Result()) {
        throw Error("the episode does not start");
    }
}

// The advert network's side: what the next loads find, a show that fails, or the viewer who closes the advert.
void SteerAdverts(Playthrough& play, const Words& arguments) {
    // The adverts belong to the device and not to the game that runs on it. The three fill
    // settings stay until another is chosen, while "fail" concerns the next show and "close" acts
    // at once, so it needs an advert on the screen.
    device::RewardedVideo& adverts = play.Device().adverts;
    const QString& how = arguments[0].text;
    if (how == "ready") {
        adverts.SetFill(device::RewardedVideo::Fill::Always);
    } else if (how == "none") {
        adverts.SetFill(device::RewardedVideo::Fill::Never);
    } else if (how == "rate") {
        adverts.SetFill(device::RewardedVideo::Fill::ByRate);
    } else if (how == "fail") {
        adverts.FailNextShow();
    } else if (how == "close") {
        if (!adverts.Current()) throw Error("no advert is showing");
        adverts.Close();
    } else {
        throw Error("expected: advert ready|none|rate|fail|close");
    }
}

// The phone's soft keyboard, which a desktop does not have: it reports itself as a phone's listener does.
void SteerKeyboard(Playthrough& play, const Words& arguments) {
    ui::NativeKeyboardManager& keyboard = play.Window().Keyboard();
    if (arguments[0].text == "hide") return keyboard.OnKeyboardHide();
    // The number is parsed only to refuse a mistyped line; the listener is given the text itself,
    // as it takes its height in that form.
    if (!ParseDouble(arguments[0].text)) throw Error("expected: keyboard PIXELS|hide");
    keyboard.OnKeyboardShow(arguments[0].text);
}

// A limit on the size of this process's files stands in for a full disk: every write that would grow a file fails
// in the kernel, as it does there, and nothing outside the process is touched.
void SetDiskFull(bool full) {
    std::signal(SIGXFSZ, SIG_IGN);  // which would end the process at the first refused write
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0) throw Error("the size of files cannot be limited");
    // Only the soft limit moves. The hard one is read first and written back unchanged, because a
    // process without privileges may raise its soft limit up to the hard one but could never raise
    // a lowered hard limit again, and the room could not be given back. Processes started while
    // the limit is on inherit it.
    limit.rlim_cur = full ? 0 : limit.rlim_max;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) throw Error("the size of files cannot be limited");
}

// One kind of line. The name may be several words, which must open the line in that order.
// `arguments` is both the text of the help and what the count is checked against, so its words
// must be separated by spaces and hold none themselves.
struct Command {
    QString name;
    QString arguments;  // Those in brackets may be left out; "..." stands for any number more.
    QString purpose;
    // A plain function pointer, so the lambdas in the table cannot capture anything: whatever they
    // need comes in through the two parameters.
    void (*run)(Playthrough& play, const Words& arguments);

    // Counts the words before the first "[" as needed and all words as the most allowed: "T
    // [SECONDS]" takes one or two. "NAME [KEY=VALUE ...]" needs one, and its "..." lifts the upper
    // bound. Empty parts are skipped so that a command without arguments counts as zero and not
    // one.
    bool Takes(qsizetype count) const {
        const qsizetype needed = arguments.section('[', 0, 0).split(' ', Qt::SkipEmptyParts).size();
        const qsizetype most = arguments.split(' ', Qt::SkipEmptyParts).size();
        return count >= needed && (count <= most || arguments.contains("..."));
    }
};

// Searched from the top, and the first name that matches decides, so a name that opens with all
// the words of another must stand before it. The functions index their needed arguments without
// checking, since the count is checked before they run; one with optional arguments must look at
// the size itself. The help lists the entries in this order.
const Command kCommands[] = {
    {"tap", "T [FINGERS]", "Taps the target once it is there and at rest; with FINGERS, with that many at once.",
     [](Playthrough& play, const Words& words) {
         if (words.size() == 1) return play.Tap(words[0]);
         play.TapWithFingers(words[0], qRound(words[1].Number()));
     }},
    {"doubletap", "T", "Taps it twice, a frame apart.",
     [](Playthrough& play, const Words& words) { play.DoubleTap(words[0]); }},
    {"drag", "T DX DY", "Drags from the target's middle, by layout units.",
     [](Playthrough& play, const Words& words) { play.Drag(words[0], {words[1].Number(), words[2].Number()}); }},
    {"swipe", "T DX DY", "The same with a finger.",
     [](Playthrough& play, const Words& words) { play.Swipe(words[0], {words[1].Number(), words[2].Number()}); }},
    {"wheel", "T DX DY", "Turns the wheel over the target, by notches.",
     [](Playthrough& play, const Words& words) {
         // Notches are whole, so fractions are rounded to the nearest: 1.6 turns the wheel by 2.
         play.Wheel(words[0], QPointF(words[1].Number(), words[2].Number()).toPoint());
     }},
    {"keyboard", "PIXELS|hide",
     "The soft keyboard opens, that many pixels of the screen high, or closes; typing needs none.", SteerKeyboard},
    {"type", "\"text\"", "Types into the focused field; \\n is Return.",
     [](Playthrough& play, const Words& words) { play.Type(words[0].text); }},
    {"key", "NAME", "Presses a key, such as Space or Return.",
     [](Playthrough& play, const Words& words) { play.PressKey(words[0].text); }},
    {"wait", "T [SECONDS]", "Lets time pass until the target is on the screen.",
     [](Playthrough& play, const Words& words) { WaitFor(play, words, true); }},
    {"gone", "T [SECONDS]", "Lets time pass until it is not.",
     [](Playthrough& play, const Words& words) { WaitFor(play, words, false); }},
    {"advance", "SECONDS", "Lets time pass.",
     [](Playthrough& play, const Words& words) { play.Advance(words[0].Number()); }},
    {"open", "STORY EPISODE", "Starts an episode from its top, without the way through the home screen.", OpenEpisode},
    {"save", "", "Writes the slot of the episode and the global save.",
     [](Playthrough& play, const Words&) {
         play.Stepped().Get<ICustomSaves>().SaveAsync();
         play.Stepped().Get<ICustomSaves>().SaveGlobalAsync(false);
     }},
    {"read", "T", "Reads on, answering what the story asks, until the target is on the screen.",
     [](Playthrough& play, const Words& words) { ReadUntil(play, words[0]); }},
    {"monkey", "ACTIONS SEED",
     "Plays at random, and fails on errors, dead screens and wrong charges. VANTOREL_MONKEY_ACTIONS, when set, "
     "takes the place of ACTIONS, and VANTOREL_MONKEY_SEED is added to SEED, for a longer run.",
     [](Playthrough& play, const Words& words) {
         // A variable that is unset or not a number reads as 0, which leaves the line's own values
         // in force. With "monkey 200 7", an actions variable of 5000 and a seed variable of 100,
         // it plays 5000 actions with seed 107. Because the seed is added and not replaced, lines
         // with different seeds stay different in a longer run.
         const int longer = qEnvironmentVariableIntValue("VANTOREL_MONKEY_ACTIONS");
         const int seed = qRound(words[1].Number()) + qEnvironmentVariableIntValue("VANTOREL_MONKEY_SEED");
         Print(Monkey(play, seed).Play(longer > 0 ? longer : qRound(words[0].Number())));
     }},
    {"tree", "", "Prints what is on the screen.", PrintTree},
    {"shot", "FILE", "Saves a screenshot.",
     [](Playthrough& play, const Words& words) { play.SaveScreenshot(words[0].text); }},
    {"expect var", "NAME VALUE", "A variable of the stories has this value.", ExpectVariable},
    {"expect pref", "NAME VALUE", "A preference has this value.", ExpectPreference},
    {"expect text", "T \"text\"", "The target shows this text; an empty one for a target that is not there.",
     ExpectText},
    {"expect log", "\"text\"", "The log holds this text.", ExpectLog},
    {"expect clipboard", "\"text\"", "The clipboard holds a text that contains this.", ExpectClipboard},
    {"expect no errors", "", "The log holds no error.",
     [](Playthrough& play, const Words&) {
         // Covers the errors logged so far and lets no time pass, so later ones need another such
         // line. The message holds them all, one to a line.
         const QStringList errors = play.Stepped().log.Lines(Log::Level::Error);
         if (!errors.isEmpty()) throw Error(errors.join('\n'));
     }},
    {"expect idle", "", "The window draws nothing for a second.", ExpectIdle},
    {"expect event", "NAME [KEY=VALUE ...]", "The backend has taken such an analytics event.", ExpectEvent},
    {"expect notification", "\"title\" [KEY=VALUE ...]",
     "The desktop has been asked to show such a notification; the keys are title, text, icon, picture (file names), "
     "urgency, category and silent.",
     ExpectNotification},
    {"link", "URL", "Opens a link of ours while the game runs, as a second start of the program with it does.",
     OpenAppLink},
    {"requests", "", "Prints the calls made so far.",
     [](Playthrough& play, const Words&) { Print(play.Stepped().Network().Describe().join('\n')); }},
    {"fail", "\"path-part\" COUNT", "Makes the next such calls fail.",
     [](Playthrough& play, const Words& words) {
         play.Stepped().Network().Fail(words[0].text, qRound(words[1].Number()));
     }},
    {"offline", "", "Makes the backend unreachable.",
     [](Playthrough& play, const Words&) { play.Stepped().SetOnline(false); }},
    {"stall", "", "Has the backend take calls and never answer, as a stopped one does.",
     [](Playthrough& play, const Words&) { play.Stepped().Network().SetSilent(true); }},
    {"online", "", "Makes it reachable and answering again.",
     [](Playthrough& play, const Words&) { play.Stepped().SetOnline(true); }},
    {"disk full", "", "Makes every write that would grow a file fail.",
     [](Playthrough&, const Words&) { SetDiskFull(true); }},
    {"disk free", "", "Gives the room back.",
     [](Playthrough&, const Words&) {
         // Undoes both "disk full" and "disk space": the first through the limit of the process,
         // the second by withdrawing the reported number. Neither is tied to the playthrough, so
         // relaunching the game does not end them.
         SetDiskFull(false);
         device::ReportFreeDiskSpace({});
     }},
    {"disk space", "BYTES", "Has the disk report that much room left, through restarts, until \"disk free\".",
     [](Playthrough&, const Words& words) { device::ReportFreeDiskSpace(qint64(words[0].Number())); }},
    {"pause", "", "Sends the game to the background.",
     [](Playthrough& play, const Words&) { play.Device().lifecycle.Pause(); }},
    {"resume", "", "Brings it back.", [](Playthrough& play, const Words&) { play.Device().lifecycle.Resume(); }},
    {"clock", "+HOURS", "Moves the date and time on, without any time being played.", ShiftWallClock},
    {"advert", "ready|none|rate|fail|close",
     "Loads of adverts find one from now on, or none, or as often as the fill rate says; the next show fails; or the "
     "viewer closes the advert on the screen.",
     SteerAdverts},
    {"restart", "", "Quits and launches the game again.", [](Playthrough& play, const Words&) { play.Relaunch(true); }},
    {"kill", "", "The same without quitting, as after a crash.",
     [](Playthrough& play, const Words&) { play.Relaunch(false); }},
    {"operator bonus", "DIAMONDS KEYS",
     "Has the operator grant the player of the game on the screen a special bonus, through the backend inside it.",
     [](Playthrough& play, const Words& words) {
         GrantSpecialBonus(play.Stepped(), qRound(words[0].Number()), qRound(words[1].Number()));
     }},
    {"operator logs", "\"text\"",
     "Has the operator read the newest debug log that the game uploaded, through the backend inside it; it must hold "
     "the text.",
     ExpectLogUpload},
    {"signin fail", "", "The next step of a sign-in sheet fails, as it does when the phone cannot reach the network.",
     [](Playthrough& play, const Words&) { play.Stepped().Get<LocalAccounts>().FailNext(); }},
    {"elsewhere", "NAME FILE",
     "Plays the journey FILE to its end in the game of another device, in a process of its own, on this game's "
     "backend; this game stays open meanwhile, taking no time.",
     [](Playthrough& play, const Words& words) { PlayElsewhere(play.Stepped(), words[0].text, words[1].text); }},
    {"device", "NAME",
     "Quits and launches the game of another device, with a player's folder of its own, on the same "
     "backend; \"first\" goes back to the journey's own.",
     [](Playthrough& play, const Words& words) { play.SwitchDevice(words[0].text); }},
};

}  // namespace

// The words of a name must equal the first words of the line, case included: "expect var gold 5"
// matches "expect var" and leaves "gold" and "5" as arguments. A line shorter than the name does
// not match, as the lengths differ, and a line without words matches nothing and ends in the
// error.
void Execute(Playthrough& play, const Words& line) {
    for (const Command& command : kCommands) {
        const QStringList name = command.name.split(' ');
        if (!std::ranges::equal(name, line.mid(0, name.size()), {}, {}, &Word::text)) continue;

        const Words arguments = line.mid(name.size());
        // Must come before the call, as the functions read their arguments by index. The message
        // gives the form that the line should have had.
        if (!command.Takes(arguments.size())) throw Error("expected: " + command.name + ' ' + command.arguments);
        command.run(play, arguments);
        // Reached only when the command has not thrown. The game is asked for again here and not
        // kept from before the call, because commands such as "restart" and "device" launch
        // another one.
        play.Stepped().clock.Settle();
        return;
    }
    throw Error("there is no such line; see --help");
}

void ExecuteAll(Playthrough& play, const QString& lines) {
    // Cuts at each ";" before quotes are looked at, so a quoted text cannot hold one here; such a
    // line has to go to Execute by itself. The first line that throws ends the run, and those
    // after it are not tried.
    for (const QString& line : lines.split(';')) Execute(play, SplitLine(line));
}

QString DescribeCommands() {
    QString text;
    for (const Command& command : kCommands) {
        // Each entry begins with a line break, so the text can follow straight after a heading.
        // The padding lines up the purposes: "wait T [SECONDS]" has 16 characters and gets 12
        // spaces. A longer form is not cut but pushes its purpose to the right.
        text += "\n  " + (command.name + ' ' + command.arguments).leftJustified(28) + ' ' + command.purpose;
    }
    return text;
}

}  // namespace drive
