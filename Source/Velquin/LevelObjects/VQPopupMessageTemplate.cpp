#include "LevelObjects/VQPopupMessageTemplate.h"

#include "Blueprint/UserWidget.h"
#include "Engine/World.h"
#include "Foundation/VQBlueprintArchHelper.h"
#include "Foundation/VQLocalPlayer.h"
#include "Foundation/VQNames.h"
#include "GameFramework/PlayerController.h"
#include "MatchFlow/VQInGameMode.h"
#include "MatchFlow/VQInputManagerSingleton.h"
#include "MatchFlow/VQSimpleInputBinding.h"
#include "UI/VQPopupMessageWidget.h"

AVQPopupMessageTemplate::AVQPopupMessageTemplate()
    : WidgetClass(UVQPopupMessageWidget::StaticClass())
{
    PrimaryActorTick.bCanEverTick = true;
    // Last in the frame: after the player controllers have taken the frame's input (the in-game controller
    // does so late), so that a key release counts in the frame it happens.
    PrimaryActorTick.TickGroup = TG_LastDemotable;
    bReplicates = true;
}

void AVQPopupMessageTemplate::PostInitializeComponents()
{
    Super::PostInitializeComponents();
    if (UVQInputManagerSingleton* Input = UVQBlueprintArchHelper::GetInputManagerSingleton(GetWorld()))
    {
        HideMessageKeys.Reset();
        Input->AssureInitialized();
        static const FName RespawnAction(TEXT("Respawn"));
        for (const UVQSimpleInputBinding* Binding :
             {Input->GetBindingForKeyboard(RespawnAction), Input->GetBindingForGamepad(RespawnAction)})
        {
            if (Binding == nullptr)
            {
                continue;
            }
            for (const FKey& Key : {Binding->Key, Binding->AltKey})
            {
                if (!Key.GetFName().IsNone())
                {
                    HideMessageKeys.Add(Key);
                }
            }
        }
    }
    if (HideMessageKeys.IsEmpty())
    {
        HideMessageKeys = {EKeys::SpaceBar, EKeys::Gamepad_FaceButton_Bottom};
    }
}

void AVQPopupMessageTemplate::ShowMessage()
{
    if (IsMessageShown)
    {
        return;
    }
    if (Widget == nullptr && *WidgetClass != nullptr)
    {
        Widget = CreateWidget<UVQPopupMessageWidget>(GetWorld(), WidgetClass);
    }
    if (Widget == nullptr)
    {
        return;
    }
    InitWidget();
    Widget->ShowMessage();
    IsMessageShown = true;
    ElapsedTimeSinceMessageIsShown = 0.0f;
    AVQInGameMode* Mode = GetInGameMode();
    if (IsModal && Mode != nullptr)
    {
        RequestPause(*Mode);
    }
    OnShowMessage();
}

void AVQPopupMessageTemplate::HideMessage()
{
    if (!IsMessageShown || Widget == nullptr)
    {
        return;
    }
    Widget->HideMessage();
    IsMessageShown = false;
    AVQInGameMode* Mode = GetInGameMode();
    if (IsModal && Mode != nullptr)
    {
        RequestEndOfPause(*Mode);
    }
    OnHideMessage();
    OnMessageHidden.Broadcast(this);
}

void AVQPopupMessageTemplate::InitWidget()
{
}

void AVQPopupMessageTemplate::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    if (!IsMessageShown)
    {
        return;
    }
    ElapsedTimeSinceMessageIsShown += DeltaSeconds;
    if (!IsModal)
    {
        return;
    }
    const UVQLocalPlayer* Player = UVQBlueprintArchHelper::GetLocalPlayerFromWorld(GetWorld());
    if (Player == nullptr || Player->PlayerController == nullptr ||
        MinTimeAfterWhichModalMessageCanBeHidden > ElapsedTimeSinceMessageIsShown)
    {
        return;
    }
    for (const FKey& Key : HideMessageKeys)
    {
        if (Player->PlayerController->WasInputKeyJustReleased(Key))
        {
            HideMessage();
            return;
        }
    }
}

AVQInGameMode* AVQPopupMessageTemplate::GetInGameMode() const
{
    const UWorld* World = GetWorld();
    return World != nullptr ? Cast<AVQInGameMode>(World->GetAuthGameMode()) : nullptr;
}

void AVQPopupMessageTemplate::RequestPause(AVQInGameMode& Mode)
{
    // A match that is ending keeps its "Ended": a pause now would hold it open, and the hide would revive it.
    if (Mode.PendingInGameState == VQInGameState::Ended || Mode.GetInGameState() == VQInGameState::Ended)
    {
        return;
    }
    RequestReplacedByPause = Mode.PendingInGameState;
    Mode.GotoInGameState(VQInGameState::Pause);
}

void AVQPopupMessageTemplate::RequestEndOfPause(AVQInGameMode& Mode) const
{
    // Play resumes only from the pause; a match in any other state (warming up, ending) stays where it is,
    // apart from a pause asked for that it has not entered yet, which is taken back.
    if (Mode.GetInGameState() == VQInGameState::Pause)
    {
        Mode.GotoInGameState(VQInGameState::Playing);
    }
    else if (Mode.PendingInGameState == VQInGameState::Pause)
    {
        Mode.GotoInGameState(RequestReplacedByPause);
    }
}
