#pragma once

// A wall that builds its own mesh: the construction script of a script subclass describes it as vertical
// segments (a position x with a bottom and a top height), grouped into numbered sections, by calling
// AddSegmentToSection before this class's OnConstruction runs. Each section is extruded to the wall's thickness
// in depth (Y), closed at both ends, given planar texture coordinates and collision, and handed to the
// procedural mesh component. A construction that adds nothing to a section leaves that section's mesh as it was.

#include "CoreMinimal.h"
#include "LevelObjects/ProceduralWallSectionInfo.h"
#include "LevelObjects/VQWallTemplate.h"
#include "VQProceduralWallTemplate.generated.h"

class UProceduralMeshComponent;

UCLASS()
class AVQProceduralWallTemplate : public AVQWallTemplate
{
    GENERATED_BODY()

public:
    AVQProceduralWallTemplate();

    void PostInitializeComponents() override;
    // Builds every section that received segments since the last construction, then forgets the segments. A
    // script subclass adds its segments first and then calls this.
    void OnConstruction(const FTransform& Transform) override;

    UProceduralMeshComponent* GetProceduralMeshComponent() const { return ProceduralMeshComponent; }

protected:
    // Appends a segment at x from zLow to zHigh to the section and joins it to the section's previous segment
    // with a front, a back, a top and a bottom quad.
    UFUNCTION(BlueprintCallable)
    void AddSegmentToSection(int32 sectionIndex, float x, float zLow, float zHigh);

    // Closes the section at both ends and makes (or replaces) its mesh section, with collision.
    void RebuildSection(int32 sectionIndex);

    // The first segment as one cap, the last one, taken in reverse, as the other.
    void AddSectionEndCaps(FProceduralWallSectionInfo& sectionInfo);

    UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
    UProceduralMeshComponent* ProceduralMeshComponent = nullptr;

    // Depth along Y, centred on the actor.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float WallThickness = 350.0f;

    // Texture coordinates per world unit.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float TextureScale = 0.01f;

    // The segments of the construction under way, by section, in the order the sections were first reached.
    UPROPERTY()
    TMap<int32, FProceduralWallSectionInfo> SectionInfosBySectionIndex;
};
