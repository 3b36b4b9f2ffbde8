/*
 * Funnels the logging helpers into one virtual Serialize, which is all a concrete device has to
 * implement.
 */
#pragma once

// A receiver of text output: console command replies and errors.

#include "CoreTypes.h"
#include "Containers/String.h"
#include "Logging/LogMacros.h"
#include "Misc/Name.h"

class FOutputDevice
{
public:
    virtual ~FOutputDevice() = default;

    virtual void Serialize(const TCHAR* Text, ELogVerbosity::Type Verbosity, const FName& Category) = 0;

    void Log(const TCHAR* Text) { Serialize(Text, ELogVerbosity::Log, FName()); }
    void Log(const FString& Text) { Serialize(*Text, ELogVerbosity::Log, FName()); }
    // Formats into a temporary FString first, so Serialize must not keep the Text pointer after it
    // returns.
    template <typename... ArgTypes>
    void Logf(const TCHAR* Format, const ArgTypes&... Args)
    {
        Log(FString::Printf(Format, Args...));
    }
};
