#pragma once

// Helpers shared by the header tool's tests: parse a header text, expect a located error.

#include "HeaderParser.h"
#include "HeaderToolError.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace HeaderToolTest
{
    // All test headers are named "Test.h", so they include "Test.generated.h".
    inline const std::string FileName = "Source/Test.h";

    inline FHeaderFile Parse(const std::string& Source)
    {
        return ParseHeaderText(FileName, Source);
    }

    // Runs Action and checks that it fails at File:Line with a message containing Fragment.
    inline void ExpectError(const std::function<void()>& Action, const std::string& File, int Line,
        const std::string& Fragment)
    {
        try
        {
            Action();
            ADD_FAILURE() << "expected an error containing '" << Fragment << "'";
        }
        catch (const FHeaderToolError& Error)
        {
            EXPECT_EQ(Error.GetFile(), File);
            EXPECT_EQ(Error.GetLine(), Line) << Error.what();
            EXPECT_NE(Error.GetMessage().find(Fragment), std::string::npos) << Error.what();
            EXPECT_EQ(std::string(Error.what()), File + ":" + std::to_string(Line) + ": error: " + Error.GetMessage());
        }
    }
}
