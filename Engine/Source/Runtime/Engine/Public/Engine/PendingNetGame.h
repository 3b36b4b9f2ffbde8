#pragma once

// UPendingNetGame: a client on its way into a server's game. It holds the client driver while the link is
// made and the server answers with its map; the engine then loads that map as a client world, hands it the
// driver and the client logs in.

#include "CoreMinimal.h"
#include "Engine/URL.h"
#include "UObject/Object.h"
#include "PendingNetGame.generated.h"

class UNetDriver;
struct FWorldContext;

UCLASS(Transient)
class UPendingNetGame : public UObject
{
    GENERATED_BODY()

public:
    UPendingNetGame();
    explicit UPendingNetGame(const FObjectInitializer& ObjectInitializer);

    // Links to URL's host; false (and OutError) when nobody listens there.
    bool InitNetDriver(const FURL& InURL, FString& OutError);
    // Reads the server's answer. True once the server has welcomed the client (WelcomedURL is set).
    bool Tick();

    UPROPERTY()
    UNetDriver* NetDriver = nullptr;

    // The address browsed to, and the map the server plays (with the browse options) once welcomed.
    FURL URL;
    FURL WelcomedURL;
    // Set when the link failed or the server refused.
    FString ConnectionError;
};
