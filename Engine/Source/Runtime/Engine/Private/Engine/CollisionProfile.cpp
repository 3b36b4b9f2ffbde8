/*
 * Holds the named collision presets, each an enabled state, an object type and a response per
 * channel. The constructor fills the list with the built-in presets, FindProfile searches it by
 * name, and AddProfile extends it or replaces an entry. The list lives on the class default object
 * that Get answers, so a change made through Get is seen by its other callers.
 */
#include "Engine/CollisionProfile.h"

#include "UObject/Class.h"

// Only a name: the constructor adds no profile for it, so FindProfile answers null for it until
// AddProfile supplies one.
const FName UCollisionProfile::CustomCollisionProfileName(TEXT("Custom"));
const FName UCollisionProfile::NoCollision_ProfileName(TEXT("NoCollision"));
const FName UCollisionProfile::BlockAll_ProfileName(TEXT("BlockAll"));
const FName UCollisionProfile::BlockAllDynamic_ProfileName(TEXT("BlockAllDynamic"));
const FName UCollisionProfile::OverlapAll_ProfileName(TEXT("OverlapAll"));
const FName UCollisionProfile::OverlapAllDynamic_ProfileName(TEXT("OverlapAllDynamic"));
const FName UCollisionProfile::PawnOverlapAll_ProfileName(TEXT("PawnOverlapAll"));
const FName UCollisionProfile::Pawn_ProfileName(TEXT("Pawn"));
const FName UCollisionProfile::PhysicsActor_ProfileName(TEXT("PhysicsActor"));

namespace
{
FCollisionResponseTemplate MakeProfile(FName Name, ECollisionEnabled::Type CollisionEnabled,
                                       ECollisionChannel ObjectType, ECollisionResponse Response)
{
    FCollisionResponseTemplate Profile;
    Profile.Name = Name;
    Profile.CollisionEnabled = CollisionEnabled;
    Profile.ObjectType = ObjectType;
    Profile.ResponseToChannels = FCollisionResponseContainer(Response);
    return Profile;
}
}

UCollisionProfile::UCollisionProfile()
{
    using namespace ECollisionEnabled;
    Profiles.Add(MakeProfile(NoCollision_ProfileName, NoCollision, ECC_WorldStatic, ECR_Ignore));
    Profiles.Add(MakeProfile(BlockAll_ProfileName, QueryAndPhysics, ECC_WorldStatic, ECR_Block));
    Profiles.Add(MakeProfile(BlockAllDynamic_ProfileName, QueryAndPhysics, ECC_WorldDynamic, ECR_Block));
    Profiles.Add(MakeProfile(OverlapAll_ProfileName, QueryOnly, ECC_WorldStatic, ECR_Overlap));
    Profiles.Add(MakeProfile(OverlapAllDynamic_ProfileName, QueryOnly, ECC_WorldDynamic, ECR_Overlap));
    Profiles.Add(MakeProfile(PawnOverlapAll_ProfileName, QueryOnly, ECC_Pawn, ECR_Overlap));

    // Built as a local first because one channel differs: a pawn blocks everything except
    // visibility queries, which pass through it.
    FCollisionResponseTemplate Pawn = MakeProfile(Pawn_ProfileName, QueryAndPhysics, ECC_Pawn, ECR_Block);
    Pawn.ResponseToChannels.SetResponse(ECC_Visibility, ECR_Ignore);
    Profiles.Add(Pawn);

    Profiles.Add(MakeProfile(PhysicsActor_ProfileName, QueryAndPhysics, ECC_PhysicsBody, ECR_Block));
}

UCollisionProfile* UCollisionProfile::Get()
{
    return GetMutableDefault<UCollisionProfile>();
}

// The pointer leads into the Profiles array. Adding a profile can move the array's memory, so do
// not keep the pointer across AddProfile.
const FCollisionResponseTemplate* UCollisionProfile::FindProfile(FName ProfileName) const
{
    for (const FCollisionResponseTemplate& Profile : Profiles)
    {
        if (Profile.Name == ProfileName)
        {
            return &Profile;
        }
    }
    return nullptr;
}

void UCollisionProfile::AddProfile(const FCollisionResponseTemplate& Profile)
{
    for (FCollisionResponseTemplate& Existing : Profiles)
    {
        if (Existing.Name == Profile.Name)
        {
            // Overwriting in place keeps names unique, which matters because FindProfile stops at
            // the first match.
            Existing = Profile;
            return;
        }
    }
    Profiles.Add(Profile);
}
