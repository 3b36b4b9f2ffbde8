/*
 * Follows reflected functions along their calling routes: direct event calls, ProcessEvent and
 * Invoke with a parameter block, text commands, and net functions routed by a callspace. Tests
 * that build a parameter block keep one order: size it from ParmsSize, initialize it, write the
 * arguments, call, read the result, destroy the parameters. Most results are read back from
 * members that the called functions change. The last test leaves calls aside and compares a
 * class's replicated properties with the lifetime entries its objects report.
 */
#include "ObjectTestFixture.h"

#include "UObject/Class.h"
#include "UObject/CoreNet.h"
#include "UObject/UnrealType.h"

namespace
{
using FunctionEventTest = FObjectTest;
using FunctionRemoteCallTest = FObjectTest;
using FunctionExecTest = FObjectTest;
using FunctionReplicationTest = FObjectTest;

TEST_F(FunctionEventTest, FunctionsAreFoundByNameWithTheirFlagsAndParameters)
{
    UTestObject* Object = NewObject<UTestObject>();
    // Written in lower case on purpose, since the lookup by name ignores case.
    UFunction* ComputeScore = Object->FindFunction(TEXT("computescore"));
    ASSERT_NE(ComputeScore, nullptr);
    EXPECT_TRUE(ComputeScore->HasAllFunctionFlags(FUNC_Native | FUNC_Event | FUNC_BlueprintEvent));
    // The return value counts as a parameter: Base and the result make 2.
    EXPECT_EQ(ComputeScore->NumParms, 2);
    EXPECT_EQ(ComputeScore->GetOwnerClass(), UTestObject::StaticClass());
    ASSERT_NE(ComputeScore->GetReturnProperty(), nullptr);
    EXPECT_EQ(ComputeScore->GetReturnProperty()->GetClass(), UIntProperty::StaticClass());

    UFunction* Server = Object->FindFunction(TEXT("ServerSetCount"));
    EXPECT_TRUE(Server->HasAllFunctionFlags(FUNC_Net | FUNC_NetServer | FUNC_NetReliable | FUNC_NetValidate));
    EXPECT_TRUE(Object->FindFunction(TEXT("MulticastPing"))->HasAnyFunctionFlags(FUNC_NetMulticast));
    EXPECT_FALSE(Object->FindFunction(TEXT("MulticastPing"))->HasAnyFunctionFlags(FUNC_NetReliable));
    EXPECT_TRUE(Object->FindFunction(TEXT("SetValues"))->HasAnyFunctionFlags(FUNC_Exec));
    EXPECT_TRUE(Object->FindFunction(TEXT("AddNumbers"))->HasAnyFunctionFlags(FUNC_Static));
    EXPECT_EQ(Object->FindFunction(TEXT("NotAFunction")), nullptr);

    const UProperty* Message = Object->FindFunction(TEXT("ClientNotify"))->FindPropertyByName(TEXT("Message"));
    ASSERT_NE(Message, nullptr);
    // A parameter taken by const reference carries the const and the reference flag beside the
    // plain parameter flag.
    EXPECT_TRUE(Message->HasAllPropertyFlags(CPF_Parm | CPF_ConstParm | CPF_ReferenceParm));

    // Inherited functions are found on the subclass.
    EXPECT_EQ(NewObject<UTestChildObject>()->FindFunction(TEXT("ComputeScore")), ComputeScore);
}

TEST_F(FunctionEventTest, NativeEventsRunTheImplementationOrTheSubclassOverride)
{
    UTestObject* Base = NewObject<UTestObject>();
    Base->Count = 2;
    // The base implementation adds Count to the argument: 2 + 5 = 7.
    EXPECT_EQ(Base->ComputeScore(5), 7);

    UTestChildObject* Child = NewObject<UTestChildObject>();
    Child->Count = 2;
    // Count and argument are as before, but the answer is ten times as large, (2 + 5) * 10 = 70,
    // so the call reached the subclass implementation.
    EXPECT_EQ(Child->ComputeScore(5), 70);

    UBP_TestThing_C* Thing = NewObject<UBP_TestThing_C>();
    EXPECT_EQ(Thing->ComputeScore(5), 500);
}

TEST_F(FunctionEventTest, ProcessEventWithAParameterBlockReachesTheOverride)
{
    UTestChildObject* Child = NewObject<UTestChildObject>();
    Child->Count = 1;
    UFunction* Function = Child->FindFunction(TEXT("ComputeScore"));
    // Neither cast is checked at run time. They hold because ComputeScore takes and returns an
    // int32, so both properties are UIntProperty.
    const UIntProperty* Base = static_cast<const UIntProperty*>(Function->FindPropertyByName(TEXT("Base")));
    const UIntProperty* Result = static_cast<const UIntProperty*>(Function->GetReturnProperty());

    TArray<uint8> Parms;
    // The block is plain bytes, as many as the function asks for. InitializeParms must run before
    // an argument is written, and DestroyParms after the result has been read, because a parameter
    // type may own memory.
    Parms.SetNumZeroed(Function->ParmsSize);
    Function->InitializeParms(Parms.GetData());
    Base->SetPropertyValue_InContainer(Parms.GetData(), 4);
    Child->ProcessEvent(Function, Parms.GetData());
    // The result comes back in the caller's block. Count 1 plus Base 4 is 5, and the subclass
    // multiplies by ten, which gives 50.
    EXPECT_EQ(Result->GetPropertyValue_InContainer(Parms.GetData()), 50);
    Function->DestroyParms(Parms.GetData());
}

TEST_F(FunctionEventTest, ProcessEventWithoutAParameterBlockUsesDefaultParameters)
{
    UTestObject* Object = NewObject<UTestObject>();
    Object->Count = 9;
    // Without a block the parameter takes its zero value. Count starts at 9, so the 0 afterwards
    // shows that the function did run.
    Object->ProcessEvent(Object->FindFunction(TEXT("ServerSetCount")), nullptr);
    EXPECT_EQ(Object->Count, 0);
}

TEST_F(FunctionEventTest, ImplementableEventsDoNothingUntilAContentClassOverridesThem)
{
    UTestObject* Base = NewObject<UTestObject>();
    // Nothing overrides the event on this class, so the call just has to return; there is no
    // result to check.
    Base->OnPoked(Base);

    UBP_TestThing_C* Thing = NewObject<UBP_TestThing_C>();
    Thing->OnPoked(Base);
    EXPECT_EQ(Thing->LastPoker, Base);
}

TEST_F(FunctionEventTest, StaticFunctionsRunThroughTheirDescriptor)
{
    UTestObject* Object = NewObject<UTestObject>();
    FCapturedOutput Output;
    UFunction* Function = Object->FindFunction(TEXT("AddNumbers"));
    TArray<uint8> Parms;
    Parms.SetNumZeroed(Function->ParmsSize);
    Function->InitializeParms(Parms.GetData());
    // The arguments are parsed from text straight into their slots in the block. After Invoke the
    // return slot holds 20 + 22 = 42.
    Function->FindPropertyByName(TEXT("A"))->ImportText_InContainer(TEXT("20"), Parms.GetData(), 0, PPF_None, Object);
    Function->FindPropertyByName(TEXT("B"))->ImportText_InContainer(TEXT("22"), Parms.GetData(), 0, PPF_None, Object);
    Function->Invoke(Object, Parms.GetData());
    EXPECT_EQ(*Function->GetReturnProperty()->ContainerPtrToValuePtr<int32>(Parms.GetData()), 42);
    Function->DestroyParms(Parms.GetData());
}

TEST_F(FunctionRemoteCallTest, RunsLocallyWithValidationInAPlainObject)
{
    UTestObject* Object = NewObject<UTestObject>();
    Object->ServerSetCount(8);
    EXPECT_EQ(Object->Count, 8);
    EXPECT_EQ(Object->ValidationFailures, 0);

    // Capturing starts after the accepted call, so the single message expected below belongs to
    // the rejected one.
    FLogCapture Log(TEXT("LogUObject"));
    // Validation refuses -1 before the implementation runs: Count keeps its 8, the failure counter
    // goes up by one and the log names the function.
    Object->ServerSetCount(-1);
    EXPECT_EQ(Object->Count, 8);
    EXPECT_EQ(Object->ValidationFailures, 1);
    ASSERT_EQ(Log.Messages.size(), 1u);
    EXPECT_NE(Log.Messages[0].find("ServerSetCount"), std::string::npos);

    Object->ClientNotify(TEXT("welcome"));
    EXPECT_EQ(U8(Object->LastMessage), "welcome");
    Object->MulticastPing();
    EXPECT_EQ(Object->PingCount, 1);
}

TEST_F(FunctionRemoteCallTest, TheCallspaceDecidesWhereANetCallRuns)
{
    UTestRoutedObject* Routed = NewObject<UTestRoutedObject>();

    // With Remote alone the body does not run here. Count stays 0, and the argument 5 is seen on
    // the remote side.
    Routed->Callspace = FunctionCallspace::Remote;
    Routed->ServerSetCount(5);
    EXPECT_EQ(Routed->Count, 0);
    EXPECT_EQ(Routed->LastRemoteCount, 5);

    // Callspace values combine as bits. With both set, the call runs here and is also recorded as
    // a remote call.
    Routed->Callspace = FunctionCallspace::Remote | FunctionCallspace::Local;
    Routed->MulticastPing();
    EXPECT_EQ(Routed->PingCount, 1);

    // An absorbed call goes nowhere: the message stays empty and RemoteCalls gets no entry, which
    // is why three net calls leave two records.
    Routed->Callspace = FunctionCallspace::Absorbed;
    Routed->ClientNotify(TEXT("dropped"));
    EXPECT_TRUE(Routed->LastMessage.IsEmpty());

    ASSERT_EQ(Routed->RemoteCalls.Num(), 2);
    EXPECT_EQ(U8(Routed->RemoteCalls[0].ToString()), "ServerSetCount");
    EXPECT_EQ(U8(Routed->RemoteCalls[1].ToString()), "MulticastPing");

    // Events that are not net functions ignore the callspace.
    Routed->Count = 1;
    // The callspace is still Absorbed here, so the answer 1 + 1 = 2 shows that the call was not
    // dropped.
    EXPECT_EQ(Routed->ComputeScore(1), 2);
}

TEST_F(FunctionExecTest, ReadsBoolIntFloatAndStringArguments)
{
    UTestObject* Object = NewObject<UTestObject>();
    FCapturedOutput Output;
    // Arguments are separated by spaces, but the last string parameter takes the rest of the line,
    // so "hello there" arrives whole without quotes.
    EXPECT_TRUE(Object->CallFunctionByNameWithArguments(TEXT("SetValues true -12 2.5 hello there"), Output, nullptr));
    EXPECT_TRUE(Object->bLastFlag);
    EXPECT_EQ(Object->Count, -12);
    EXPECT_EQ(Object->LastAmount, 2.5f);
    EXPECT_EQ(U8(Object->LastMessage), "hello there");

    // The function name ignores case, 0 reads as false, and the quotes around the text are
    // removed.
    EXPECT_TRUE(Object->CallFunctionByNameWithArguments(TEXT("setvalues 0 7 1 \"quoted text\""), Output, nullptr));
    EXPECT_FALSE(Object->bLastFlag);
    EXPECT_EQ(U8(Object->LastMessage), "quoted text");
    EXPECT_TRUE(Output.Lines.empty());
}

TEST_F(FunctionExecTest, MissingTrailingArgumentsTakeTheDeclaredDefaultsOrZero)
{
    UTestObject* Object = NewObject<UTestObject>();
    // Starts at 99 so that the 0 below shows the missing argument was passed as zero and the
    // function ran.
    Object->Count = 99;
    FCapturedOutput Output;
    EXPECT_TRUE(Object->CallFunctionByNameWithArguments(TEXT("SetValues yes"), Output, nullptr));
    EXPECT_TRUE(Object->bLastFlag);
    EXPECT_EQ(Object->Count, 0);
    EXPECT_EQ(Object->LastAmount, 0.0f);
    EXPECT_EQ(U8(Object->LastMessage), "none");
}

TEST_F(FunctionExecTest, RefusesUnknownNonExecFunctionsAndUnreadableArguments)
{
    UTestObject* Object = NewObject<UTestObject>();
    Object->Count = 5;
    FCapturedOutput Output;
    EXPECT_FALSE(Object->CallFunctionByNameWithArguments(TEXT("NoSuchCommand 1"), Output, nullptr));
    // This function exists but has no FUNC_Exec flag, so a text command may not reach it by
    // default.
    EXPECT_FALSE(Object->CallFunctionByNameWithArguments(TEXT("ServerSetCount 1"), Output, nullptr));
    EXPECT_FALSE(Object->CallFunctionByNameWithArguments(TEXT(""), Output, nullptr));
    EXPECT_EQ(Object->Count, 5);

    // "maybe" is not a bool, and "lots" in the next call is not a number. One unreadable argument
    // stops the whole call, so Count is still 5.
    EXPECT_FALSE(Object->CallFunctionByNameWithArguments(TEXT("SetValues maybe 1 1 x"), Output, nullptr));
    EXPECT_FALSE(Object->CallFunctionByNameWithArguments(TEXT("SetValues true lots 1 x"), Output, nullptr));
    EXPECT_EQ(Object->Count, 5);
    // Two lines for two unreadable arguments; the refused names further up add nothing to the
    // output.
    EXPECT_EQ(Output.Lines.size(), 2u);

    // The final true lifts the exec requirement, so the function refused above now runs.
    EXPECT_TRUE(Object->CallFunctionByNameWithArguments(TEXT("ServerSetCount 3"), Output, nullptr, true));
    EXPECT_EQ(Object->Count, 3);
}

TEST_F(FunctionReplicationTest, LifetimePropertiesListTheReplicatedMembersWithConditions)
{
    UTestObject* Object = NewObject<UTestObject>();
    TArray<FLifetimeProperty> Lifetime;
    Object->GetLifetimeReplicatedProps(Lifetime);
    ASSERT_EQ(Lifetime.Num(), 2);

    const TArray<UProperty*>& Replicated = UTestObject::StaticClass()->GetReplicatedProperties();
    ASSERT_EQ(Replicated.Num(), 2);
    EXPECT_EQ(U8(Replicated[0]->GetName()), "RepCount");
    EXPECT_EQ(U8(Replicated[1]->GetName()), "RepSpeed");
    // The two lists are compared position by position, so lifetime entries have to be reported in
    // the order of the class's replicated properties.
    EXPECT_EQ(Lifetime[0].RepIndex, Replicated[0]->RepIndex);
    EXPECT_EQ(Lifetime[0].Condition, COND_None);
    EXPECT_EQ(Lifetime[1].RepIndex, Replicated[1]->RepIndex);
    EXPECT_EQ(Lifetime[1].Condition, COND_SkipOwner);
    EXPECT_NE(Replicated[0]->RepIndex, Replicated[1]->RepIndex);

    // A subclass shares the parent's indices.
    EXPECT_EQ(UTestChildObject::StaticClass()->GetReplicatedProperties(), Replicated);
}
}
