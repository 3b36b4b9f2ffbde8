#pragma once

// Run-time switches of the game, held by the game instance for the whole run; not saved.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "VQConfigurationSingleton.generated.h"

UCLASS()
class UVQConfigurationSingleton : public UObject
{
    GENERATED_BODY()

public:
    UFUNCTION(BlueprintPure)
    bool GetIsMovieCaptureModeEnabled() const { return IsMovieCaptureModeEnabled; }

    UFUNCTION(BlueprintCallable)
    void SetIsMovieCaptureModeEnabled(bool enable) { IsMovieCaptureModeEnabled = enable; }

    // Set by the console command MovieCaptureMode; scripts hide on-screen elements while it is on.
    UPROPERTY()
    bool IsMovieCaptureModeEnabled = false;
};
