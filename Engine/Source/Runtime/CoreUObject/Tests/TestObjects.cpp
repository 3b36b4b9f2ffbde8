/*
 * Supplies the bodies of the reflected test classes. Methods leave a trace such as a counter, a
 * stored argument or a distinctive result, so a caller can tell which override ran and with what.
 * The static counters are shared by all instances of their class and keep growing until something
 * resets them. The owner classes at the end show how a derived constructor steers its base's
 * default sub-objects through the object initializer.
 */
#include "TestHolders.h"
#include "TestObjects.h"

#include "UObject/Class.h"
#include "UObject/CoreNet.h"
#include "UObject/UnrealType.h"

int32 UTestObject::ConstructorRuns = 0;

UTestObject::UTestObject()
    : bFirstBit(false)
    , bSecondBit(true)
    , bThirdBit(false)
    , Title(TEXT("Untitled"))
    , State(ETestState::Idle)
{
    // Static, so it also counts runs for derived classes and for the class default object.
    ++ConstructorRuns;
}

int32 UTestObject::ComputeScore_Implementation(int32 Base)
{
    return Base + Count;
}

bool UTestObject::ServerSetCount_Validate(int32 NewCount)
{
    // Zero is accepted; -1 is refused.
    return NewCount >= 0;
}

void UTestObject::ServerSetCount_Implementation(int32 NewCount)
{
    Count = NewCount;
}

void UTestObject::ClientNotify_Implementation(const FString& Message)
{
    LastMessage = Message;
}

void UTestObject::MulticastPing_Implementation()
{
    ++PingCount;
}

void UTestObject::SetValues(bool bFlag, int32 Number, float Amount, const FString& Text)
{
    bLastFlag = bFlag;
    Count = Number;
    LastAmount = Amount;
    LastMessage = Text;
}

int32 UTestObject::AddNumbers(int32 A, int32 B)
{
    return A + B;
}

void UTestObject::OnRep_RepCount()
{
    ++PingCount;
}

FString UTestObject::Greet_Implementation(const FString& Name) const
{
    return TEXT("Hello ") + Name;
}

void UTestObject::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
    Super::GetLifetimeReplicatedProps(OutLifetimeProps);
    DOREPLIFETIME(UTestObject, RepCount);
    DOREPLIFETIME_CONDITION(UTestObject, RepSpeed, COND_SkipOwner);
}

void UTestObject::PostInitProperties()
{
    Super::PostInitProperties();
    // Title is read after the constructors have run, so this copy keeps the value of that stage
    // even if Title changes later.
    TitleAtPostInit = Title;
}

void UTestObject::PostLoad()
{
    Super::PostLoad();
    ++PostLoadCalls;
}

void UTestObject::OnRemoteCallValidationFailed(FName FunctionName)
{
    ++ValidationFailures;
    Super::OnRemoteCallValidationFailed(FunctionName);
}

int32 UTestChildObject::ComputeScore_Implementation(int32 Base)
{
    // Calls the base body directly, because ComputeScore would dispatch back to this override.
    // Base 2 with Count 3 gives (2 + 3) * 10 = 50.
    return Super::ComputeScore_Implementation(Base) * 10;
}

FString UTestChildObject::Greet_Implementation(const FString& Name) const
{
    return TEXT("Hi ") + Name;
}

int32 UTestUnrelated::Greet(int32 Times)
{
    GreetCalls += Times;
    return GreetCalls;
}

FString UTestScriptGreeter::Greet(const FString& Name) const
{
    return TEXT("Script greets ") + Name;
}

int32 UTestRoutedObject::GetFunctionCallspace(UFunction*, void*)
{
    // Both arguments are ignored: the Callspace field alone decides the route.
    return Callspace;
}

bool UTestRoutedObject::CallRemoteFunction(UFunction* Function, void* Parms)
{
    RemoteCalls.Add(Function->GetFName());
    // Functions without a NewCount parameter leave LastRemoteCount unchanged. Where it exists, it
    // is read as an int32.
    if (const UProperty* NewCount = Function->FindPropertyByName(TEXT("NewCount")))
    {
        LastRemoteCount = *NewCount->ContainerPtrToValuePtr<int32>(Parms);
    }
    return true;
}

// The base declares only a default constructor, which runs first.
UBP_TestThing_C::UBP_TestThing_C(const FObjectInitializer&)
{
    // Overwrites what the base constructor has already set, such as the title "Untitled".
    Count = 3;
    Title = TEXT("Thing");
}

int32 UBP_TestThing_C::ComputeScore_Implementation(int32 Base)
{
    // Count plays no part, as the base body is not called: Base 2 gives 200.
    return Base * 100;
}

void UBP_TestThing_C::OnPoked_Implementation(UObject* ByWhom)
{
    LastPoker = ByWhom;
}

// ---- Holders ----

int32 UTestTracked::BeginDestroyCalls = 0;
int32 UTestTracked::FinishDestroyCalls = 0;
int32 UTestTracked::Deleted = 0;

UTestTracked::~UTestTracked()
{
    ++Deleted;
}

void UTestTracked::BeginDestroy()
{
    ++BeginDestroyCalls;
    Super::BeginDestroy();
}

void UTestTracked::FinishDestroy()
{
    ++FinishDestroyCalls;
    Super::FinishDestroy();
}

void UTestTracked::ResetCounters()
{
    BeginDestroyCalls = 0;
    FinishDestroyCalls = 0;
    Deleted = 0;
}

void UTestHolder::OnChangedHandler(int32 NewValue)
{
    // Keeps the low eight bits only: 300 is stored as 44.
    Byte = static_cast<uint8>(NewValue);
}

UTestOwner::UTestOwner(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    Component = CreateDefaultSubobject<UTestComponent>(TEXT("Component"));
    Component->Owner = this;
    // Null when the initializer was told to leave this sub-object out, as UTestSpecialOwner does.
    Optional = CreateOptionalDefaultSubobject<UTestComponent>(TEXT("Optional"));
}

// The initializer must be changed before the base constructor uses it, and the names must match
// those passed there.
UTestSpecialOwner::UTestSpecialOwner(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer.SetDefaultSubobjectClass<UTestSpecialComponent>(TEXT("Component"))
                .DoNotCreateDefaultSubobject(TEXT("Optional")))
{
}
