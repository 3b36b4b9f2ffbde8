/*
 * Checks the way a log message travels from the macros through its category's verbosity filter to
 * the registered sinks and to stderr. The fixture registers a capturing sink before each test, and
 * the tests compare what it collected. Categories and the sink list are shared by the whole
 * process, so the fixture unregisters its sink and restores the changed verbosities. Fatal is
 * tested apart from the fixture, because it ends the process.
 */
#include "Logging/LogMacros.h"

#include "StringTestHelpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The second argument is the verbosity a category starts with and the third is the compile-time
// cap, which SetVerbosity can't exceed.
DECLARE_LOG_CATEGORY_EXTERN(LogTestExtern, Log, All);
DEFINE_LOG_CATEGORY(LogTestExtern);
DEFINE_LOG_CATEGORY_STATIC(LogTestQuiet, Warning, All);
// The cap, Warning, is stricter than the starting level, Log, so the cap decides what gets
// through.
DEFINE_LOG_CATEGORY_STATIC(LogTestCompiledOut, Log, Warning);

namespace
{
struct FCapturedMessage
{
    std::string Category;
    ELogVerbosity::Type Verbosity;
    std::string Message;

    // Memberwise equality lets a test compare the whole list of messages in one expectation.
    bool operator==(const FCapturedMessage&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// FCapturedMessage.
void PrintTo(const FCapturedMessage& Message, std::ostream* Stream)
{
    *Stream << Message.Category << "/" << U8(ELogVerbosity::ToString(Message.Verbosity)) << ": " << Message.Message;
}

class FCapturingSink : public FLogSink
{
public:
    // Converts everything to owned strings, since the references are only sure to be valid during
    // the call.
    void Receive(const FName& Category, ELogVerbosity::Type Verbosity, const FString& Message) override
    {
        Messages.push_back({U8(Category.ToString()), Verbosity, U8(Message)});
    }

    std::vector<FCapturedMessage> Messages;
};

// Captures what the sinks receive; restores the verbosities the tests change.
class LogTest : public testing::Test
{
protected:
    void SetUp() override { FMsg::AddSink(Sink); }

    void TearDown() override
    {
        // Messages are delivered to this very object, so it has to be unregistered before the
        // fixture is destroyed.
        FMsg::RemoveSink(Sink);
        LogTemp.SetVerbosity(ELogVerbosity::Log);
        LogTestQuiet.SetVerbosity(ELogVerbosity::Warning);
        LogTestCompiledOut.SetVerbosity(ELogVerbosity::Log);
    }

    FCapturingSink Sink;
};

// A doubled percent sign shrinks to one even when no arguments follow, so the text is treated as a
// format string either way.
TEST_F(LogTest, SinkReceivesFormattedMessages)
{
    UE_LOG(LogTemp, Warning, TEXT("%d items of %s at %.2f"), 3, TEXT("cargo"), 1.5);
    UE_LOG(LogTestExtern, Log, TEXT("plain 100%%"));
    UE_LOG(LogTemp, Error, TEXT("no arguments"));
    const std::vector<FCapturedMessage> Expected = {
        {"LogTemp", ELogVerbosity::Warning, "3 items of cargo at 1.50"},
        {"LogTestExtern", ELogVerbosity::Log, "plain 100%"},
        {"LogTemp", ELogVerbosity::Error, "no arguments"},
    };
    EXPECT_EQ(Sink.Messages, Expected);
}

// A message passes if it is at least as severe as the category's current level. LogTestQuiet lets
// Error and Warning through, and LogTemp drops Verbose until raised to VeryVerbose, then drops
// Warning once lowered to Error.
TEST_F(LogTest, CategoryVerbosityFiltersMessages)
{
    UE_LOG(LogTestQuiet, Error, TEXT("error"));
    UE_LOG(LogTestQuiet, Warning, TEXT("warning"));
    UE_LOG(LogTestQuiet, Display, TEXT("display"));
    UE_LOG(LogTestQuiet, Log, TEXT("log"));
    UE_LOG(LogTemp, Verbose, TEXT("verbose"));
    LogTemp.SetVerbosity(ELogVerbosity::VeryVerbose);
    UE_LOG(LogTemp, VeryVerbose, TEXT("very verbose"));
    LogTemp.SetVerbosity(ELogVerbosity::Error);
    UE_LOG(LogTemp, Warning, TEXT("warning after"));

    std::vector<std::string> Received;
    for (const FCapturedMessage& Message : Sink.Messages)
    {
        Received.push_back(Message.Message);
    }
    EXPECT_EQ(Received, (std::vector<std::string>{"error", "warning", "very verbose"}));
}

TEST_F(LogTest, CompileTimeVerbosityCapsTheCategory)
{
    // The request is cut down to the Warning cap instead of being rejected, and GetVerbosity
    // reports the reduced level.
    LogTestCompiledOut.SetVerbosity(ELogVerbosity::VeryVerbose);
    EXPECT_EQ(LogTestCompiledOut.GetVerbosity(), ELogVerbosity::Warning);
    UE_LOG(LogTestCompiledOut, Log, TEXT("compiled out"));
    UE_LOG(LogTestCompiledOut, Warning, TEXT("kept"));
    ASSERT_EQ(Sink.Messages.size(), 1u);
    EXPECT_EQ(Sink.Messages[0].Message, "kept");
}

TEST_F(LogTest, ConditionalLogOnlyWhenTheConditionHolds)
{
    int32 Evaluations = 0;
    // The increment shows how often the condition runs. One evaluation leaves the counter at 1, so
    // this line is silent and the next one logs; a second evaluation would break both the next
    // condition and the final count.
    UE_CLOG(++Evaluations > 5, LogTemp, Warning, TEXT("not written"));
    UE_CLOG(Evaluations == 1, LogTemp, Warning, TEXT("written %d"), Evaluations);
    ASSERT_EQ(Sink.Messages.size(), 1u);
    EXPECT_EQ(Sink.Messages[0].Message, "written 1");
    EXPECT_EQ(Evaluations, 1);
}

// Display and Log lines carry only the category, while the other levels tested also name the
// verbosity.
TEST_F(LogTest, StderrLineNamesCategoryAndVerbosity)
{
    struct FCase
    {
        ELogVerbosity::Type Verbosity;
        const char* Expected;
    };
    const FCase Cases[] = {
        {ELogVerbosity::Error, "LogTemp: Error: message \xC3\x84\n"},
        {ELogVerbosity::Warning, "LogTemp: Warning: message \xC3\x84\n"},
        {ELogVerbosity::Display, "LogTemp: message \xC3\x84\n"},
        {ELogVerbosity::Log, "LogTemp: message \xC3\x84\n"},
        {ELogVerbosity::Verbose, "LogTemp: Verbose: message \xC3\x84\n"},
    };
    LogTemp.SetVerbosity(ELogVerbosity::All);
    for (const FCase& Case : Cases)
    {
        // GoogleTest permits one stderr capture at a time, so each pass must collect its output
        // before the next begins. U+00C4 is expected as the UTF-8 bytes C3 84.
        testing::internal::CaptureStderr();
        FMsg::Log(LogTemp, Case.Verbosity, FString(TEXT("message \u00C4")));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), Case.Expected);
    }
}

// Removes another sink while receiving a message.
class FRemovingSink : public FLogSink
{
public:
    explicit FRemovingSink(FLogSink& InVictim)
        : Victim(InVictim)
    {
    }

