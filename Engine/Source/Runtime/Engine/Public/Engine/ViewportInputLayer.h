#pragma once

// IViewportInputLayer: what sits over the game in the viewport (the widgets). It sees every key event
// before the game does; an event it handles never reaches the game.

#include "CoreMinimal.h"

struct FInputKeyEventArgs;

class IViewportInputLayer
{
public:
    virtual ~IViewportInputLayer() = default;

    // True when the layer handled the event.
    virtual bool InputKey(const FInputKeyEventArgs& EventArgs) = 0;
    // Once a frame, also while the game is paused.
    virtual void Tick(float DeltaSeconds) = 0;
};
