// Doors and their multicast calls, door keys, fuel and time extensions: who may collect a pickup, what the
// collection announces and changes, and that only the server applies it, once.

#include "Engine/World.h"
#include "Foundation/VQBlueprintCommonHelper.h"
#include "Foundation/VQInGameEvents.h"
#include "GameFramework/GameModeBase.h"
#include "LevelObjects/VQEnemyTemplate.h"
#include "MatchFlow/VQGameState.h"
#include "VQCraftNetTest.h"
#include "VQCraftTestItems.h"
#include "VQMatchTest.h"
#include "VQTestWorld.h"
#include "VQWallsTestItems.h"

#include <functional>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> U8Lines(const TArray<FString>& Lines)
{
    std::vector<std::string> Result;
    for (const FString& Line : Lines)
    {
        Result.push_back(U8(Line));
    }
    return Result;
}
}

// ---- Doors ----

class DoorTest : public FVQTestWorld
{
};

TEST_F(DoorTest, TheTwoFlagsGiveExactlyOneOfTheFourStates)
{
    // The first two fields are the flags put into the door, the last four the answers expected for
    // them.
    struct FCase
    {
        bool Open;
        bool Moving;
        bool Closed;
        bool Opening;
        bool IsOpen;
        bool Closing;
    };
    AVQWallsTestDoor* Door = Spawn<AVQWallsTestDoor>();
    // While the door moves, the open flag still tells where it came from: not open and moving
    // means opening, open and moving means closing. At rest the flag is the state itself. In each
    // row exactly one answer is true.
    for (const FCase& Case : {FCase{false, false, true, false, false, false}, FCase{false, true, false, true, false, false},
                              FCase{true, false, false, false, true, false}, FCase{true, true, false, false, false, true}})
    {
        SCOPED_TRACE(testing::Message() << "open " << Case.Open << " moving " << Case.Moving);
        Door->SetFlags(Case.Open, Case.Moving);
        EXPECT_EQ(Door->IsDoorClosed(), Case.Closed);
        EXPECT_EQ(Door->IsOpeningDoor(), Case.Opening);
        EXPECT_EQ(Door->IsDoorOpen(), Case.IsOpen);
        EXPECT_EQ(Door->IsClosingDoor(), Case.Closing);
    }
}

TEST_F(DoorTest, EveryCallRaisesItsEventInAnyStateAndTheNativeClassKeepsTheFlags)
{
    AVQWallsTestDoor* Door = Spawn<AVQWallsTestDoor>();
    // The door begins open and at rest, so the calls below ask it to open when it already is.
    Door->SetFlags(true, false);
    Door->OpenDoor();
    Door->OpenDoor();
    Door->CloseDoor();
    // Both calls count, although the door was open before the first one: OpenDoor does not look at
    // the state.
    EXPECT_EQ(Door->Opened, 2);
    EXPECT_EQ(Door->Closed, 1);
    // CloseDoor raised its event but left the flags alone, so the door still reports itself open.
    // Moving the flags is not the work of the native calls.
    EXPECT_TRUE(Door->IsDoorOpen());
}

// ---- Who may collect a pickup ----

class PickupRulesTest : public FVQTestWorld
{
protected:
    void SetUp() override
    {
        FVQTestWorld::SetUp();
        // A plain engine game mode, with nothing of the game's own match behind it. The test
        // without a hub depends on that.
        World->AuthorityGameMode = Spawn<AGameModeBase>();
    }
};

