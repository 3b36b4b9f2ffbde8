/*
 * Defines the shared attachment and detachment rule sets and converts between them. An attach
 * location becomes attachment rules, and attachment rules become the detachment rules that undo
 * them, decided separately for location, rotation and scale.
 */
#include "Engine/EngineTypes.h"

const FAttachmentTransformRules FAttachmentTransformRules::KeepRelativeTransform(EAttachmentRule::KeepRelative,
                                                                                 false);
const FAttachmentTransformRules FAttachmentTransformRules::KeepWorldTransform(EAttachmentRule::KeepWorld, false);
// Location and rotation snap while scale keeps its world value, so a scaled target does not resize
// what is attached to it.
const FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetNotIncludingScale(
    EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget, EAttachmentRule::KeepWorld, false);
const FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetIncludingScale(EAttachmentRule::SnapToTarget,
                                                                                      false);

const FDetachmentTransformRules FDetachmentTransformRules::KeepRelativeTransform(EDetachmentRule::KeepRelative,
                                                                                 true);
const FDetachmentTransformRules FDetachmentTransformRules::KeepWorldTransform(EDetachmentRule::KeepWorld, true);

namespace
{
// Detaching has no snap: SnapToTarget becomes KeepWorld, so a snapped part stays where it is in
// the world when it is let go.
EDetachmentRule DetachmentRuleFor(EAttachmentRule Rule)
{
    return Rule == EAttachmentRule::KeepRelative ? EDetachmentRule::KeepRelative : EDetachmentRule::KeepWorld;
}
}

// Parts may end up with different rules: a KeepRelative location with a SnapToTarget rotation
// gives KeepRelative and KeepWorld.
FDetachmentTransformRules::FDetachmentTransformRules(const FAttachmentTransformRules& AttachmentRules,
                                                     bool bInCallModify)
    : LocationRule(DetachmentRuleFor(AttachmentRules.LocationRule)),
      RotationRule(DetachmentRuleFor(AttachmentRules.RotationRule)),
      ScaleRule(DetachmentRuleFor(AttachmentRules.ScaleRule)), bCallModify(bInCallModify)
{
}

FAttachmentTransformRules ToAttachmentRules(EAttachLocation::Type AttachType, bool bWeldSimulatedBodies)
{
    switch (AttachType)
    {
    case EAttachLocation::KeepWorldPosition:
        return FAttachmentTransformRules(EAttachmentRule::KeepWorld, bWeldSimulatedBodies);
    case EAttachLocation::SnapToTarget:
        return FAttachmentTransformRules(EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget,
                                         EAttachmentRule::KeepWorld, bWeldSimulatedBodies);
    case EAttachLocation::SnapToTargetIncludingScale:
        return FAttachmentTransformRules(EAttachmentRule::SnapToTarget, bWeldSimulatedBodies);
    // Shares the return after the switch with values that match no case, so every input yields a
    // rule set.
    case EAttachLocation::KeepRelativeOffset:
        break;
    }
    return FAttachmentTransformRules(EAttachmentRule::KeepRelative, bWeldSimulatedBodies);
}
