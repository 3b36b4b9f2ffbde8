#pragma once

// Text helpers of the game's tests.

#include "Containers/StringConv.h"
#include "CoreMinimal.h"

#include <string>

inline std::string U8(const FString& Text)
{
    return FStringConv::ToUtf8(Text);
}

inline std::string U8(const FText& Text)
{
    return FStringConv::ToUtf8(Text.ToString());
}
