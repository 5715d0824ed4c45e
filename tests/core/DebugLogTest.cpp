/*
 * Checks how the debug log gathers what the program logs, merges repeats and drops its oldest
 * entries. Entries come in either through the Log functions, which a living DebugLog picks up, or
 * straight through Add. Describe turns the result into lines of type, message, stack and count, so
 * one comparison covers order and content.
 */
#include <QCoreApplication>

#include "core/DebugLog.h"
#include "core/Log.h"
#include "support/Testing.h"

namespace {

// Fails only after a second, when the caller has long dropped the task and nobody is left to catch
// the error.
Task<> FailLater() {
    co_await Delay(1);
    throw Error("the wait broke");
}

QStringList Describe(const DebugLog& log) {
    QStringList entries;
    for (const DebugLogEntry& entry : log.Entries()) {
        entries << QString("%1 %2 [%3] x%4").arg(NameOf(entry.type), entry.message, entry.stack).arg(entry.count);
    }
    return entries;
}

TEST(DebugLog, EachWayOfLoggingGivesItsTypeAndAnUnawaitedTaskNamesTheCoroutineThatMadeIt) {
    Clock clock(Clock::Stepped);
    const DebugLog log;
    Log::Info("plain");
    Log::Warning("odd");
    Log::Error("wrong");
    Log::Assert("checked", "Here.cpp:3");
    FailLater();
    // Lets the delay run out, so that the error is thrown while the log still listens. The
    // expected stack holds the source position of FailLater, so moving that function changes it.
    clock.Advance(1);

    EXPECT_THAT(Describe(log), testing::ElementsAre("Log plain [] x1", "Warning odd [] x1", "Error wrong [] x1",
                                                    "Assert checked [Here.cpp:3] x1",
                                                    "Exception the wait broke [Task<> (anonymous namespace)::"
                                                    "FailLater() (at DebugLogTest.cpp:9)] x1"));
}

TEST(DebugLog, AnEqualEntryCountsUpTheFirstAndTheOldestGoPastTheCapacity) {
    DebugLog log(3);
    int announced = 0;
    QObject::connect(&log, &DebugLog::OnChanged, [&] { ++announced; });
    // Makes three distinct entries, with serials 0 to 2. The plain "a" comes three times and
    // counts up in its first place without using a serial.
    for (const auto& [message, stack] : {std::pair("a", ""), {"b", ""}, {"a", ""}, {"a", "elsewhere"}, {"a", ""}}) {
        log.Add(LogType::Warning, message, stack);
    }
    log.Add(LogType::Error, "a", "");
    // The announcement is queued, so it arrives only once events are processed.
    QCoreApplication::processEvents();

    EXPECT_THAT(Describe(log), testing::ElementsAre("Warning b [] x1", "Warning a [elsewhere] x1", "Error a [] x1"))
        << "the first a, counted three times, went when the fourth distinct entry came";
    const std::vector<DebugLogEntry> entries = log.Entries();
    EXPECT_TRUE(std::ranges::is_sorted(entries, std::less{}, &DebugLogEntry::serial));
    EXPECT_EQ(entries.back().serial, 3);
    EXPECT_EQ(announced, 1) << "once for the burst";

    log.Clear();
    log.Add(LogType::Log, "after", "");
    EXPECT_EQ(log.Entries().front().serial, 4) << "a view that follows the log never meets a serial twice";
    // "c" pushes out "after", "b" counts up where it stands, and the returning "after" then pushes
    // out "b" as the oldest.
    for (const auto& [message, stack] : {std::pair("b", ""), {"a", "elsewhere"}, {"c", ""}, {"b", ""}, {"after", ""}}) {
        log.Add(LogType::Log, message, stack);
    }
    EXPECT_THAT(Describe(log), testing::ElementsAre("Log a [elsewhere] x1", "Log c [] x1", "Log after [] x1"))
        << "what was cleared or went past the capacity counts afresh";
}

}  // namespace