TEST_F(PickupRulesTest, OnlyACraftMayCollectAndTheFuelExtensionWantsOneThatUsesFuel)
{
    struct FPawnCase
    {
        const char* Name;
        AVQInGamePawnTemplate* Pawn;
        bool Collects;
    };
    AVQWallsTestCraft* Craft = Spawn<AVQWallsTestCraft>();
    // The tank is filled to show that a craft with no room for more fuel may still collect, even
    // the fuel extension.
    Craft->SetRemainingFuel(Craft->GetMaxFuel());
    // Using fuel is not enough: the pawn that uses fuel but is no craft is refused by every pickup
    // here. No pawn at all is a valid question too and gets the answer no.
    const FPawnCase Pawns[] = {
        {"no pawn", nullptr, false},
        {"in-game pawn", Spawn<AVQCraftTestInGamePawn>(), false},
        {"fuel-using pawn", Spawn<AVQCraftTestFuelPawn>(), false},
        {"enemy", Spawn<AVQEnemyTemplate>(), false},
        {"craft with a full tank", Craft, true},
    };
    // The same four pickups serve all five pawns. That works because CanPickUp is merely asked
    // here; PickedUp would use them up.
    AVQPickupTemplate* Pickups[] = {Spawn<AVQPickupTemplate>(), Spawn<AVQWallsTestDoorKey>(),
                                    Spawn<AVQWallsTestFuelExtension>(), Spawn<AVQWallsTestTimeExtension>()};
    for (const FPawnCase& Case : Pawns)
    {
        for (AVQPickupTemplate* Pickup : Pickups)
        {
            EXPECT_EQ(Pickup->CanPickUp(Case.Pawn), Case.Collects)
                << Case.Name << " / " << U8(Pickup->GetClass()->GetName());
        }
    }
}

TEST_F(PickupRulesTest, WithoutAHubOrAControllerTheEffectStillHappensAndEveryPickupIsUsedUp)
{
    AVQWallsTestCraft* Craft = Spawn<AVQWallsTestCraft>();
    Craft->SetRemainingFuel(10.0f);
    AVQWallsTestFuelExtension* Fuel = Spawn<AVQWallsTestFuelExtension>();
    Fuel->PickedUp(Craft);
    // 10 in the tank and 5 from the extension make 15.
    EXPECT_FLOAT_EQ(Craft->GetRemainingFuel(), 15.0f);
    EXPECT_FALSE(IsValid(Fuel));

    // A pawn without fuel, a world without the game's game state, a key without doors: used up without effect.
    AVQWallsTestFuelExtension* FuelForAPawnWithout = Spawn<AVQWallsTestFuelExtension>();
    // PickedUp does not ask CanPickUp first: this pawn would be refused there, yet the pickup is
    // used up all the same. Asking beforehand is left to the caller.
    FuelForAPawnWithout->PickedUp(Spawn<AVQCraftTestInGamePawn>());
    AVQWallsTestTimeExtension* Time = Spawn<AVQWallsTestTimeExtension>();
    Time->PickedUp(Craft);
    AVQWallsTestDoorKey* Key = Spawn<AVQWallsTestDoorKey>();
    // The list holds a single null entry, which the key has to skip.
    Key->SetDoorsToOpen({nullptr});
    Key->PickedUp(Craft);
    EXPECT_FALSE(IsValid(FuelForAPawnWithout));
    EXPECT_FALSE(IsValid(Time));
    EXPECT_FALSE(IsValid(Key));
    // Still 15, so none of the three pickups without effect touched the craft's fuel.
    EXPECT_FLOAT_EQ(Craft->GetRemainingFuel(), 15.0f);

    // The template itself only announces: it stays.
    AVQPickupTemplate* Plain = Spawn<AVQPickupTemplate>();
    Plain->PickedUp(Craft);
    EXPECT_TRUE(IsValid(Plain));
}

// ---- Collection during a match ----

class PickupMatchTest : public FVQMatchTest
{
protected:
    void SetUp() override
    {
        FVQMatchTest::SetUp();
        // Set before Start begins the match.
        GoalsTimeSeconds = 100.0f;
    }

