#pragma once

// UPackage: the outermost object of a tree of objects, named by its long package name ("/Script/Velquin",
// "/Game/Maps/MainMenu", "/Engine/Transient").

#include "UObject/Class.h"
#include "UObject/Object.h"

class UPackage : public UObject
{
    VQ_DECLARE_INTRINSIC_CLASS(UPackage, UObject)
};
