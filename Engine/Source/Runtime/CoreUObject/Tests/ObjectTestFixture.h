#pragma once

// The fixture of the object model's tests: every test starts from the registered classes only (the objects of
// the previous test freed, class default objects rebuilt on use), and helpers for exact text comparisons and
// captured output.

#include "Containers/StringConv.h"
#include "Logging/LogMacros.h"
#include "Misc/OutputDevice.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "TestHolders.h"
#include "TestObjects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline std::string U8(const FString& String)
{
    return FStringConv::ToUtf8(String);
}

class FObjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UTestObject::ConstructorRuns = 0;
        UTestTracked::ResetCounters();
    }

    void TearDown() override { UObjectTesting::ResetForTesting(); }
};

// Collects the messages of one log category.
class FLogCapture : public FLogSink
{
public:
    explicit FLogCapture(const TCHAR* InCategory)
        : Category(InCategory)
    {
        FMsg::AddSink(*this);
    }
    ~FLogCapture() override { FMsg::RemoveSink(*this); }

    void Receive(const FName& InCategory, ELogVerbosity::Type, const FString& Message) override
    {
        if (InCategory == Category)
        {
            Messages.push_back(U8(Message));
        }
    }

    std::vector<std::string> Messages;

private:
    FName Category;
};

// Keeps what a console command writes.
class FCapturedOutput : public FOutputDevice
{
public:
    void Serialize(const TCHAR* Text, ELogVerbosity::Type, const FName&) override
    {
        Lines.push_back(U8(FString(Text)));
    }

    std::vector<std::string> Lines;
};