    // Plays with the player's craft and listens to the hub.
    AVQMatchTestCraft* Start()
    {
        AVQMatchTestCraft* Craft = PlayWithCraft();
        // The clock has run since the match began: a round value to read in the announcements.
        State()->SetRemainingGameTimeSeconds(100.0f);
        // Dynamic delegates bind to functions of engine objects, so the listener is an object of
        // its own and not a lambda in the fixture.
        Listener = NewObject<UVQWallsTestPickupListener>(Mode());
        // Set before the listener is bound, so that the first announcement can already report this
        // craft's fuel.
        Listener->WatchedPawn = Craft;
        UVQInGameEvents* Events = UVQBlueprintCommonHelper::GetInGameEvents(Craft);
        // Fatal checks of the test framework return without a value and cannot stand in a function
        // that returns a pointer. This one therefore lets the code run on, and the condition below
        // guards the use of a missing hub.
        EXPECT_NE(Events, nullptr);
        if (Events != nullptr)
        {
            Events->OnPickupPickedUp.AddDynamic(Listener, &UVQWallsTestPickupListener::HeardPickedUp);
        }
        return Craft;
    }

    // Spawns a pickup at a fixed point high above the origin. The tests collect it by calling
    // PickedUp themselves and do not fly the craft into it.
    template <class T>
    T* SpawnPickup()
    {
        return World()->SpawnActor<T>(T::StaticClass(), FVector(0.0f, 0.0f, 5000.0f), FRotator::ZeroRotator);
    }

    UVQWallsTestPickupListener* Listener = nullptr;
};

TEST_F(PickupMatchTest, AFuelExtensionFillsUpToTheTankAndIsAnnouncedBeforeItsEffect)
{
    AVQMatchTestCraft* Craft = Start();
    ASSERT_NE(Craft, nullptr);
    // The amounts below are worked out from a tank of 1000, so another size should stop the test
    // here.
    ASSERT_FLOAT_EQ(Craft->GetMaxFuel(), 1000.0f);
    // Leaves 998, less than one extension below the limit: adding 5 would give 1003, and the tank
    // holds it at 1000.
    Craft->AddFuel(-2.0f);
    AVQWallsTestFuelExtension* Fuel = SpawnPickup<AVQWallsTestFuelExtension>();
    ASSERT_FLOAT_EQ(Fuel->GetFuelToAdd(), 5.0f);
    Fuel->PickedUp(Craft);
    EXPECT_FLOAT_EQ(Craft->GetRemainingFuel(), 1000.0f);
    EXPECT_FALSE(IsValid(Fuel));

    // A full tank: still collected and used up.
    AVQWallsTestFuelExtension* Second = SpawnPickup<AVQWallsTestFuelExtension>();
    Second->PickedUp(Craft);
    EXPECT_FLOAT_EQ(Craft->GetRemainingFuel(), 1000.0f);
    EXPECT_FALSE(IsValid(Second));

    // Each heard line names the controller and the pickup's class, then gives the state at the
    // moment of the announcement. The first says 998 and not 1000, and the pickup is still alive,
    // so the announcement comes before both the effect and the destruction.
    const std::string Who = U8(Controller()->GetName());
    EXPECT_EQ(U8Lines(Listener->Heard),
              (std::vector<std::string>{Who + " VQWallsTestFuelExtension alive fuel 998 time 100",
                                        Who + " VQWallsTestFuelExtension alive fuel 1000 time 100"}));
}

