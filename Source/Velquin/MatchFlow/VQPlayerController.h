#pragma once

// The in-game player controller: the input and state sub-controllers, the HUD and pause menu, the pause
// toggle, the freeze on a win, and the player's requests to the server (spawn, suicide, craft switch) with the
// login handshake.

#include "CoreMinimal.h"
#include "MatchFlow/VQPlayerController_StateManaging.h"
#include "Templates/SubclassOf.h"
#include "VQPlayerController.generated.h"

class UVQInGameMenuWidget;
class UVQInGameWidget;
class UVQPlayerInputSubController;
class UVQPlayerStateSubController;

UCLASS()
class AVQPlayerController : public AVQPlayerController_StateManaging
{
    GENERATED_BODY()

public:
    AVQPlayerController();

    // Shows the HUD on a local controller.
    void BeginPlay() override;
    // Makes the input and state sub-controllers (on every copy).
    void PostInitializeComponents() override;
    // The engine's set-up, then the input sub-controller's bindings.
    void SetupInputComponent() override;
    // The engine's input processing, then the input sub-controller's thrust.
    void PlayerTick(float DeltaTime) override;

    // Shows the pause menu when it is not on the viewport; does not pause.
    UFUNCTION(BlueprintCallable)
    void AddInGameMenuWidgetToViewport();

    // Pauses or unpauses the game with the pause menu; a refused pause changes nothing.
    UFUNCTION(BlueprintCallable)
    void TogglePause();

    // The console's HideUI and ShowUI: the HUD stays on the viewport, hidden or visible.
    void HideUI() override;
    void ShowUI() override;

    UFUNCTION(Client, Reliable)
    void Client_ServerRequestsPlayerState();
    virtual void Client_ServerRequestsPlayerState_Implementation();

    UFUNCTION(Server, Reliable, WithValidation)
    void Server_ReceivePlayerState(const FString& playerName);
    virtual bool Server_ReceivePlayerState_Validate(const FString& playerName);
    virtual void Server_ReceivePlayerState_Implementation(const FString& playerName);

    UFUNCTION(Server, Reliable, WithValidation)
    void Server_ReceiveClientWantsToSpawn();
    virtual bool Server_ReceiveClientWantsToSpawn_Validate();
    virtual void Server_ReceiveClientWantsToSpawn_Implementation();

    UFUNCTION(Server, Reliable, WithValidation)
    void Server_ReceiveClientWantsToSuicide();
    virtual bool Server_ReceiveClientWantsToSuicide_Validate();
    virtual void Server_ReceiveClientWantsToSuicide_Implementation();

    UFUNCTION(Server, Reliable, WithValidation)
    void Server_ClientWantsToSwitchToVelquin(const FString& velquinName);
    virtual bool Server_ClientWantsToSwitchToVelquin_Validate(const FString& velquinName);
    virtual void Server_ClientWantsToSwitchToVelquin_Implementation(const FString& velquinName);

    UVQPlayerInputSubController* GetInputSubController() const { return InputSubController; }
    UVQPlayerStateSubController* GetStateSubController() const { return StateSubController; }
    UVQInGameWidget* GetInGameWidget() const { return InGameWidget; }
    UVQInGameMenuWidget* GetInGameMenuWidget() const { return InGameMenuWidget; }

    UPROPERTY(EditDefaultsOnly)
    TSubclassOf<UVQInGameWidget> InGameWidgetClass;

    UPROPERTY(EditDefaultsOnly)
    TSubclassOf<UVQInGameMenuWidget> InGameMenuWidgetClass;

protected:
    // "Playing" lets move input through again; "Won" freezes the craft and ignores move input.
    void BeginNewInGamePlayerState_Implementation(FName newState, FName prevState) override;

    UPROPERTY()
    UVQPlayerInputSubController* InputSubController = nullptr;

    UPROPERTY()
    UVQPlayerStateSubController* StateSubController = nullptr;

    UPROPERTY()
    UVQInGameWidget* InGameWidget = nullptr;

    UPROPERTY()
    UVQInGameMenuWidget* InGameMenuWidget = nullptr;

private:
    void AddInGameWidgetToViewport();
    void ToggleInGameMenu();
};
