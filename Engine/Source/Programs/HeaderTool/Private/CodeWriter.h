#pragma once

// Builds indented C++ text line by line, so that the generated files read like hand-written
// ones. Long calls are wrapped after their opening parenthesis.

#include <string>
#include <vector>

class FCodeWriter
{
public:
    void Line(const std::string& Text);
    void BlankLine();
    void Indent() { ++Depth; }
    void Outdent();
    // "{" on its own line, then one level deeper.
    void OpenBlock();
    // One level out, then "}" followed by Suffix (e.g. ";").
    void CloseBlock(const std::string& Suffix = "");

    // "Head(Arg1, Arg2, ...)Tail" on one line, or wrapped after "(" with the arguments packed
    // onto continuation lines when it would be longer than the line limit.
    void Call(const std::string& Head, const std::vector<std::string>& Arguments, const std::string& Tail);

    const std::string& GetText() const { return Text; }

    static constexpr std::size_t LineLimit = 120;

private:
    std::string Text;
    int Depth = 0;
};