TEST_F(PickupMatchTest, ATimeExtensionAddsToTheClockWithoutALimit)
{
    AVQMatchTestCraft* Craft = Start();
    ASSERT_NE(Craft, nullptr);
    // 10.5 and 3 make 13.5. The announcement checked at the end still reads 10.5, the time before
    // the effect.
    State()->SetRemainingGameTimeSeconds(10.5f);
    AVQWallsTestTimeExtension* Time = SpawnPickup<AVQWallsTestTimeExtension>();
    ASSERT_FLOAT_EQ(Time->GetGameTimeToAdd(), 3.0f);
    Time->PickedUp(Craft);
    EXPECT_FLOAT_EQ(State()->GetRemainingGameTimeSeconds(), 13.5f);
    EXPECT_FALSE(IsValid(Time));

    // 99 and 3 make 102, more than the 100 seconds the match was set up with, so that value is no
    // upper limit.
    State()->SetRemainingGameTimeSeconds(99.0f);
    SpawnPickup<AVQWallsTestTimeExtension>()->PickedUp(Craft);
    EXPECT_FLOAT_EQ(State()->GetRemainingGameTimeSeconds(), 102.0f);
    // Fatal, as the next line reads the first entry.
    ASSERT_EQ(Listener->Heard.Num(), 2);
    EXPECT_EQ(U8(Listener->Heard[0]), U8(Controller()->GetName()) + " VQWallsTestTimeExtension alive fuel 1000 time 10.5");
}

TEST_F(PickupMatchTest, AKeyOpensEachListedDoorInOrderAsOftenAsItIsListed)
{
    AVQMatchTestCraft* Craft = Start();
    ASSERT_NE(Craft, nullptr);
    AVQWallsTestDoor* Twice = World()->SpawnActor<AVQWallsTestDoor>();
    AVQWallsTestDoor* Once = World()->SpawnActor<AVQWallsTestDoor>();
    AVQWallsTestDoor* Unlisted = World()->SpawnActor<AVQWallsTestDoor>();
    AVQWallsTestDoorKey* Key = SpawnPickup<AVQWallsTestDoorKey>();
    // One door is listed twice and one entry is null. The null is skipped without ending the list,
    // since the doors after it still open.
    Key->SetDoorsToOpen({Twice, nullptr, Once, Twice});
    Key->PickedUp(Craft);
    EXPECT_EQ(Twice->Opened, 2);
    EXPECT_EQ(Once->Opened, 1);
    EXPECT_EQ(Unlisted->Opened, 0);
    EXPECT_EQ(Twice->Closed, 0);
    EXPECT_FALSE(IsValid(Key));
    // One announcement for the key as a whole, not one for each door it opens.
    EXPECT_EQ(Listener->Heard.Num(), 1);
}

// A pickup reached again while it is being destroyed (a second craft in the same frame, a script calling twice)
// neither announces nor takes effect again.
TEST_F(PickupMatchTest, APickupTakesEffectOnceHoweverOftenItIsPickedUp)
{
    AVQMatchTestCraft* Craft = Start();
    ASSERT_NE(Craft, nullptr);
    // The makers capture the fixture and the door, which a plain function pointer cannot do, so
    // they are kept as std::function.
    struct FKind
    {
        const char* Name;
        std::function<AVQPickupTemplate*()> Make;
    };
    AVQWallsTestDoor* Door = World()->SpawnActor<AVQWallsTestDoor>();
    // The lambdas capture by reference, so the door has to be declared before them and outlive the
    // loop.
    const FKind Kinds[] = {
        {"fuel", [&] { return SpawnPickup<AVQWallsTestFuelExtension>(); }},
        {"time", [&] { return SpawnPickup<AVQWallsTestTimeExtension>(); }},
        {"key",
         [&]
         {
             AVQWallsTestDoorKey* Key = SpawnPickup<AVQWallsTestDoorKey>();
             Key->SetDoorsToOpen({Door});
             return Key;
         }},
    };
    for (const FKind& Kind : Kinds)
    {
        SCOPED_TRACE(Kind.Name);
        // Every pass starts from a full tank and goes down to 900. One fuel pickup gives 905,
        // while a second effect would show as 910.
        Craft->AddFuel(-100.0f);
        // One time extension turns 50 into 53; taking effect twice would give 56.
        State()->SetRemainingGameTimeSeconds(50.0f);
        // The door's counter and the heard lines are cleared, so that each kind is counted by
        // itself.
        Door->Opened = 0;
        Listener->Heard.Empty();
        AVQPickupTemplate* Pickup = Kind.Make();
        // Both calls come without a step between them. The first destroys the pickup, but its
        // memory stays until garbage collection, so the second reaches an object that is already
        // on its way out.
        Pickup->PickedUp(Craft);
        Pickup->PickedUp(Craft);
        EXPECT_EQ(Listener->Heard.Num(), 1);
        // Comparing with a std::string compares the letters; two plain character pointers would be
        // compared by address.
        EXPECT_FLOAT_EQ(Craft->GetRemainingFuel(), Kind.Name == std::string("fuel") ? 905.0f : 900.0f);
        EXPECT_FLOAT_EQ(State()->GetRemainingGameTimeSeconds(), Kind.Name == std::string("time") ? 53.0f : 50.0f);
        EXPECT_EQ(Door->Opened, Kind.Name == std::string("key") ? 1 : 0);
        // Fills the tank for the next pass. The amount is larger than what is missing, and the
        // tank stops at its maximum of 1000.
        Craft->AddFuel(1000.0f);
    }
}

