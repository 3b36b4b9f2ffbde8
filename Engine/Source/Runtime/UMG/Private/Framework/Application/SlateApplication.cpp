/*
 * Holds one application object with a cursor that has no screen: it stores position and visibility
 * and records each such call.
 */
#include "Framework/Application/SlateApplication.h"

void FHeadlessCursor::SetPosition(int32 X, int32 Y)
{
    Position = FVector2D(static_cast<float>(X), static_cast<float>(Y));
    Calls.Add(FCall{FCall::EKind::SetPosition, X, Y, false});
}

void FHeadlessCursor::Show(bool bShow)
{
    bShown = bShow;
    Calls.Add(FCall{FCall::EKind::Show, 0, 0, bShow});
}

void FHeadlessCursor::Reset()
{
    *this = FHeadlessCursor();
}

FSlateApplication::FSlateApplication()
    : PlatformCursor(MakeShared<FHeadlessCursor>())
{
}

FSlateApplication& FSlateApplication::Get()
{
    static FSlateApplication Application;
    return Application;
}

void FSlateApplication::ResetForTesting()
{
    // Resets the cursor in place, so pointers already shared to it stay usable.
    Get().PlatformCursor->Reset();
}
