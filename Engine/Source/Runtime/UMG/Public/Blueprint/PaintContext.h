#pragma once

// FPaintContext: what one widget's paint step receives: its geometry and the layer it paints on. Headless:
// nothing is drawn, the context only carries the layer count on to the next widget.

#include "CoreMinimal.h"
#include "Layout/Geometry.h"

struct FPaintContext
{
    FPaintContext(const FGeometry& InAllottedGeometry, int32 InLayerId)
        : AllottedGeometry(InAllottedGeometry)
        , LayerId(InLayerId)
        , MaxLayer(InLayerId)
    {
    }

    const FGeometry& AllottedGeometry;
    int32 LayerId;
    // The highest layer the widget painted on.
    int32 MaxLayer;
};
