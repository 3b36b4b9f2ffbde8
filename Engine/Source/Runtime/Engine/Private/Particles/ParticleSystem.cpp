/*
 * Defines the two constructors of UParticleSystem, neither of which adds steps of its own.
 */
#include "Particles/ParticleSystem.h"

UParticleSystem::UParticleSystem() = default;

UParticleSystem::UParticleSystem(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}
