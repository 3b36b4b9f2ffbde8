// The headless platform cursor keeps where it was put and whether it shows, and records every call.

#include "Framework/Application/SlateApplication.h"

#include <gtest/gtest.h>

TEST(PlatformCursor, RecordsPositionAndShownState)
{
    // The application is shared by the whole test program, so calls recorded earlier would spoil
    // the exact comparison below.
    FSlateApplication::ResetForTesting();
    TSharedPtr<ICursor> Cursor = FSlateApplication::Get().GetPlatformCursor();
    ASSERT_TRUE(Cursor.IsValid());
    Cursor->SetPosition(640, 360);
    Cursor->Show(false);
    Cursor->SetPosition(-1, -1);

    // The reference is read again after the second reset, so the test relies on the reset clearing
    // this same cursor object in place.
    const FHeadlessCursor& Headless = FSlateApplication::Get().GetHeadlessCursor();
    EXPECT_EQ(Cursor->GetPosition(), FVector2D(-1.0f, -1.0f));
    EXPECT_FALSE(Headless.IsShown());
    using EKind = FHeadlessCursor::FCall::EKind;
    // Each record has the same fields; those that a call does not use stay at zero or false.
    const TArray<FHeadlessCursor::FCall> Expected = {
        {EKind::SetPosition, 640, 360, false}, {EKind::Show, 0, 0, false}, {EKind::SetPosition, -1, -1, false}};
    EXPECT_EQ(Headless.GetCalls(), Expected);

    FSlateApplication::ResetForTesting();
    EXPECT_TRUE(Headless.IsShown());
    EXPECT_EQ(Headless.GetCalls().Num(), 0);
}
