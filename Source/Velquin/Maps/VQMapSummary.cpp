/*
 * Gives new summaries placeholder texts and derives the stored screenshot path from the texture on
 * request.
 */
#include "Maps/VQMapSummary.h"

#include "Engine/Texture2D.h"

UVQMapSummary::UVQMapSummary()
    : Title(TEXT("Unknown"))
    , Author(TEXT("Unknown"))
    , Description(FText::FromString(TEXT("Unknown")))
{
}

void UVQMapSummary::PreSave()
{
    ScreenshotReference = Screenshot != nullptr ? Screenshot->GetPathName() : FString();
}