    // Changes the sink list while a message is being delivered. It also removes itself, so
    // Received stops at 1.
    void Receive(const FName&, ELogVerbosity::Type, const FString&) override
    {
        ++Received;
        FMsg::RemoveSink(Victim);
        FMsg::RemoveSink(*this);
    }

    FLogSink& Victim;
    int32 Received = 0;
};

TEST_F(LogTest, SinkRemovedDuringAMessageReceivesNoMore)
{
    // The fixture's sink is taken out and added again after Remover, so that Remover is called
    // first and can remove it before its turn.
    FMsg::RemoveSink(Sink);
    FRemovingSink Remover(Sink);
    FMsg::AddSink(Remover);
    FMsg::AddSink(Sink);
    // The second registration checks that one RemoveSink call is enough to stop delivery. TearDown
    // then removes a sink that is no longer registered, which must be harmless.
    FMsg::AddSink(Sink);
    UE_LOG(LogTemp, Warning, TEXT("first"));
    UE_LOG(LogTemp, Warning, TEXT("second"));
    EXPECT_EQ(Remover.Received, 1);
    EXPECT_TRUE(Sink.Messages.empty());
}

// EXPECT_DEATH runs the statement in a child process and matches the pattern against its stderr,
// so the abort doesn't end the test run.
TEST(LogDeathTest, FatalWritesTheMessageAndAborts)
{
    EXPECT_DEATH(UE_LOG(LogTemp, Fatal, TEXT("boom %d"), 7), "LogTemp: Fatal: boom 7");
}
}
