/*
 * Builds the test actors' component trees in their constructors, where each picks its root and
 * hosts name the class of their child, and records component events in counters that the tests
 * read.
 */
#include "ComponentTestActors.h"

AComponentTestActor::AComponentTestActor()
{
    Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
    SetRootComponent(Root);
}

AChildActorHost::AChildActorHost()
{
    Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
    SetRootComponent(Root);
    Child = CreateDefaultSubobject<UChildActorComponent>(TEXT("Child"));
    Child->SetupAttachment(Root);
    Child->SetChildActorClass(AComponentTestActor::StaticClass());
}

ASelfNestingActor::ASelfNestingActor()
{
    Child = CreateDefaultSubobject<UChildActorComponent>(TEXT("Child"));
    SetRootComponent(Child);
    // This only stores the class; spawning waits for registration, so the constructor does not
    // call itself.
    Child->SetChildActorClass(ASelfNestingActor::StaticClass());
}

void UComponentEventListener::OnParticleSystemFinished(UParticleSystemComponent* PSystem)
{
    ++ParticleSystemsFinished;
    LastFinished = PSystem;
}

void UComponentEventListener::OnAudioFinished()
{
    ++AudioFinished;
}
