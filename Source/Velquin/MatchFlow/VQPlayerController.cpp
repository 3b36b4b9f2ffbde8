/*
 * Wires one player's session together: it creates the two sub-controllers, passes input set-up and
 * ticks to the input one, and owns the HUD and the pause menu. The input sub-controller must exist
 * before input is bound, so it is made in PostInitializeComponents and not in BeginPlay. A pause
 * goes through the engine, then the game state, then the menu. A new player state is acted on
 * after the base class has recorded it.
 */
#include "MatchFlow/VQPlayerController.h"

#include "Blueprint/UserWidget.h"
#include "Craft/VQVelquinTemplate.h"
#include "Engine/World.h"
#include "Foundation/VQNames.h"
#include "MatchFlow/VQCheatManager_InGame.h"
#include "MatchFlow/VQGameState.h"
#include "MatchFlow/VQPlayerCameraManager.h"
#include "MatchFlow/VQPlayerInputSubController.h"
#include "MatchFlow/VQPlayerStateSubController.h"
#include "UI/VQInGameMenuWidget.h"
#include "UI/VQInGameWidget.h"

AVQPlayerController::AVQPlayerController()
    : InGameWidgetClass(UVQInGameWidget::StaticClass())
    , InGameMenuWidgetClass(UVQInGameMenuWidget::StaticClass())
{
    bShowMouseCursor = true;
    bEnableClickEvents = true;
    PrimaryActorTick.bCanEverTick = true;
    // This tick group comes after the physics groups, so the thrust passed on by PlayerTick
    // reaches the movement component late in the frame.
    PrimaryActorTick.TickGroup = TG_PostUpdateWork;
    CheatClass = UVQCheatManager_InGame::StaticClass();
    PlayerCameraManagerClass = AVQPlayerCameraManager::StaticClass();
}

void AVQPlayerController::PostInitializeComponents()
{
    Super::PostInitializeComponents();
    InputSubController = NewObject<UVQPlayerInputSubController>(this);
    // The input sub-controller does nothing without PCOwner, so it is set right after creation.
    // The UPROPERTY pointers keep both objects from being garbage collected.
    InputSubController->PCOwner = this;
    StateSubController = NewObject<UVQPlayerStateSubController>(this);
    StateSubController->PCOwner = this;
}

void AVQPlayerController::SetupInputComponent()
{
    Super::SetupInputComponent();
    if (InputSubController != nullptr)
    {
        InputSubController->SetupInputComponent();
    }
}

void AVQPlayerController::PlayerTick(float DeltaTime)
{
    // The engine's tick must come first: it refreshes the axis values that the sub-controller then
    // reads.
    Super::PlayerTick(DeltaTime);
    if (InputSubController != nullptr)
    {
        InputSubController->PlayerTick(DeltaTime);
    }
}

void AVQPlayerController::BeginPlay()
{
    Super::BeginPlay();
    AddInGameWidgetToViewport();
}

void AVQPlayerController::AddInGameWidgetToViewport()
{
    if (!IsLocalPlayerController() || (InGameWidget != nullptr && InGameWidget->IsInViewport()) ||
        *InGameWidgetClass == nullptr)
    {
        return;
    }
    InGameWidget = CreateWidget<UVQInGameWidget>(GetWorld(), InGameWidgetClass);
    if (InGameWidget != nullptr)
    {
        InGameWidget->AddToViewport(0);
    }
}

void AVQPlayerController::HideUI()
{
    if (InGameWidget != nullptr)
    {
        InGameWidget->SetVisibility(ESlateVisibility::Hidden);
    }
}

void AVQPlayerController::ShowUI()
{
    if (InGameWidget != nullptr)
    {
        InGameWidget->SetVisibility(ESlateVisibility::Visible);
    }
}

void AVQPlayerController::ToggleInGameMenu()
{
    if (!IsLocalPlayerController())
    {
        return;
    }
    if (InGameMenuWidget == nullptr && *InGameMenuWidgetClass != nullptr)
    {
        // The menu is created at its first use and then reused; closing it only takes it off the
        // viewport.
        InGameMenuWidget = CreateWidget<UVQInGameMenuWidget>(GetWorld(), InGameMenuWidgetClass);
    }
    if (InGameMenuWidget == nullptr)
    {
        return;
    }
    if (InGameMenuWidget->IsInViewport())
    {
        InGameMenuWidget->RemoveFromViewport();
    }
    else
    {
        InGameMenuWidget->AddToViewport(0);
    }
}

void AVQPlayerController::AddInGameMenuWidgetToViewport()
{
    if (InGameMenuWidget == nullptr || !InGameMenuWidget->IsInViewport())
    {
        ToggleInGameMenu();
    }
}

void AVQPlayerController::TogglePause()
{
    AVQGameState* GameState = GetWorld()->GetGameState<AVQGameState>();
    if (GameState == nullptr)
    {
        return;
    }
    const bool bPause = !GameState->GetIsPaused();
    const bool bAccepted = SetPause(bPause);
    // Resuming ignores the engine's answer, but pausing needs it: if SetPause(true) returns false,
    // neither the replicated flag's owner nor the menu is touched.
    if (!bPause || bAccepted)
    {
        GameState->SetIsPaused(bPause);
        ToggleInGameMenu();
    }
}

void AVQPlayerController::BeginNewInGamePlayerState_Implementation(FName newState, FName prevState)
{
    Super::BeginNewInGamePlayerState_Implementation(newState, prevState);
    if (newState == VQInGamePlayerState::Playing)
    {
        // The engine counts these calls and stops at zero, so this takes back one earlier true,
        // such as the one from a win.
        SetIgnoreMoveInput(false);
    }
    else if (newState == VQInGamePlayerState::Won)
    {
        AVQVelquinTemplate* Velquin = Cast<AVQVelquinTemplate>(GetPawn());
        if (Velquin == nullptr)
        {
            // The player state is already Won at this point; without a craft there is nothing to
            // freeze, and move input stays as it was.
            return;
        }
        Velquin->IsUnmovableAndIndestructibleAndIgnoringInput = true;
        if (Velquin->HasAuthority())
        {
            // Replication calls an OnRep function on clients, not on the C++ server, so the
            // authority runs it by hand to get the same effects.
            Velquin->OnRep_IsUnmovableAndIndestructibleAndIgnoringInput();
        }
        SetIgnoreMoveInput(true);
    }
}
