/*
 * Spawns the particles and the sound once at the start, then sets the brightness of a point light
 * on each tick until its short life is over and the actor destroys itself. The light is the root
 * component, so its transform places both effects. StartTime, taken in BeginPlay, is the base from
 * which Tick measures age.
 */
#include "Craft/VQExplosionEffect.h"

#include "Components/PointLightComponent.h"
#include "Engine/World.h"
#include "Kismet/GameplayStatics.h"
#include "Particles/ParticleSystemComponent.h"

const FName AVQExplosionEffect::ExplosionLightName = TEXT("ExplosionLight");

AVQExplosionEffect::AVQExplosionEffect()
{
    PrimaryActorTick.bCanEverTick = true;
    ExplosionLight = CreateDefaultSubobject<UPointLightComponent>(ExplosionLightName);
    ExplosionLight->AttenuationRadius = 400.0f;
    ExplosionLight->Intensity = 500.0f;
    ExplosionLight->LightColor = FColor(255, 185, 35, 255);
    ExplosionLight->bUseInverseSquaredFalloff = false;
    ExplosionLight->CastShadows = false;
    ExplosionLight->SetVisibility(true);
    RootComponent = ExplosionLight;
    ExplosionLightFadeOut = 0.2f;
}

void AVQExplosionEffect::BeginPlay()
{
    Super::BeginPlay();
    StartTime = GetWorld()->GetTimeSeconds();
    if (ExplosionFX != nullptr)
    {
        // The emitter is not attached to this actor and destroys itself when done (the last
        // argument), so it can outlast the light.
        UParticleSystemComponent* Emitter = UGameplayStatics::SpawnEmitterAtLocation(
            this, ExplosionFX, RootComponent->GetComponentLocation(), RootComponent->GetComponentRotation(), true);
        if (Emitter != nullptr)
        {
            Emitter->SetRelativeScale3D(RootComponent->GetComponentScale());
        }
    }
    if (ExplosionSound != nullptr)
    {
        UGameplayStatics::SpawnSoundAtLocation(this, ExplosionSound, RootComponent->GetComponentLocation(),
                                               FRotator::ZeroRotator, 1.0f, 1.0f, 0.0f);
    }
}

void AVQExplosionEffect::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    const float Age = GetWorld()->GetTimeSeconds() - StartTime;
    const float Remaining = ExplosionLightFadeOut - Age;
    // Leaving here also keeps a zero life time out of the division below: with
    // ExplosionLightFadeOut at 0, Remaining is 0 or less on the first tick.
    if (Remaining <= 0.0f)
    {
        Destroy();
        return;
    }
    // The reference intensity comes from the class default object because SetIntensity overwrites
    // the instance's own value, and scaling that would compound from tick to tick. The lookup uses
    // the name the constructor gave the light.
    const AVQExplosionEffect* Defaults = GetClass()->GetDefaultObject<AVQExplosionEffect>();
    const UPointLightComponent* DefaultLight =
        Defaults != nullptr ? Cast<UPointLightComponent>(Defaults->GetDefaultSubobjectByName(ExplosionLightName))
                            : nullptr;
    if (DefaultLight != nullptr)
    {
        const float Share = Remaining / ExplosionLightFadeOut;
        ExplosionLight->SetIntensity((1.0f - Share * Share) * DefaultLight->Intensity);
    }
}
