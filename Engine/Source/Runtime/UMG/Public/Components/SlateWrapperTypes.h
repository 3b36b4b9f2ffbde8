#pragma once

// Value types of the widget layer shared by many widgets.

#include "CoreMinimal.h"
#include "Input/Reply.h"
#include "UObject/ObjectMacros.h"
#include "SlateWrapperTypes.generated.h"

// Whether a widget is shown and whether the pointer can hit it.
UENUM(BlueprintType)
enum class ESlateVisibility : uint8
{
    // Shown, and the pointer can hit it.
    Visible,
    // Not shown and takes no space.
    Collapsed,
    // Not shown, but takes its space.
    Hidden,
    // Shown; neither it nor its children can be hit.
    HitTestInvisible,
    // Shown; it cannot be hit, its children can.
    SelfHitTestInvisible,
};

// A script event's answer to an input event: wraps the widget reply.
USTRUCT(BlueprintType)
struct FEventReply
{
    GENERATED_BODY()

    FEventReply(bool bIsHandled = false)
        : NativeReply(bIsHandled ? FReply::Handled() : FReply::Unhandled())
    {
    }

    FReply NativeReply;
};
