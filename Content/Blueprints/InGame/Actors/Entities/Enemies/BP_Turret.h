#pragma once

// A gun turret fixed to a wall. Its behaviour tree keeps the nearest craft within FireRange in the blackboard key
// "TargetCraft" and, again and again, waits FireIntervalSeconds and shoots a shell at that craft.

#include "CoreMinimal.h"
#include "LevelObjects/VQTurretEnemy.h"
#include "Templates/SubclassOf.h"
#include "BP_Turret.generated.h"

class AVQProjectileTemplate;

UCLASS(meta = (ContentPackage = "/Game/Blueprints/InGame/Actors/Entities/Enemies/BP_Turret"))
class ABP_Turret_C : public AVQTurretEnemy
{
    GENERATED_BODY()

public:
    ABP_Turret_C();

    // Builds the turret's behaviour tree before the engine hands the turret to its AI controller.
    void PostInitializeComponents() override;

    // The blackboard key of the craft the turret aims at.
    static const FName TargetCraftKey;

    // Shoots one shell at the target; the shell, or null when none could be spawned.
    AVQProjectileTemplate* FireAt(const AActor& Target);

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float FireIntervalSeconds = 2.0f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float FireRange = 1500.0f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float ShellSpeed = 1200.0f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    TSubclassOf<AVQProjectileTemplate> ShellClass;
};
