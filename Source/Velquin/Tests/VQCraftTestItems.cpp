/*
 * Builds the pawns and actors that the craft tests fly, damage and inspect. The constructors lay
 * out component trees with chosen names and rotations, while most overrides append a short text to
 * a log and then pass the same arguments on to Super. The damage events are the exception and stop
 * at the log. Entries appear in call order, so a test can compare a whole sequence of calls as
 * text. Child-actor holders also share a static queue of classes, which has to be filled before
 * they are created.
 */
#include "VQCraftTestItems.h"

#include "Components/CapsuleComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Craft/VQLandingGearComponent.h"
#include "Particles/ParticleSystemComponent.h"

AVQCraftTestInGamePawn::AVQCraftTestInGamePawn()
{
    CapsuleComponent->SetCapsuleSize(20.0f, 40.0f, false);
    Hull = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Hull"));
    Hull->SetupAttachment(CapsuleComponent);
}

void AVQCraftTestInGamePawn::ColourHull()
{
    AddMaterialsForTeamColors(Hull);
}

AVQCraftTestDamageablePawn::AVQCraftTestDamageablePawn()
{
    CapsuleComponent->SetCapsuleSize(20.0f, 40.0f, false);
    FullHealth = 1.0f;
}

void AVQCraftTestDamageablePawn::Server_HasTakenDamage_Implementation(float damage, const FDamageEvent& damageEvent,
                                                                      AController*, AActor*)
{
    // Super is not called, so the base class's own handling of the event does not run. %g drops
    // trailing zeros: a plain FDamageEvent of 2.0 gives "server taken 2 0", and a point or radial
    // event ends in a different id.
    EventLog.Add(FString::Printf(TEXT("server taken %g %d"), damage, damageEvent.GetTypeID()));
}

void AVQCraftTestDamageablePawn::Client_HasTakenDamage_Implementation(float damage, const FDamageEvent&, AController*,
                                                                      AActor*)
{
    EventLog.Add(FString::Printf(TEXT("client taken %g"), damage));
}

void AVQCraftTestDamageablePawn::Server_HasDied_Implementation(float damage, const FDamageEvent&, AController*,
                                                               AActor*)
{
    EventLog.Add(FString::Printf(TEXT("server died %g"), damage));
}

UVQCraftTestThrusterComponent::UVQCraftTestThrusterComponent()
{
    // Set in the constructor, so the class is already in place when the component is registered.
    ThrusterClass = AVQCraftTestThruster::StaticClass();
}

AVQCraftTestThrusterHolder::AVQCraftTestThrusterHolder()
{
    SetReplicates(true);
    Body = CreateDefaultSubobject<UCapsuleComponent>(TEXT("Body"));
    Body->SetCapsuleSize(20.0f, 40.0f, false);
    RootComponent = Body;
    Thruster = CreateDefaultSubobject<UVQCraftTestThrusterComponent>(TEXT("N_Thruster_Right_0"));
    Thruster->SetupAttachment(Body);
    Thruster->SetRelativeLocation(FVector(0.0f, 0.0f, -30.0f));
    // FRotator takes pitch, yaw, roll; a pitch of -90 turns the local up axis from +Z to +X.
    Thruster->SetRelativeRotation(FRotator(-90.0f, 0.0f, 0.0f));
    const TCHAR* DirectNames[] = {TEXT("N_ThrustParticles_Main"), TEXT("n_thrustparticles_small"), TEXT("Smoke")};
    for (const TCHAR* Name : DirectNames)
    {
        UParticleSystemComponent* Component = CreateDefaultSubobject<UParticleSystemComponent>(Name);
        Component->SetupAttachment(Thruster);
        Particles.Add(Component);
    }
    // The plain scene component puts the next particle system two levels below the thruster, so a
    // search of direct children does not reach it although its name has the prefix.
    USceneComponent* Nozzle = CreateDefaultSubobject<USceneComponent>(TEXT("Nozzle"));
    Nozzle->SetupAttachment(Thruster);
    UParticleSystemComponent* Deep = CreateDefaultSubobject<UParticleSystemComponent>(TEXT("N_ThrustParticles_Deep"));
    Deep->SetupAttachment(Nozzle);
    Particles.Add(Deep);
    // Runs after the last Add so that it covers all four systems, in the order Main, small, Smoke,
    // Deep. With auto-activation off, none starts merely because the actor was spawned.
    for (UParticleSystemComponent* Component : Particles)
    {
        Component->bAutoActivate = false;
    }
}