TEST_F(PickupMatchTest, APawnWithoutAPlayerControllerCollectsSilently)
{
    // Called for the listener and the running match; the player's own craft is not needed here.
    Start();
    // This craft is spawned directly and possessed by nobody, so there is no player controller to
    // name in an announcement.
    AVQWallsTestCraft* Unpossessed = World()->SpawnActor<AVQWallsTestCraft>();
    Unpossessed->SetRemainingFuel(0.0f);
    SpawnPickup<AVQWallsTestFuelExtension>()->PickedUp(Unpossessed);
    // The fuel goes from 0 to 5: the missing controller silences the announcement but does not
    // hold back the effect.
    EXPECT_FLOAT_EQ(Unpossessed->GetRemainingFuel(), 5.0f);
    EXPECT_TRUE(Listener->Heard.IsEmpty());
}

// ---- Over the network ----

class DoorAndPickupNetTest : public TVQCraftNetTest<AVQWallsTestCraft>
{
protected:
    // Returns the server's actor. The clients have no copy of it until replication has run, so the
    // tests wait with StepUntilOnClients before they look one up.
    template <class T>
    T* SpawnOnServer()
    {
        return Net->Server().World()->template SpawnActor<T>(T::StaticClass(), FVector(0.0f, 0.0f, 100.0f),
                                                             FRotator::ZeroRotator);
    }

    // Steps the network until both clients have a copy of the actor, and returns false if that
    // does not happen within the limit. It asks clients 0 and 1, so two clients have to be
    // connected.
    template <class T>
    bool StepUntilOnClients(T* ServerActor)
    {
        return Net->StepUntil([&] { return Net->Client(0).FindCopy(ServerActor) != nullptr &&
                                           Net->Client(1).FindCopy(ServerActor) != nullptr; },
                              10);
    }
};

TEST_F(DoorAndPickupNetTest, DoorCallsFromTheServerReachEveryCopyAndFromAClientOnlyThatClient)
{
    StartServerWithClients(2);
    AVQWallsTestDoor* Door = SpawnOnServer<AVQWallsTestDoor>();
    // A multicast reaches a client through its own copy of the door. Without this wait the call
    // could go out before the copies exist, and FindCopy would return null below.
    ASSERT_TRUE(StepUntilOnClients(Door));
    Door->OpenDoor();
    // The call has to travel to the clients, so the network is stepped before their counters are
    // read.
    Net->Step();
    Net->Step();
    EXPECT_EQ(Door->Opened, 1);
    for (int32 Client = 0; Client < 2; ++Client)
    {
        EXPECT_EQ(Net->Client(Client).FindCopy(Door)->Opened, 1) << Client;
    }

    // A multicast called on a client runs on that client alone and is not sent on, so the server
    // and the other client are expected to stay at 0.
    Net->Client(0).FindCopy(Door)->CloseDoor();
    // These steps give a call that had been sent the time to arrive; without them the zeros below
    // would prove nothing.
    Net->Step();
    Net->Step();
    EXPECT_EQ(Net->Client(0).FindCopy(Door)->Closed, 1);
    EXPECT_EQ(Net->Client(1).FindCopy(Door)->Closed, 0);
    EXPECT_EQ(Door->Closed, 0);
}

