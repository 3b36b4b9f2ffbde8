#pragma once

// A handle on one reflected property of a placeable item's class, with a display name and an editable flag.
// It reads and writes the value on the actor it is given, typed or as text, for three kinds: bool, int32 and
// float. A property of any other kind, or a name the class does not have, gives a handle of none of the kinds,
// which answers empty values and ignores writes. Every value operation checks that the actor holds the
// property, so a handle used with an actor of another class changes nothing.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "VQInGameProperty.generated.h"

class AActor;
class UProperty;

UCLASS()
class UVQInGameProperty : public UObject
{
    GENERATED_BODY()

public:
    // The wrapped property; null when the item's class has no property of the requested name.
    UPROPERTY()
    UProperty* Prop = nullptr;

    UPROPERTY()
    FText FriendlyName;

    UPROPERTY()
    bool IsUserEditable = false;

    // The property's declared name; empty for a handle without a property.
    UFUNCTION(BlueprintCallable)
    FString GetPropertyName();

    UFUNCTION(BlueprintPure)
    FText GetFriendlyName() const;

    UFUNCTION(BlueprintPure)
    bool GetIsUserEditable() const;

    UFUNCTION(BlueprintCallable)
    bool IsBoolProperty();

    UFUNCTION(BlueprintCallable)
    bool IsIntProperty();

    UFUNCTION(BlueprintCallable)
    bool IsFloatProperty();

    // The value in the actor; false, 0 or 0.0 when the property is not of that kind or not in the actor.
    UFUNCTION(BlueprintCallable)
    bool GetBoolValue(AActor* actor);

    UFUNCTION(BlueprintCallable)
    int32 GetIntValue(AActor* actor);

    UFUNCTION(BlueprintCallable)
    float GetFloatValue(AActor* actor);

    // Writes the value when the property is of that kind and in the actor, then reruns the actor's
    // construction scripts (also when the value did not change); otherwise does nothing.
    UFUNCTION(BlueprintCallable)
    void SetBoolValue(AActor* actor, bool value);

    UFUNCTION(BlueprintCallable)
    void SetIntValue(AActor* actor, int32 value);

    UFUNCTION(BlueprintCallable)
    void SetFloatValue(AActor* actor, float value);

    // "true"/"false", the decimal integer, or the float as FString::SanitizeFloat writes it; "" otherwise.
    UFUNCTION(BlueprintCallable)
    FString GetValueAsString(AActor* actor);

    // Bool: true only for exactly "true"; int: FCString::Atoi; float: FCString::Atof; otherwise nothing.
    UFUNCTION(BlueprintCallable)
    void SetValueFromString(AActor* actor, FString value);

private:
    // The wrapped property as TPropertyClass when it is of that kind, else null.
    template <class TPropertyClass>
    const TPropertyClass* GetPropertyOfKind() const;
    // As above, and only when Actor is an instance of a class that has the property.
    template <class TPropertyClass>
    const TPropertyClass* GetPropertyOfKindIn(const AActor* Actor) const;
};