// Shared by all holders and kept between tests: entries that one test leaves behind go to the next
// holders created.
TArray<UClass*> AVQCraftTestChildActorHolder::NextChildClasses;

AVQCraftTestChildActorHolder::AVQCraftTestChildActorHolder()
{
    RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
    Holder = CreateDefaultSubobject<UVQCraftTestChildActorComponent>(TEXT("Holder"));
    Holder->SetupAttachment(RootComponent);
    // The engine also runs this constructor for the class default object, which would use up an
    // entry without the flag check. With A and B queued, the first spawned holder takes A, the
    // second takes B, and a third sets no class.
    if (!HasAnyFlags(RF_ClassDefaultObject) && !NextChildClasses.IsEmpty())
    {
        Holder->SetChildActorClass(NextChildClasses[0]);
        NextChildClasses.RemoveAt(0);
    }
}

AVQCraftTestThruster::AVQCraftTestThruster()
{
    // Without a root component the actor would have no transform to place or attach.
    RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
}

AVQCraftTestMovablePawn::AVQCraftTestMovablePawn()
{
    CapsuleComponent->SetCapsuleSize(20.0f, 40.0f, false);
    // Simulation lets forces move the capsule, and with gravity off no fall is mixed into the
    // motion a test measures.
    CapsuleComponent->SetSimulatePhysics(true);
    CapsuleComponent->SetEnableGravity(false);
    // The rotations turn the local up axis: none leaves it at +Z, a roll of 180 gives -Z, a pitch
    // of 90 gives -X and a pitch of -90 gives +X.
    const struct
    {
        const TCHAR* Name;
        FRotator Rotation;
    } Thrusters[] = {
        {TEXT("N_Thruster_Up_0"), FRotator(0.0f, 0.0f, 0.0f)},
        {TEXT("n_thruster_up_1"), FRotator(0.0f, 0.0f, 0.0f)},
        {TEXT("N_Thruster_Down_0"), FRotator(0.0f, 0.0f, 180.0f)},
        {TEXT("N_Thruster_Left_0"), FRotator(90.0f, 0.0f, 0.0f)},
        {TEXT("N_Thruster_Right_0"), FRotator(-90.0f, 0.0f, 0.0f)},
        {TEXT("N_Thruster_UpExtra"), FRotator(0.0f, 0.0f, 0.0f)},
    };
    for (const auto& Entry : Thrusters)
    {
        UVQThrusterComponent* Thruster = CreateDefaultSubobject<UVQThrusterComponent>(Entry.Name);
        Thruster->SetupAttachment(CapsuleComponent);
        Thruster->SetRelativeRotation(Entry.Rotation);
    }
}

UVQThrusterComponent* AVQCraftTestMovablePawn::FindThruster(const TCHAR* Name) const
{
    TArray<UVQThrusterComponent*> Thrusters;
    GetComponents<UVQThrusterComponent>(Thrusters);
    for (UVQThrusterComponent* Thruster : Thrusters)
    {
        // FString's == ignores case, so asking for "N_Thruster_Up_1" finds the thruster named in
        // lower case. A name that matches nothing gives null.
        if (Thruster->GetName() == FString(Name))
        {
            return Thruster;
        }
    }
    return nullptr;
}

void AVQCraftTestMovablePawn::StartInputTick_Implementation()
{
    // Logged ahead of Super, so whatever the base class triggers from here is noted after "start".
    InputLog.Add(TEXT("start"));
    Super::StartInputTick_Implementation();
}

void AVQCraftTestMovablePawn::EndInputTick_Implementation()
{
    InputLog.Add(TEXT("end"));
    Super::EndInputTick_Implementation();
}

void AVQCraftTestMovablePawn::PlayerRequestApplyUpwardsThrusters(float power)
{
    // The four requests build one line together and must come in the order up, down, left, right.
    // This one assigns, which drops any unfinished line, and the next two append. Powers of 1, 0,
    // 0.5 and 0 end as "apply 1 0 0.5 0".
    PendingApply = FString::Printf(TEXT("apply %g"), power);
    Super::PlayerRequestApplyUpwardsThrusters(power);
}

void AVQCraftTestMovablePawn::PlayerRequestApplyDownwardsThrusters(float power)
{
    PendingApply += FString::Printf(TEXT(" %g"), power);
    Super::PlayerRequestApplyDownwardsThrusters(power);
}

