/*
 * Sends log messages to stderr and then to the registered sinks, all under one registry lock.
 * Sinks are held as plain pointers without ownership, so each must be removed before it is
 * destroyed. LogFatal takes the same path and then aborts the process.
 */
#include "Logging/LogMacros.h"

#include "Containers/StringConv.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

DEFINE_LOG_CATEGORY(LogTemp);

namespace
{
struct FSinkRegistry
{
    // Recursive because Log holds it while calling Receive, and a sink may log or add or remove
    // sinks from there on the same thread.
    std::recursive_mutex Mutex;
    std::vector<FLogSink*> Sinks;

    bool Contains(FLogSink* Sink) const { return std::find(Sinks.begin(), Sinks.end(), Sink) != Sinks.end(); }
};

// Never destroyed, so that messages logged by static destructors still work.
FSinkRegistry& GetSinkRegistry()
{
    static FSinkRegistry* Registry = new FSinkRegistry();
    return *Registry;
}
}

const TCHAR* ELogVerbosity::ToString(Type Verbosity)
{
    switch (Verbosity)
    {
    case NoLogging: return TEXT("NoLogging");
    case Fatal: return TEXT("Fatal");
    case Error: return TEXT("Error");
    case Warning: return TEXT("Warning");
    case Display: return TEXT("Display");
    case Log: return TEXT("Log");
    case Verbose: return TEXT("Verbose");
    case VeryVerbose: return TEXT("VeryVerbose");
    }
    return TEXT("Unknown");
}

void FMsg::AddSink(FLogSink& Sink)
{
    FSinkRegistry& Registry = GetSinkRegistry();
    const std::lock_guard<std::recursive_mutex> Lock(Registry.Mutex);
    // Adding a sink twice has no further effect, so it gets each message once.
    if (!Registry.Contains(&Sink))
    {
        Registry.Sinks.push_back(&Sink);
    }
}

// Waits for a Log call running on another thread, so after returning to its caller no such call is
// still using the sink. Removing an unknown sink does nothing.
void FMsg::RemoveSink(FLogSink& Sink)
{
    FSinkRegistry& Registry = GetSinkRegistry();
    const std::lock_guard<std::recursive_mutex> Lock(Registry.Mutex);
    Registry.Sinks.erase(std::remove(Registry.Sinks.begin(), Registry.Sinks.end(), &Sink), Registry.Sinks.end());
}

void FMsg::Log(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const FString& Message)
{
    FSinkRegistry& Registry = GetSinkRegistry();
    const std::lock_guard<std::recursive_mutex> Lock(Registry.Mutex);

    FString Line = FString(Category.GetCategoryNameText()) + TEXT(": ");
    // Ordinary levels get no label: a warning prints as "Category: Warning: text", a Display
    // message as "Category: text".
    if (Verbosity != ELogVerbosity::Log && Verbosity != ELogVerbosity::Display)
    {
        Line += ELogVerbosity::ToString(Verbosity);
        Line += TEXT(": ");
    }
    Line += Message;
    std::fprintf(stderr, "%s\n", TCHAR_TO_UTF8(*Line));

    // A sink may remove sinks while it receives: walk a copy, skipping those removed meanwhile.
    const FName CategoryName = Category.GetCategoryName();
    // A sink added during delivery is not in this copy and first receives the next message.
    const std::vector<FLogSink*> Sinks = Registry.Sinks;
    for (FLogSink* Sink : Sinks)
    {
        if (Registry.Contains(Sink))
        {
            // Sinks get the bare message, without the category and level prefix printed above.
            Sink->Receive(CategoryName, Verbosity, Message);
        }
    }
}

void FMsg::LogFatal(const FLogCategoryBase& Category, const FString& Message, const char* File, int32 Line)
{
    // Logged first so that the sinks receive the message before abort ends the process.
    Log(Category, ELogVerbosity::Fatal, Message);
    std::fprintf(stderr, "Fatal error [%s:%d]\n", File, Line);
    std::fflush(stderr);
    std::abort();
}
