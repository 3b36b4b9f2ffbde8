#pragma once

// The one error type of the header tool: a message tied to a place in a header,
// printed as "file:line: error: message" so that editors and CI can jump to it.

#include <stdexcept>
#include <string>

class FHeaderToolError : public std::runtime_error
{
public:
    FHeaderToolError(const std::string& InFile, int InLine, const std::string& InMessage);

    const std::string& GetFile() const { return File; }
    int GetLine() const { return Line; }
    const std::string& GetMessage() const { return Message; }

private:
    std::string File;
    int Line;
    std::string Message;
};
