/*
 * Covers calls through an interface's Execute function and the queries that tell whether a class
 * implements the interface. Execute_Greet accepts an object of unrelated type: an implementer
 * answers with its most derived implementation, another object answers if it has a function of the
 * same name and signature, and otherwise the default, an empty string, comes back. The query tests
 * check that ImplementsInterface, Cast and the interface address agree with each other.
 */
#include "ObjectTestFixture.h"

#include "Templates/Casts.h"
#include "UObject/Class.h"

namespace
{
using InterfaceDispatchTest = FObjectTest;
using InterfaceQueryTest = FObjectTest;

TEST_F(InterfaceDispatchTest, ExecuteCallsTheNativeImplementer)
{
    UTestObject* Object = NewObject<UTestObject>();
    EXPECT_EQ(U8(ITestGreeter::Execute_Greet(Object, TEXT("Ann"))), "Hello Ann");
}

TEST_F(InterfaceDispatchTest, ExecuteCallsASubclassOverrideAndItsSubclasses)
{
    UTestChildObject* Child = NewObject<UTestChildObject>();
    EXPECT_EQ(U8(ITestGreeter::Execute_Greet(Child, TEXT("Bo"))), "Hi Bo");
    // The content class derives from the base implementer and keeps its answer.
    EXPECT_EQ(U8(ITestGreeter::Execute_Greet(NewObject<UBP_TestThing_C>(), TEXT("Cy"))), "Hello Cy");
}

TEST_F(InterfaceDispatchTest, ANonImplementerAnswersTheDefault)
{
    EXPECT_TRUE(ITestGreeter::Execute_Greet(NewObject<UTestHolder>(), TEXT("Di")).IsEmpty());
    // A null object is allowed and gets the same default answer.
    EXPECT_TRUE(ITestGreeter::Execute_Greet(nullptr, TEXT("Di")).IsEmpty());

    // A function of the same name with other parameters is not called.
    UTestUnrelated* Unrelated = NewObject<UTestUnrelated>();
    EXPECT_TRUE(ITestGreeter::Execute_Greet(Unrelated, TEXT("Di")).IsEmpty());
    // An empty answer could also come from a function that ran, so the counter proves that it was
    // not called.
    EXPECT_EQ(Unrelated->GreetCalls, 0);
}

TEST_F(InterfaceDispatchTest, AFunctionFoundByNameWithTheEventsSignatureAnswersForANonImplementer)
{
    UTestScriptGreeter* Script = NewObject<UTestScriptGreeter>();
    EXPECT_FALSE(Script->GetClass()->ImplementsInterface(UTestGreeter::StaticClass()));
    // The class does not implement the interface, yet a function that matches by name and
    // signature is enough to answer the event.
    EXPECT_EQ(U8(ITestGreeter::Execute_Greet(Script, TEXT("Ed"))), "Script greets Ed");
}

TEST_F(InterfaceDispatchTest, TheInterfaceEventIsFoundThroughTheImplementersClass)
{
    UFunction* Event = UTestChildObject::StaticClass()->FindFunctionByName(TEXT("Greet"));
    ASSERT_NE(Event, nullptr);
    // The event belongs to the interface class and not to the implementer. The default search
    // reaches it, while a search limited to the class itself finds nothing.
    EXPECT_EQ(Event->GetOwnerClass(), UTestGreeter::StaticClass());
    EXPECT_EQ(UTestChildObject::StaticClass()->FindFunctionByName(TEXT("Greet"), EIncludeSuperFlag::ExcludeSuper),
              nullptr);
}

TEST_F(InterfaceQueryTest, ImplementsInterfaceCastAndTheInterfaceAddress)
{
    UTestChildObject* Child = NewObject<UTestChildObject>();
    EXPECT_TRUE(UTestObject::StaticClass()->ImplementsInterface(UTestGreeter::StaticClass()));
    EXPECT_TRUE(Child->GetClass()->ImplementsInterface(UTestGreeter::StaticClass()));
    EXPECT_FALSE(UTestUnrelated::StaticClass()->ImplementsInterface(UTestGreeter::StaticClass()));
    // A class that is not an interface answers false, even when it is asked about itself.
    EXPECT_FALSE(UTestObject::StaticClass()->ImplementsInterface(UTestObject::StaticClass()));

    ITestGreeter* Greeter = Cast<ITestGreeter>(Child);
    ASSERT_NE(Greeter, nullptr);
    // The interface part may sit at an offset inside the object, so the address is compared with a
    // static_cast to the interface and not with Child itself.
    EXPECT_EQ(Greeter, static_cast<ITestGreeter*>(Child));
    EXPECT_EQ(Child->GetInterfaceAddress(UTestGreeter::StaticClass()), static_cast<void*>(Greeter));
    EXPECT_EQ(U8(Greeter->Greet_Implementation(TEXT("Fay"))), "Hi Fay");

    UTestUnrelated* Unrelated = NewObject<UTestUnrelated>();
    EXPECT_EQ(Cast<ITestGreeter>(Unrelated), nullptr);
    EXPECT_EQ(Unrelated->GetNativeInterfaceAddress(UTestGreeter::StaticClass()), nullptr);
}
}
