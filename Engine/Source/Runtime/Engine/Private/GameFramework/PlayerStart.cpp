/*
 * Gives the player start a scene root, and so a transform in the level, and hides the actor during
 * play.
 */
#include "GameFramework/PlayerStart.h"

APlayerStart::APlayerStart()
{
    SceneRoot = CreateDefaultSubobject<USceneComponent>(TEXT("SceneRoot"));
    RootComponent = SceneRoot;
    bHidden = true;
}

APlayerStart::APlayerStart(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    SceneRoot = CreateDefaultSubobject<USceneComponent>(TEXT("SceneRoot"));
    RootComponent = SceneRoot;
    bHidden = true;
}