TEST_F(DoorAndPickupNetTest, OnlyTheServersCollectionCountsAndRemovesThePickupEverywhere)
{
    StartWithPawn();
    ServerPawn->SetRemainingFuel(100.0f);
    AVQWallsTestDoor* Door = SpawnOnServer<AVQWallsTestDoor>();
    AVQWallsTestDoorKey* Key = SpawnOnServer<AVQWallsTestDoorKey>();
    AVQWallsTestFuelExtension* Fuel = SpawnOnServer<AVQWallsTestFuelExtension>();
    // Set on the server's key. The client's key gets its own list further down.
    Key->SetDoorsToOpen({Door});
    ASSERT_TRUE(StepUntilOnClients(Door));
    ASSERT_TRUE(StepUntilOnClients(Key));
    ASSERT_TRUE(StepUntilOnClients(Fuel));
    // Waits until client 0 sees the 100 units, so that its later reading of 100 means unchanged
    // and not yet to arrive.
    ASSERT_TRUE(Net->StepUntil([&] { return Copy(0)->GetRemainingFuel() == 100.0f; }, 10));

    // A client's collection changes nothing anywhere, and the platform refuses its own destruction of the copy.
    AVQWallsTestDoorKey* ClientKey = Net->Client(0).FindCopy(Key);
    AVQWallsTestFuelExtension* ClientFuel = Net->Client(0).FindCopy(Fuel);
    // The client's key is given a door to open, so an empty list cannot be the reason why the door
    // stays shut.
    ClientKey->SetDoorsToOpen({Net->Client(0).FindCopy(Door)});
    ClientKey->PickedUp(Copy(0));
    ClientFuel->PickedUp(Copy(0));
    EXPECT_FALSE(ClientFuel->Destroy());
    // Steps again before the checks, so that anything the client had sent would have reached the
    // others by now.
    Net->Step();
    Net->Step();
    EXPECT_TRUE(IsValid(ClientKey));
    EXPECT_TRUE(IsValid(ClientFuel));
    EXPECT_FLOAT_EQ(Copy(0)->GetRemainingFuel(), 100.0f);
    EXPECT_FLOAT_EQ(ServerPawn->GetRemainingFuel(), 100.0f);
    EXPECT_EQ(Net->Client(0).FindCopy(Door)->Opened, 0);
    EXPECT_EQ(Door->Opened, 0);
    // The server's key has to survive the client's attempt, because it is collected in earnest
    // next.
    EXPECT_TRUE(IsValid(Key));

    // The server's collection opens the door on every machine and removes both pickups from the clients.
    Key->PickedUp(ServerPawn);
    Fuel->PickedUp(ServerPawn);
    // The removal is awaited for one pickup on each client. The step after it leaves time for what
    // is still under way.
    ASSERT_TRUE(Net->StepUntil([&] { return Net->Client(0).FindCopy(Key) == nullptr && Net->Client(1).FindCopy(Fuel) == nullptr; }, 10));
    Net->Step();
    // Exactly 1 on each machine also shows that the client's earlier attempt did not open the door
    // later on.
    EXPECT_EQ(Door->Opened, 1);
    EXPECT_EQ(Net->Client(0).FindCopy(Door)->Opened, 1);
    EXPECT_EQ(Net->Client(1).FindCopy(Door)->Opened, 1);
    // 100 and 5 make 105, read on the client that took no part in the earlier attempt.
    EXPECT_FLOAT_EQ(Copy(1)->GetRemainingFuel(), 105.0f);
}
