#pragma once

// The game's world settings class: every map carries its summary (title, author, description, screenshot) as
// the instanced sub-object "MapSummary".

#include "CoreMinimal.h"
#include "GameFramework/WorldSettings.h"
#include "VQWorldSettings.generated.h"

class UVQMapSummary;

UCLASS(Config = game, NotPlaceable)
class AVQWorldSettings : public AWorldSettings
{
    GENERATED_BODY()

public:
    // A new world settings gets its summary here; one being loaded gets it in PostLoad.
    void PostInitProperties() override;
    void PostLoad() override;

    // Makes sure that MapSummary is a summary named "MapSummary" inside this world settings: a summary under
    // another name is replaced by a copy of it under that name; without one, an existing "MapSummary" inside
    // is taken or a new one made. Templates get none.
    virtual void CreateMapSummary();

    UVQMapSummary* GetMapSummary() const { return MapSummary; }

protected:
    UPROPERTY(VisibleAnywhere, Instanced)
    UVQMapSummary* MapSummary = nullptr;
};
