/*
 * Builds the full printable line once for the base class, so what() can be printed as is, while
 * the accessors keep the parts.
 */
#include "HeaderToolError.h"

namespace
{
    std::string FormatError(const std::string& File, int Line, const std::string& Message)
    {
        return File + ":" + std::to_string(Line) + ": error: " + Message;
    }
}

FHeaderToolError::FHeaderToolError(const std::string& InFile, int InLine, const std::string& InMessage)
    : std::runtime_error(FormatError(InFile, InLine, InMessage))
    , File(InFile)
    , Line(InLine)
    , Message(InMessage)
{
}
