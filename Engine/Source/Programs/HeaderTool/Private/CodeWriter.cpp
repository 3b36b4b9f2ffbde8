/*
 * Appends to one growing string. Blocks and calls are written through Line, which turns the
 * current depth into four spaces per level, so each Indent needs its Outdent for later lines to
 * sit correctly.
 */
#include "CodeWriter.h"

void FCodeWriter::Line(const std::string& Line)
{
    Text.append(static_cast<std::size_t>(Depth) * 4, ' ');
    Text += Line;
    Text += '\n';
}

void FCodeWriter::BlankLine()
{
    // Two trailing newlines mean the last line is already blank, so repeated calls leave just one.
    const bool bAfterBlank = Text.size() >= 2 && Text.compare(Text.size() - 2, 2, "\n\n") == 0;
    if (!Text.empty() && !bAfterBlank)
    {
        Text += '\n';
    }
}

void FCodeWriter::Outdent()
{
    // Depth stays at zero or above because Line converts it to an unsigned count.
    if (Depth > 0)
    {
        --Depth;
    }
}

void FCodeWriter::OpenBlock()
{
    Line("{");
    Indent();
}

void FCodeWriter::CloseBlock(const std::string& Suffix)
{
    Outdent();
    Line("}" + Suffix);
}

void FCodeWriter::Call(const std::string& Head, const std::vector<std::string>& Arguments, const std::string& Tail)
{
    const std::size_t IndentWidth = static_cast<std::size_t>(Depth) * 4;
    std::string Joined;
    for (const std::string& Argument : Arguments)
    {
        Joined += (Joined.empty() ? "" : ", ") + Argument;
    }
    const std::string OneLine = Head + "(" + Joined + ")" + Tail;
    // The indentation counts too: at depth 2, up to 112 characters stay on one line.
    if (IndentWidth + OneLine.size() <= LineLimit)
    {
        Line(OneLine);
        return;
    }

    // Pack the arguments onto lines one level deeper than the call.
    std::vector<std::string> Lines{Head + "("};
    std::string Current;
    const std::size_t ContinuationWidth = IndentWidth + 4;
    for (std::size_t Index = 0; Index < Arguments.size(); ++Index)
    {
        const bool bLast = Index + 1 == Arguments.size();
        const std::string Piece = Arguments[Index] + (bLast ? ")" + Tail : ",");
        // The extra 1 is the joining space. A piece too long for any line is not split but gets
        // its own.
        if (!Current.empty() && ContinuationWidth + Current.size() + 1 + Piece.size() > LineLimit)
        {
            Lines.push_back(Current);
            Current.clear();
        }
        Current += (Current.empty() ? "" : " ") + Piece;
    }
    if (Arguments.empty())
    {
        Current = ")" + Tail;
    }
    Lines.push_back(Current);

    Line(Lines.front());
    Indent();
    for (std::size_t Index = 1; Index < Lines.size(); ++Index)
    {
        Line(Lines[Index]);
    }
    Outdent();
}
