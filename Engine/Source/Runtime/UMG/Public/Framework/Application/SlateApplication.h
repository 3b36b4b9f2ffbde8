#pragma once

// FSlateApplication: the application side of the widget layer. Headless it holds the platform cursor, a
// recording stand-in for the mouse pointer of the desktop.

#include "CoreMinimal.h"
#include "Math/Vector2D.h"
#include "Templates/SharedPointer.h"

// The desktop's mouse pointer.
class ICursor
{
public:
    virtual ~ICursor() = default;

    // In desktop pixels.
    virtual FVector2D GetPosition() const = 0;
    virtual void SetPosition(int32 X, int32 Y) = 0;
    virtual void Show(bool bShow) = 0;
};

// The cursor of a machine without a desktop: keeps the position and the shown flag and records every call.
class FHeadlessCursor : public ICursor
{
public:
    struct FCall
    {
        enum class EKind : uint8
        {
            SetPosition,
            Show,
        };

        EKind Kind = EKind::SetPosition;
        int32 X = 0;
        int32 Y = 0;
        bool bShow = false;

        bool operator==(const FCall& Other) const = default;
    };

    FVector2D GetPosition() const override { return Position; }
    void SetPosition(int32 X, int32 Y) override;
    void Show(bool bShow) override;

    bool IsShown() const { return bShown; }
    const TArray<FCall>& GetCalls() const { return Calls; }
    // Back to the start: shown at (0, 0), no calls.
    void Reset();

private:
    FVector2D Position = FVector2D(0.0f, 0.0f);
    bool bShown = true;
    TArray<FCall> Calls;
};

class FSlateApplication
{
public:
    static FSlateApplication& Get();
    static bool IsInitialized() { return true; }

    TSharedPtr<ICursor> GetPlatformCursor() const { return PlatformCursor; }
    FHeadlessCursor& GetHeadlessCursor() const { return *PlatformCursor; }

    // The cursor back to its start state, between tests.
    static void ResetForTesting();

private:
    FSlateApplication();

    TSharedPtr<FHeadlessCursor> PlatformCursor;
};
