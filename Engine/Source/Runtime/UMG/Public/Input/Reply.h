#pragma once

// FReply: a widget's answer to an input event. A handled event stops travelling; an unhandled one goes on to
// the next widget on its route and, past the last widget, to the game.

#include "CoreMinimal.h"

class FReply
{
public:
    static FReply Handled() { return FReply(true); }
    static FReply Unhandled() { return FReply(false); }

    bool IsEventHandled() const { return bIsHandled; }

private:
    explicit FReply(bool bInHandled)
        : bIsHandled(bInHandled)
    {
    }

    bool bIsHandled = false;
};
