#pragma once

// One team of a match: its number, name and colour. Replicated to every client.

#include "CoreMinimal.h"
#include "GameFramework/Info.h"
#include "Math/Color.h"
#include "VQTeamState.generated.h"

UCLASS()
class AVQTeamState : public AInfo
{
    GENERATED_BODY()

public:
    AVQTeamState();

    void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

    UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly, ReplicatedUsing = OnRep_TeamNum)
    int32 TeamNum = -1;

    UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly, Replicated)
    FString TeamName;

    UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly, Replicated)
    FLinearColor TeamColor = FLinearColor(0.0f, 0.0f, 0.0f, 0.0f);

protected:
    // A client enters the team in its game state's list when the number arrives.
    UFUNCTION()
    void OnRep_TeamNum();
};
