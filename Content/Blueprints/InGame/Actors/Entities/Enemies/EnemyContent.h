#pragma once

// What the content's enemies share: a solid round body that kills a craft on contact, and the craft they aim at.

#include "CoreMinimal.h"

class AActor;
class AVQInGamePawnTemplate;
class AVQVelquinTemplate;

namespace VQEnemyContent
{
// Makes the pawn's capsule a solid ball of this radius that ignores gravity (call it from the constructor).
void MakeSolidBody(AVQInGamePawnTemplate& Enemy, float Radius);

// The craft nearest to From within Range world units; null when none is that close.
AVQVelquinTemplate* FindNearestCraft(const AActor& From, float Range);
}