void AVQCraftTestMovablePawn::PlayerRequestApplyLeftwardsThrusters(float power)
{
    PendingApply += FString::Printf(TEXT(" %g"), power);
    Super::PlayerRequestApplyLeftwardsThrusters(power);
}

void AVQCraftTestMovablePawn::PlayerRequestApplyRightwardsThrusters(float power)
{
    // The last of the four completes the line and moves it to the log. PendingApply keeps its text
    // until the next upwards request overwrites it.
    InputLog.Add(PendingApply + FString::Printf(TEXT(" %g"), power));
    Super::PlayerRequestApplyRightwardsThrusters(power);
}

AVQCraftTestFuelPawn::AVQCraftTestFuelPawn()
{
    MaxFuel = 250.0f;
    CapsuleComponent->SetCapsuleSize(20.0f, 40.0f, false);
    const struct
    {
        const TCHAR* Name;
        // The two burning rates differ, so sums of 10, 30 and 40 tell the first, the second and
        // both apart; the zero entry adds nothing to a sum.
        float Consumption;
    } Thrusters[] = {{TEXT("N_Thruster_Up_0"), 10.0f}, {TEXT("N_Thruster_Up_1"), 30.0f}, {TEXT("N_Thruster_Up_Free"), 0.0f}};
    for (const auto& Entry : Thrusters)
    {
        UVQThrusterComponent* Thruster = CreateDefaultSubobject<UVQThrusterComponent>(Entry.Name);
        Thruster->SetupAttachment(CapsuleComponent);
        Thruster->SetFuelConsumptionPerSecond(Entry.Consumption);
    }
}

// Reads and clears in one pass: a second call returns an empty string unless a thruster has fired
// in between. Names are joined by single spaces in the order GetComponents gives them, as in
// "N_Thruster_Up_0 N_Thruster_Up_1".
FString AVQCraftTestFuelPawn::TakeFired()
{
    TArray<UVQThrusterComponent*> Thrusters;
    GetComponents<UVQThrusterComponent>(Thrusters);
    FString Fired;
    for (UVQThrusterComponent* Thruster : Thrusters)
    {
        if (Thruster->GetDidReceiveFireThrusterThisInputTick())
        {
            Fired += (Fired.IsEmpty() ? TEXT("") : TEXT(" ")) + Thruster->GetName();
            Thruster->SetDidReceiveFireThrusterThisInputTick(false);
        }
    }
    return Fired;
}

AVQCraftTestLandablePawn::AVQCraftTestLandablePawn()
{
    CapsuleComponent->SetCapsuleSize(20.0f, 40.0f, false);
    CapsuleComponent->SetSimulatePhysics(true);
    CapsuleComponent->SetEnableGravity(false);
    IsFuelConsumptionDisabled = true;
    Gear = CreateDefaultSubobject<UVQLandingGearComponent>(TEXT("Gear"));
    Gear->SetupAttachment(CapsuleComponent);
    // AddDynamic binds by function name through reflection, so the handler must stay a UFUNCTION.
    Gear->OnIsLandedChanged.AddDynamic(this, &AVQCraftTestLandablePawn::HeardIsLandedChanged);
}

void AVQCraftTestLandablePawn::ApplyLeftwardsThrusters_Implementation(float power)
{
    // Noted before Super, so the entry proves the call and its power, not that any thrust
    // resulted.
    Log.Add(FString::Printf(TEXT("left %g"), power));
    Super::ApplyLeftwardsThrusters_Implementation(power);
}

void AVQCraftTestLandablePawn::ApplyRightwardsThrusters_Implementation(float power)
{
    Log.Add(FString::Printf(TEXT("right %g"), power));
    Super::ApplyRightwardsThrusters_Implementation(power);
}

void AVQCraftTestLandablePawn::ApplyUpwardsThrusters_Implementation(float power)
{
    Log.Add(FString::Printf(TEXT("up %g"), power));
    Super::ApplyUpwardsThrusters_Implementation(power);
}

void AVQCraftTestLandablePawn::HeardIsLandedChanged(UVQLandingGearComponent*, bool bIsLanded)
{
    // Goes to the same log as the thruster calls, which keeps their order relative to landing
    // visible.
    Log.Add(bIsLanded ? TEXT("landed true") : TEXT("landed false"));
}
