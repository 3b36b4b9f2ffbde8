/*
 * Builds the list of replicated elements of a class by matching each registered index to the
 * property whose index range holds it. Entries and DefaultValues grow together, so one index
 * serves both.
 */
#include "Net/NetClassLayout.h"

#include "Net/NetValueCodec.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

TSharedPtr<FNetClassLayout> FNetClassLayout::Build(const UClass* Class)
{
    TSharedPtr<FNetClassLayout> Layout(new FNetClassLayout());
    const UObject* Defaults = Class->GetDefaultObject();
    TArray<FLifetimeProperty> Lifetime;
    Defaults->GetLifetimeReplicatedProps(Lifetime);

    const TArray<UProperty*>& Replicated = Class->GetReplicatedProperties();
    for (const FLifetimeProperty& Registered : Lifetime)
    {
        if (Registered.Condition == COND_Never)
        {
            continue;
        }
        for (UProperty* Property : Replicated)
        {
            // A property with RepIndex 5 and ArrayDim 3 covers 5 to 7, so a registered index of 6
            // gives element 1.
            const int32 Element = static_cast<int32>(Registered.RepIndex) - Property->RepIndex;
            if (Element >= 0 && Element < Property->ArrayDim)
            {
                Layout->Entries.Add(FEntry{Property, Element, Registered.Condition, Registered.RepNotifyCondition});
                Layout->DefaultValues.Add(FNetValueCodec::EncodeDefault(*Property, Defaults, Element));
                break;
            }
        }
    }
    return Layout;
}
