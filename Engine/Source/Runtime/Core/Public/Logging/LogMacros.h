#pragma once

// Logging: categories with a verbosity, UE_LOG, and sinks that receive every
// message.
//
// Every message that passes its category's verbosity goes to stderr as
// "Category: Verbosity: message" ("Category: message" for Log and Display)
// and to each registered FLogSink. A Fatal message is always written, then
// the program aborts. Messages are formatted by FString::Printf, so the
// arguments are type-checked the same way.
//
//   DECLARE_LOG_CATEGORY_EXTERN(LogVelquin, Log, All);   // in a header
//   DEFINE_LOG_CATEGORY(LogVelquin);                      // in one source file
//   UE_LOG(LogVelquin, Warning, TEXT("%d items"), Count);

#include "CoreTypes.h"
#include "Containers/String.h"
#include "Misc/Name.h"

#include <type_traits>

namespace ELogVerbosity
{
enum Type : uint8
{
    NoLogging = 0,
    Fatal,
    Error,
    Warning,
    Display,
    Log,
    Verbose,
    VeryVerbose,
    All = VeryVerbose,
};

// "Fatal", "Error", ... as written in the log.
const TCHAR* ToString(Type Verbosity);
}

// A log category: its name, the most verbose level it currently lets through,
// and the most verbose level compiled in. Constant-initialised, so categories
// work during static initialisation too.
class FLogCategoryBase
{
public:
    constexpr FLogCategoryBase(const TCHAR* InCategoryName, ELogVerbosity::Type InDefaultVerbosity,
                               ELogVerbosity::Type InCompileTimeVerbosity)
        : CategoryName(InCategoryName)
        , Verbosity(InDefaultVerbosity < InCompileTimeVerbosity ? InDefaultVerbosity : InCompileTimeVerbosity)
        , CompileTimeVerbosity(InCompileTimeVerbosity)
    {
    }

    FName GetCategoryName() const { return FName(CategoryName); }
    const TCHAR* GetCategoryNameText() const { return CategoryName; }
    ELogVerbosity::Type GetVerbosity() const { return Verbosity; }
    // Never above the compile-time verbosity.
    void SetVerbosity(ELogVerbosity::Type NewVerbosity)
    {
        Verbosity = NewVerbosity < CompileTimeVerbosity ? NewVerbosity : CompileTimeVerbosity;
    }
    bool IsSuppressed(ELogVerbosity::Type MessageVerbosity) const { return MessageVerbosity > Verbosity; }

private:
    const TCHAR* CategoryName;
    ELogVerbosity::Type Verbosity;
    ELogVerbosity::Type CompileTimeVerbosity;
};

template <ELogVerbosity::Type InDefaultVerbosity, ELogVerbosity::Type InCompileTimeVerbosity>
class FLogCategory : public FLogCategoryBase
{
public:
    static constexpr ELogVerbosity::Type CompileTimeVerbosity = InCompileTimeVerbosity;

    constexpr explicit FLogCategory(const TCHAR* InCategoryName)
        : FLogCategoryBase(InCategoryName, InDefaultVerbosity, InCompileTimeVerbosity)
    {
    }
};

// Receives every message that is written. Tests add one to capture messages.
class FLogSink
{
public:
    virtual ~FLogSink() = default;
    virtual void Receive(const FName& Category, ELogVerbosity::Type Verbosity, const FString& Message) = 0;
};

// Writes messages to stderr and to the registered sinks. Thread-safe; a sink
// may log or add and remove sinks from within Receive.
class FMsg
{
public:
    static void AddSink(FLogSink& Sink);
    static void RemoveSink(FLogSink& Sink);

    static void Log(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const FString& Message);
    [[noreturn]] static void LogFatal(const FLogCategoryBase& Category, const FString& Message, const char* File,
                                      int32 Line);
};

// The type of a category, named after it; UE_LOG reads its compile-time verbosity from it.
#define VQ_LOG_CATEGORY_TYPE(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
    struct FLogCategory##CategoryName \
        : public FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity> \
    { \
        constexpr FLogCategory##CategoryName() \
            : FLogCategory(TEXT(#CategoryName)) \
        { \
        } \
    }

#define DECLARE_LOG_CATEGORY_EXTERN(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
    extern VQ_LOG_CATEGORY_TYPE(CategoryName, DefaultVerbosity, CompileTimeVerbosity) CategoryName

#define DEFINE_LOG_CATEGORY(CategoryName) constinit FLogCategory##CategoryName CategoryName

#define DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
    static constinit VQ_LOG_CATEGORY_TYPE(CategoryName, DefaultVerbosity, CompileTimeVerbosity) CategoryName

#define UE_LOG(CategoryName, Verbosity, Format, ...) \
    do \
    { \
        constexpr ELogVerbosity::Type VqLogMessageVerbosity = ELogVerbosity::Verbosity; \
        if constexpr (VqLogMessageVerbosity == ELogVerbosity::Fatal) \
        { \
            ::FMsg::LogFatal(CategoryName, FString::Printf(Format __VA_OPT__(, ) __VA_ARGS__), __FILE__, __LINE__); \
        } \
        else if constexpr (VqLogMessageVerbosity \
                           <= std::remove_cvref_t<decltype(CategoryName)>::CompileTimeVerbosity) \
        { \
            if (!CategoryName.IsSuppressed(VqLogMessageVerbosity)) \
            { \
                ::FMsg::Log(CategoryName, VqLogMessageVerbosity, \
                            FString::Printf(Format __VA_OPT__(, ) __VA_ARGS__)); \
            } \
        } \
    } while (0)

// UE_LOG only when Condition holds.
#define UE_CLOG(Condition, CategoryName, Verbosity, Format, ...) \
    do \
    { \
        if (Condition) \
        { \
            UE_LOG(CategoryName, Verbosity, Format __VA_OPT__(, ) __VA_ARGS__); \
        } \
    } while (0)

// The general-purpose category.
DECLARE_LOG_CATEGORY_EXTERN(LogTemp, Log, All);
