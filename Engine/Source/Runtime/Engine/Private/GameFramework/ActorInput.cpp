// AActor's input: an actor joins a player controller's input stack with its own input component.

#include "Components/InputComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/PlayerController.h"

// Creates the input component on first use and keeps it for later calls. A null controller leaves
// everything as it was.
void AActor::EnableInput(APlayerController* PlayerController)
{
    if (PlayerController == nullptr)
    {
        return;
    }
    if (InputComponent == nullptr)
    {
        InputComponent = NewObject<UInputComponent>(this, UInputComponent::StaticClass());
        InputComponent->RegisterComponent();
    }
    else
    {
        // Once on the stack at most.
        PlayerController->PopInputComponent(InputComponent);
    }
    // Because an existing component was popped first, enabling again moves it to the top of the
    // stack.
    PlayerController->PushInputComponent(InputComponent);
}

// With a null controller, the component is popped from every player controller in the world. It
// isn't destroyed, so EnableInput can push it again.
void AActor::DisableInput(APlayerController* PlayerController)
{
    if (InputComponent == nullptr)
    {
        return;
    }
    if (PlayerController != nullptr)
    {
        PlayerController->PopInputComponent(InputComponent);
        return;
    }
    if (const UWorld* World = GetWorld())
    {
        for (FConstPlayerControllerIterator It = World->GetPlayerControllerIterator(); It; ++It)
        {
            (*It)->PopInputComponent(InputComponent);
        }
    }
}

float AActor::GetInputAxisValue(FName InputAxisName) const
{
    return InputComponent != nullptr ? InputComponent->GetAxisValue(InputAxisName) : 0.0f;
}
